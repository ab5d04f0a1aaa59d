#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace PlayframeNamespace {

// The level catalogue asset the hub hands to the gallery module at start ("GalleryConfiguration").
class GalleryConfiguration {
 public:
  static constexpr const char* ASSET_NAME = "GalleryConfiguration";

  struct LevelHolder {
    LevelHolder() = default;
    LevelHolder(std::string id, std::shared_ptr<engine::Sprite> icon, int32_t index)
        : ID(std::move(id)), Icon(std::move(icon)), Index(index) {}
    std::string ID;
    std::shared_ptr<engine::Sprite> Icon;
    int32_t Index = 0;  // the level's place, set when the catalogue is installed
  };

  // A catalogue in memory whose level i has levelIDs[i], levelIcons[i] (none past its end) and index i.
  static std::shared_ptr<GalleryConfiguration> CreateFrom(std::span<const std::string> levelIDs,
                                                          std::span<const std::shared_ptr<engine::Sprite>> levelIcons = {});

  std::vector<LevelHolder>& Levels() { return m_levels; }
  const std::vector<LevelHolder>& Levels() const { return m_levels; }

  std::vector<LevelHolder> m_levels;
  int32_t CheckpointsPerLevel = 1;  // levels per stage
  bool HasBonusLevels = false;      // the last level of every stage is a bonus level
};

}  // namespace PlayframeNamespace
