#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "template/gallery/GalleryConfiguration.h"
#include "template/save/SaveFile.h"

namespace PlayframeNamespace {

class GalleryItem;

// The template's store of level progress (Playframe::Gallery): passed levels and best scores, the
// active level, and the stage and checkpoint when levels are grouped in stages. The record is kept
// whole in "levels.dat". Once every level is passed the next levels are drawn at random.
class GalleryModule : public engine::Component {
 public:
  static constexpr const char* SAVE_FILE_NAME = "levels.dat";

  struct SaveData {
    std::vector<std::string> passedLevels;  // in the order first passed
    std::vector<int32_t> highscores;        // of the level at the same place of passedLevels
    int32_t activeLevelIndex = 0;
    SaveString activeLevelID;
    int32_t stage = 0;
    int32_t checkpoint = 0;  // 0 .. CheckpointsPerLevel - 1
    int32_t totalPlayedLevelCount = 0;

    static const SaveClass& Class();
    SaveValues ToValues() const;
    static SaveData FromValues(const SaveValues& values);
  };

  // True when the game has started the level.
  using PlayButtonClickedDelegate = std::function<bool(const GalleryConfiguration::LevelHolder& level)>;

  static std::string SavePath();

  // Loads the record and the score map.
  void Awake() override;

  int NumberOfLevels() const;
  int ActiveLevelIndex() const;
  const GalleryConfiguration::LevelHolder* ActiveLevel() const;
  const GalleryConfiguration::LevelHolder* operator[](int index) const;
  const GalleryConfiguration::LevelHolder* operator[](const std::string& levelID) const;
  int CompletedLevelCount() const { return completedLevelCount; }
  int TotalPlayedLevelCount() const { return saveData.totalPlayedLevelCount; }
  int CheckpointsPerStage() const;
  bool PlayingBonusLevel() const;
  const engine::Color& LockedItemColor() const { return m_lockedItemColor; }

  void SetConfiguration(std::shared_ptr<GalleryConfiguration> value);
  void SetActiveLevel(const std::string& levelID);
  // Moves to the next checkpoint and the next level (drawn at random once all are passed).
  void IncrementActiveLevel();
  void SubmitScore(const std::string& levelID, int score);
  // -1 when the level was not passed.
  int GetHighscore(const std::string& levelID) const;
  void UnlockAllLevels();
  bool SaveSettings();
  void ResetSettings();

  void GetCurrentProgress(int& stage, int& checkpoint) const;
  void GetCurrentProgress(int& level) const;
  void GetNextProgress(int& stage, int& checkpoint) const;
  void GetNextProgress(int& level) const;

  // --- screen side (the grid is built by the gallery screen) ---
  engine::Color m_lockedItemColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
  engine::Color activeItemBackgroundColor = engine::Color(1.0f, 0.9f, 0.4f, 1.0f);
  bool initialized = false;  // grid built
  float itemAspectRatio = 1.0f;
  std::vector<engine::Ref<GalleryItem>> galleryItems;  // one per level once built
  PlayButtonClickedDelegate OnGalleryPlayButtonClicked;

  // --- store ---
  int completedLevelCount = 0;
  bool playingRandomLevels = false;
  std::shared_ptr<GalleryConfiguration> configuration;
  SaveData saveData;
  std::unordered_map<std::string, int> levelHighscores;
  SaveFile saveFile{SAVE_FILE_NAME, SaveData::Class()};

 private:
  void LoadSettings();
  void FillHighscores();
  int DrawRandomLevel(int checkpoint) const;
};

}  // namespace PlayframeNamespace
