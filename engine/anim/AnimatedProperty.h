#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object/GameObject.h"

namespace engine {

// What a key-framed curve writes: one axis of a transform's local position, rotation (Euler
// degrees) or scale, or a float reached through a getter and setter (a blend-shape weight, a
// material value, any component field).
enum class TransformProperty { Position, Rotation, Scale, Custom };

struct CustomProperty {
  std::string name;
  std::function<float(GameObject&)> get;       // the value the object has when no clip writes it
  std::function<void(GameObject&, float)> set;
};

struct AnimatedProperty {
  TransformProperty property = TransformProperty::Position;
  int axis = 0;  // 0 x, 1 y, 2 z; unused for custom properties
  std::shared_ptr<const CustomProperty> custom;

  static AnimatedProperty PositionX() { return {TransformProperty::Position, 0, nullptr}; }
  static AnimatedProperty PositionY() { return {TransformProperty::Position, 1, nullptr}; }
  static AnimatedProperty PositionZ() { return {TransformProperty::Position, 2, nullptr}; }
  static AnimatedProperty RotationX() { return {TransformProperty::Rotation, 0, nullptr}; }
  static AnimatedProperty RotationY() { return {TransformProperty::Rotation, 1, nullptr}; }
  static AnimatedProperty RotationZ() { return {TransformProperty::Rotation, 2, nullptr}; }
  static AnimatedProperty ScaleX() { return {TransformProperty::Scale, 0, nullptr}; }
  static AnimatedProperty ScaleY() { return {TransformProperty::Scale, 1, nullptr}; }
  static AnimatedProperty ScaleZ() { return {TransformProperty::Scale, 2, nullptr}; }
  static AnimatedProperty Custom(std::string name, std::function<float(GameObject&)> get,
                                 std::function<void(GameObject&, float)> set) {
    return {TransformProperty::Custom, 0,
            std::make_shared<const CustomProperty>(CustomProperty{std::move(name), std::move(get), std::move(set)})};
  }
  // Blend-shape weight `index` of the object's Renderer (any component with Get/SetBlendShapeWeight,
  // such as SkinnedMeshRenderer): AnimatedProperty::BlendShape<SkinnedMeshRenderer>(1).
  template <class Renderer>
  static AnimatedProperty BlendShape(int index);

  // Two custom properties of one name are the same channel.
  bool SameChannel(const AnimatedProperty& other) const {
    if (property != other.property) return false;
    if (property != TransformProperty::Custom) return axis == other.axis;
    return custom && other.custom && custom->name == other.custom->name;
  }
};

template <class Renderer>
AnimatedProperty AnimatedProperty::BlendShape(int index) {
  return Custom(
      "blendShape." + std::to_string(index),
      [index](GameObject& o) {
        auto* r = o.GetComponent<Renderer>();
        return r ? r->GetBlendShapeWeight(index) : 0.0f;
      },
      [index](GameObject& o, float v) {
        if (auto* r = o.GetComponent<Renderer>()) r->SetBlendShapeWeight(index, v);
      });
}

}  // namespace engine
