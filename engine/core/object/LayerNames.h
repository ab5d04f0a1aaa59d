#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers. 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// the game names the rest.
class LayerNames {
 public:
  LayerNames();
  void SetName(int layer, std::string name);
  // -1 for an unknown name.
  int NameToLayer(std::string_view name) const;
  // Empty for an unnamed or out-of-range layer.
  const std::string& LayerToName(int layer) const;

 private:
  std::array<std::string, 32> names_;
};

// A 32-bit layer mask; negative values are ordinary masks with bit 31 set.
struct LayerMask {
  int32_t value = 0;
  static constexpr int32_t Everything = -1;
  static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
  static bool Contains(int32_t mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u); }
  static int32_t Bit(int layer) { return static_cast<int32_t>(1u << layer); }
  // The mask of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> names);
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
};

}  // namespace engine
