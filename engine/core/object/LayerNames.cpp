/*
 * Keeps the table of 32 layer names and turns names into indices or mask bits. The LayerMask
 * functions go through the current world's table.
 */
#include "engine/core/object/LayerNames.h"

#include "engine/core/world/World.h"

namespace engine {

LayerNames::LayerNames() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void LayerNames::SetName(int layer, std::string name) {
  // An index outside 0..31 is ignored without a log entry.
  if (layer >= 0 && layer < 32) names_[static_cast<size_t>(layer)] = std::move(name);
}

int LayerNames::NameToLayer(std::string_view name) const {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
  // slot 3 by default.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& LayerNames::LayerToName(int layer) const {
  static const std::string empty;
  return layer >= 0 && layer < 32 ? names_[static_cast<size_t>(layer)] : empty;
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto name : names) {
    int layer = NameToLayer(name);
    // With the default names, "Water" and "UI" give 16 | 32 = 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

int LayerMask::NameToLayer(std::string_view name) { return World::Current().Layers().NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return World::Current().Layers().LayerToName(layer); }

}  // namespace engine
