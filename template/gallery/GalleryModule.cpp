/*
 * Keeps the player's level progress and decides which level comes next. Awake loads the record;
 * SetConfiguration then installs a catalogue, restores the active level and counts the passed
 * ones, which selects sequential or random play. IncrementActiveLevel moves checkpoint, stage and
 * level together, while SubmitScore updates the record, the score map and built grid buttons.
 * Changes go through saveData and are written whole by SaveSettings.
 */
#include "template/gallery/GalleryModule.h"

#include <algorithm>

#include "engine/core/app/Application.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/ui/Sprite.h"
#include "template/gallery/GalleryItem.h"

namespace PlayframeNamespace {
namespace {

// Draws until the pick differs from the active level; gives up after this many and takes the
// first candidate that differs.
constexpr int kMaxDraws = 64;

}  // namespace

// The members' order is a contract: ToValues and FromValues match them by position, so a new
// member must take the same place in all three.
const SaveClass& GalleryModule::SaveData::Class() {
  static const SaveClass saveClass{"PlayframeNamespace.GalleryModule+SaveData",
                                   {{"passedLevels", SaveMemberType::StringList},
                                    {"highscores", SaveMemberType::Int32List},
                                    {"activeLevelIndex", SaveMemberType::Int32},
                                    {"activeLevelID", SaveMemberType::String},
                                    {"stage", SaveMemberType::Int32},
                                    {"checkpoint", SaveMemberType::Int32},
                                    {"totalPlayedLevelCount", SaveMemberType::Int32}}};
  return saveClass;
}

SaveValues GalleryModule::SaveData::ToValues() const {
  return {passedLevels, highscores, activeLevelIndex, activeLevelID, stage, checkpoint, totalPlayedLevelCount};
}

// Each position must hold the type declared in Class; std::get throws on another type instead of
// converting it.
GalleryModule::SaveData GalleryModule::SaveData::FromValues(const SaveValues& values) {
  SaveData data;
  data.passedLevels = std::get<std::vector<std::string>>(values.at(0));
  data.highscores = std::get<std::vector<int32_t>>(values.at(1));
  data.activeLevelIndex = std::get<int32_t>(values.at(2));
  data.activeLevelID = std::get<SaveString>(values.at(3));
  data.stage = std::get<int32_t>(values.at(4));
  data.checkpoint = std::get<int32_t>(values.at(5));
  data.totalPlayedLevelCount = std::get<int32_t>(values.at(6));
  return data;
}

// An empty data folder gives an empty path, so no path is made from the file name alone.
std::string GalleryModule::SavePath() {
  const std::string& folder = engine::Application::PersistentDataPath();
  return folder.empty() ? std::string() : engine::FileSystem::PathJoin(folder, SAVE_FILE_NAME);
}

void GalleryModule::Awake() { LoadSettings(); }

void GalleryModule::LoadSettings() {
  std::optional<SaveValues> values = saveFile.Load();
  saveData = values ? SaveData::FromValues(*values) : SaveData();
  // The two lists are parallel; later code indexes one by the other.
  const size_t paired = std::min(saveData.passedLevels.size(), saveData.highscores.size());
  // With one passed level and two scores, paired is 1 and the second score is dropped. Only memory
  // changes here; the file keeps the old lists until the next save.
  if (saveData.passedLevels.size() != paired || saveData.highscores.size() != paired) {
    engine::Log::Warning("GalleryModule: the saved levels (" + std::to_string(saveData.passedLevels.size()) +
                         ") and scores (" + std::to_string(saveData.highscores.size()) + ") differ in length; " +
                         std::to_string(paired) + " pairs are kept");
    saveData.passedLevels.resize(paired);
    saveData.highscores.resize(paired);
  }
  FillHighscores();
}

// Indexes both lists with one counter, so they must already be equal in length. If an ID occurs
// twice, the later score wins.
void GalleryModule::FillHighscores() {
  levelHighscores.clear();
  for (size_t i = 0; i < saveData.highscores.size(); ++i) levelHighscores[saveData.passedLevels[i]] = saveData.highscores[i];
}

int GalleryModule::NumberOfLevels() const { return configuration ? static_cast<int>(configuration->Levels().size()) : 0; }

// Without a catalogue the count is 0, so the range check also keeps the dereference below from
// seeing a null configuration.
const GalleryConfiguration::LevelHolder* GalleryModule::operator[](int index) const {
  if (index < 0 || index >= NumberOfLevels()) return nullptr;
  return &configuration->Levels()[static_cast<size_t>(index)];
}

// Scans in catalogue order, so the first of two equal IDs is found.
const GalleryConfiguration::LevelHolder* GalleryModule::operator[](const std::string& levelID) const {
  if (!configuration) return nullptr;
  for (const auto& level : configuration->Levels()) {
    if (level.ID == levelID) return &level;
  }
  return nullptr;
}

const GalleryConfiguration::LevelHolder* GalleryModule::ActiveLevel() const { return (*this)[saveData.activeLevelIndex]; }

// Returns 0 both for the first level and when there is no active level; ActiveLevel tells the two
// apart.
int GalleryModule::ActiveLevelIndex() const {
  const auto* level = ActiveLevel();
  return level ? level->Index : 0;
}

int GalleryModule::CheckpointsPerStage() const { return configuration ? configuration->CheckpointsPerLevel : 0; }

// The checkpoint counts from 0, so with 5 per stage the bonus level is played at checkpoint 4.
bool GalleryModule::PlayingBonusLevel() const {
  return configuration && configuration->HasBonusLevels && configuration->CheckpointsPerLevel == saveData.checkpoint + 1;
}

// A null or already installed catalogue changes nothing. Grid buttons point into the old
// catalogue's levels, so they are dealt with before it is replaced.
void GalleryModule::SetConfiguration(std::shared_ptr<GalleryConfiguration> value) {
  if (!value || value == configuration) return;
  for (const auto& item : galleryItems) {
    if (GalleryItem* built = item.Get()) engine::Destroy(built->GetGameObject());
  }
  initialized = false;
  configuration = std::move(value);
  auto& levels = configuration->Levels();
  // SetActiveLevel and SubmitScore rely on Index being the position in the list, so it is set
  // before either can use this catalogue.
  for (size_t i = 0; i < levels.size(); ++i) levels[i].Index = static_cast<int32_t>(i);
  // The first icon sets the ratio for the whole grid: 200 wide by 300 high gives 1.5. With no
  // usable icon the previous ratio stays; the width check prevents a division by zero.
  if (!levels.empty() && levels.front().Icon && levels.front().Icon->rect.width > 0) {
    itemAspectRatio = levels.front().Icon->rect.height / levels.front().Icon->rect.width;
  }
  galleryItems.assign(levels.size(), nullptr);

  SetActiveLevel(saveData.activeLevelID.value_or(std::string()));

  completedLevelCount = 0;
  // Counts catalogue levels rather than saved IDs, so a passed level that is no longer in the
  // catalogue does not bring random play closer.
  for (const auto& level : levels) {
    if (std::find(saveData.passedLevels.begin(), saveData.passedLevels.end(), level.ID) != saveData.passedLevels.end()) {
      ++completedLevelCount;
    }
  }
  playingRandomLevels = completedLevelCount >= static_cast<int>(levels.size());
}

// The ID is tried first, so the active level is still found after the catalogue is reordered. For
// an unknown ID the saved index is clamped into range: 7 with 4 levels becomes 3.
void GalleryModule::SetActiveLevel(const std::string& levelID) {
  const int count = NumberOfLevels();
  if (count == 0) return;
  const GalleryConfiguration::LevelHolder* level = (*this)[levelID];
  if (!level) level = (*this)[std::clamp(saveData.activeLevelIndex, 0, count - 1)];
  saveData.activeLevelIndex = level->Index;
  saveData.activeLevelID = level->ID;
  const int checkpoints = std::max(1, configuration->CheckpointsPerLevel);
  const int c = level->Index % checkpoints;
  // In sequential play the checkpoint follows the level: index 7 with 5 per stage gives 2. In
  // random play the index says nothing about progress, so the checkpoint is kept unless the chosen
  // level is itself a bonus level.
  if ((configuration->HasBonusLevels && configuration->CheckpointsPerLevel == c + 1) || !playingRandomLevels) {
    saveData.checkpoint = c;
  }
  SaveSettings();
}

// Needs a catalogue with at least one level. With 12 levels, 5 per stage and bonus levels, there
// are 2 full groups: 2 bonus candidates or 8 ordinary ones, and levels 10 and 11 are not drawn.
int GalleryModule::DrawRandomLevel(int checkpoint) const {
  const int count = NumberOfLevels();
  const int checkpoints = std::max(1, configuration->CheckpointsPerLevel);
  const int groups = count / checkpoints;
  const bool grouped = configuration->HasBonusLevels && groups > 0;
  const bool bonus = grouped && checkpoints == checkpoint + 1;
  const int candidates = !grouped ? count : bonus ? groups : groups * (checkpoints - 1);
  // The candidates in order, so a bounded draw can fall back to them.
  auto candidate = [&](int k) {
    if (!grouped) return k;
    // The last level of group k: with 5 per stage, k = 1 gives 9.
    if (bonus) return k * checkpoints + checkpoints - 1;
    // Skips the bonus places: with 5 per stage, k = 5 gives 1 * 5 + 1 = 6. The divisor cannot be 0
    // here, because with one checkpoint per stage the only checkpoint is the bonus one.
    return (k / (checkpoints - 1)) * checkpoints + k % (checkpoints - 1);
  };
  // A single candidate is returned even when it is already active, since no draw could differ from
  // it.
  if (candidates < 2) return candidate(0);
  const int active = saveData.activeLevelIndex;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    int index;
    if (!grouped) {
      index = engine::Random::Range(0, count);
    } else {
      const int b = engine::Random::Range(0, groups);
      index = bonus ? b * checkpoints + checkpoints - 1 : b * checkpoints + engine::Random::Range(0, checkpoints - 1);
    }
    if (index != active) return index;
  }
  // At least two distinct candidates exist here, so this pass finds one that differs from the
  // active level.
  for (int k = 0; k < candidates; ++k) {
    if (candidate(k) != active) return candidate(k);
  }
  return candidate(0);
}

void GalleryModule::IncrementActiveLevel() {
  const int count = NumberOfLevels();
  if (count == 0) {
    engine::Log::Error("GalleryModule: IncrementActiveLevel without levels does nothing");
    return;
  }
  const int checkpoints = std::max(1, configuration->CheckpointsPerLevel);
  // The checkpoint advances before the draw, because it decides whether a bonus or an ordinary
  // level is drawn.
  saveData.checkpoint = (saveData.checkpoint + 1) % checkpoints;
  if (saveData.checkpoint == 0) ++saveData.stage;
  // Sequential play wraps from the last level to the first. Adding count makes a negative saved
  // index valid too: -3 with 4 levels gives -2, then 2.
  const int next = playingRandomLevels ? DrawRandomLevel(saveData.checkpoint)
                                       : ((saveData.activeLevelIndex + 1) % count + count) % count;
  saveData.activeLevelIndex = next;
  saveData.activeLevelID = configuration->Levels()[static_cast<size_t>(next)].ID;
  ++saveData.totalPlayedLevelCount;
  SaveSettings();
}

void GalleryModule::SubmitScore(const std::string& levelID, int score) {
  auto& passed = saveData.passedLevels;
  auto it = std::find(passed.begin(), passed.end(), levelID);
  if (it == passed.end()) {
    passed.push_back(levelID);
    saveData.highscores.push_back(score);
    // Only a first pass raises the count, and the one that reaches the catalogue's size starts
    // random play.
    if (++completedLevelCount >= NumberOfLevels()) playingRandomLevels = true;
  } else {
    int32_t& stored = saveData.highscores[static_cast<size_t>(it - passed.begin())];
    // An equal or lower score leaves before the map, the buttons and the file are touched.
    if (stored >= score) return;
    stored = score;
  }
  levelHighscores[levelID] = score;
  if (initialized) {
    if (const auto* level = (*this)[levelID]) {
      const size_t index = static_cast<size_t>(level->Index);
      if (index < galleryItems.size()) {
        if (GalleryItem* item = galleryItems[index].Get()) item->Initialize(level, score);
        if (index + 1 < galleryItems.size()) {
          GalleryItem* next = galleryItems[index + 1].Get();
          // Score 0 shows the following button as unlocked without recording a pass, so
          // GetHighscore still returns -1 for that level. A button that is already unlocked keeps
          // its score.
          if (next && !next->IsUnlocked()) next->Initialize((*this)[static_cast<int>(index) + 1], 0);
        }
      }
    }
  }
  SaveSettings();
}

int GalleryModule::GetHighscore(const std::string& levelID) const {
  auto it = levelHighscores.find(levelID);
  return it == levelHighscores.end() ? -1 : it->second;
}

void GalleryModule::UnlockAllLevels() {
  saveData.passedLevels.clear();
  saveData.highscores.clear();
  if (configuration) {
    for (const auto& level : configuration->Levels()) {
      saveData.passedLevels.push_back(level.ID);
      saveData.highscores.push_back(100);
    }
  }
  SaveSettings();
}

bool GalleryModule::SaveSettings() { return saveFile.Save(saveData.ToValues()); }

void GalleryModule::ResetSettings() {
  if (!saveFile.Delete()) engine::Log::Error("GalleryModule: the save file could not be deleted; a new record is used anyway");
  saveData = SaveData();
  FillHighscores();
}

void GalleryModule::GetCurrentProgress(int& stage, int& checkpoint) const {
  stage = saveData.stage;
  checkpoint = saveData.checkpoint;
}

// Flattens progress into one count from 0: stage 2, checkpoint 3 with 5 per stage gives 13.
void GalleryModule::GetCurrentProgress(int& level) const {
  level = saveData.checkpoint + CheckpointsPerStage() * saveData.stage;
}

// Previews the step without changing the record: with 5 per stage, checkpoint 4 leads to
// checkpoint 0 of the next stage.
void GalleryModule::GetNextProgress(int& stage, int& checkpoint) const {
  if (saveData.checkpoint + 1 < CheckpointsPerStage()) {
    stage = saveData.stage;
    checkpoint = saveData.checkpoint + 1;
  } else {
    stage = saveData.stage + 1;
    checkpoint = 0;
  }
}

// Adding one also holds across a stage end: stage 1, checkpoint 4 with 5 per stage gives 10, which
// is stage 2, checkpoint 0.
void GalleryModule::GetNextProgress(int& level) const {
  level = saveData.checkpoint + CheckpointsPerStage() * saveData.stage + 1;
}

}  // namespace PlayframeNamespace
