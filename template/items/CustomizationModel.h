#pragma once
#include "engine/core/math/Vector3.h"
#include "template/items/CustomizationItem.h"
#include "template/items/CustomizationObjectHolder.h"

namespace engine {
class Transform;
}

namespace PlayframeNamespace {

// An extra model worn under a transform (a hat).
class CustomizationModel : public CustomizationItem {
 public:
  using CustomizationItem::CustomizationItem;

  engine::PrefabRef Model() const { return m_model.GetObject<engine::Prefab>(); }
  const engine::Vector3& Position() const { return m_position; }
  const engine::Vector3& Rotation() const { return m_rotation; }
  const engine::Vector3& Scale() const { return m_scale; }

  // A copy of the model under parent, placed by Position, Rotation (Euler degrees) and Scale; none
  // without a model. Replacing an earlier copy is the caller's job.
  engine::Transform* Instantiate(engine::Transform* parent) const;

  CustomizationObjectHolder m_model;
  engine::Vector3 m_position;
  engine::Vector3 m_rotation;
  engine::Vector3 m_scale = engine::Vector3::One();
};

}  // namespace PlayframeNamespace
