/*
 * Exercises the progress store through its public calls and its open fields, plus the score text
 * of a button. Each store test makes its own folder and TestGame, then a gallery whose writes are
 * counted instead of stored, and installs a small generated catalogue. The restart test switches
 * to real disk writes, because its later galleries must load what the earlier ones saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "template/gallery/GalleryItem.h"
#include "template/gallery/GalleryModule.h"
#include "template/save/SaveTestSupport.h"

using namespace PlayframeNamespace;
using engine::LogLevel;
using engine::testing::TestGame;
using save_testing::TempFolder;

namespace {

// Games given the same folder share one save record, which is how a restart is played out.
TestGame::Options InFolder(const TempFolder& folder) {
  TestGame::Options options;
  options.dataDir = folder.path;
  return options;
}

// Stage size and bonus flag are set before the catalogue is installed, since SetConfiguration
// already reads them to place the checkpoint.
std::shared_ptr<GalleryConfiguration> Levels(int count, int checkpoints, bool bonus) {
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) ids.push_back("level_" + std::to_string(i));
  auto configuration = GalleryConfiguration::CreateFrom(ids);
  configuration->CheckpointsPerLevel = checkpoints;
  configuration->HasBonusLevels = bonus;
  return configuration;
}

struct CountedGallery {
  GalleryModule* gallery = nullptr;
  int writes = 0;
  CountedGallery() {
    gallery = engine::GameObject::Create("Gallery")->AddComponent<GalleryModule>();
    // Replaces the write step and reports success, so saves are counted without reaching the
    // folder. The hook captures this, so the struct must stay in place while its gallery can still
    // save.
    gallery->saveFile.files.writeAtomic = [this](const std::string&, std::span<const uint8_t>) {
      ++writes;
      return true;
    };
  }
};

}  // namespace

TEST(GalleryStore, FiveIncrementsCompleteAStage) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  CountedGallery counted;
  GalleryModule& gallery = *counted.gallery;
  gallery.SetConfiguration(Levels(10, 5, false));
  // The checkpoint runs 1, 2, 3, 4, 0, and the return to 0 raises the stage to 1.
  for (int i = 0; i < 5; ++i) gallery.IncrementActiveLevel();
  int stage = -1, checkpoint = -1;
  gallery.GetCurrentProgress(stage, checkpoint);
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(checkpoint, 0);
  EXPECT_EQ(gallery.ActiveLevelIndex(), 5);
  EXPECT_EQ(gallery.TotalPlayedLevelCount(), 5);
  int level = 0;
  gallery.GetNextProgress(level);
  // Checkpoint 0 plus 5 * 1 for the finished stage, plus one for the next step.
  EXPECT_EQ(level, 6);
}

TEST(GalleryStore, ScoresKeepTheBestAndOnlySaveChanges) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  CountedGallery counted;
  GalleryModule& gallery = *counted.gallery;
  gallery.SetConfiguration(Levels(3, 1, false));
  EXPECT_EQ(gallery.GetHighscore("level_1"), -1);
  gallery.SubmitScore("level_1", 70);
  // Taken after the first score, so the writes made while installing the catalogue do not blur the
  // comparison.
  const int writes = counted.writes;
  gallery.SubmitScore("level_1", 60);
  EXPECT_EQ(counted.writes, writes);
  EXPECT_EQ(gallery.GetHighscore("level_1"), 70);
  gallery.SubmitScore("level_1", 80);
  EXPECT_EQ(gallery.GetHighscore("level_1"), 80);
  // Three submissions for one level count as a single completed level.
  EXPECT_EQ(gallery.CompletedLevelCount(), 1);
}

TEST(GalleryStore, RandomBonusPlayLandsLastCheckpointsOnBonusLevels) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  CountedGallery counted;
  GalleryModule& gallery = *counted.gallery;
  auto configuration = Levels(10, 5, true);
  gallery.SetConfiguration(configuration);
  // The tenth first pass completes the catalogue and turns random play on.
  for (const auto& level : configuration->Levels()) gallery.SubmitScore(level.ID, 50);
  ASSERT_TRUE(gallery.playingRandomLevels);
  // 200 steps cover 40 stages, so the bonus branch is reached 40 times. Bonus levels sit at
  // indexes 4 and 9, the places where index % 5 is 4.
  for (int i = 0; i < 200; ++i) {
    const int before = gallery.saveData.activeLevelIndex;
    gallery.IncrementActiveLevel();
    const int index = gallery.saveData.activeLevelIndex;
    if (gallery.PlayingBonusLevel()) {
      EXPECT_EQ(index % 5, 4);
    } else {
      EXPECT_NE(index % 5, 4);
    }
    // Both kinds of draw have at least two candidates here, 2 bonus and 8 ordinary, so a level
    // never repeats directly.
    EXPECT_NE(index, before);
    EXPECT_EQ(gallery.saveData.activeLevelID, configuration->Levels()[static_cast<size_t>(index)].ID);
  }
}

TEST(GalleryStore, DrawsWithOneCandidateOrNoLevelsEnd) {
  TempFolder folder;
  TestGame game({}, InFolder(folder));
  {
    CountedGallery counted;  // one stage group: its bonus level is the only candidate
    auto configuration = Levels(5, 5, true);
    counted.gallery->SetConfiguration(configuration);
    for (const auto& level : configuration->Levels()) counted.gallery->SubmitScore(level.ID, 1);
    // From checkpoint 3 the next step lands on 4, the bonus checkpoint, while the only bonus level
    // is already active. The draw must return it again rather than search for another.
    counted.gallery->saveData.checkpoint = 3;
    counted.gallery->saveData.activeLevelIndex = 4;
    counted.gallery->IncrementActiveLevel();
    EXPECT_EQ(counted.gallery->saveData.activeLevelIndex, 4);
  }
  {
    CountedGallery counted;  // fewer levels than a stage: drawn without groups
    auto configuration = Levels(3, 5, true);
    counted.gallery->SetConfiguration(configuration);
    for (const auto& level : configuration->Levels()) counted.gallery->SubmitScore(level.ID, 1);
    // Three levels fill no group of 5, so the draw falls back to the whole catalogue and must stay
    // below 3.
    for (int i = 0; i < 20; ++i) counted.gallery->IncrementActiveLevel();
    EXPECT_LT(counted.gallery->saveData.activeLevelIndex, 3);
  }
  CountedGallery empty;
  empty.gallery->SetConfiguration(Levels(0, 5, false));
  empty.gallery->IncrementActiveLevel();
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "without levels"));
}

TEST(GalleryStore, RecordSurvivesARestartAndUnequalListsArePaired) {
  TempFolder folder;
  {
    TestGame game({}, InFolder(folder));
    CountedGallery counted;
    // Restores real writes, as the next game has to find this record in the folder.
    counted.gallery->saveFile.files = SaveFileLayer::Disk();
    counted.gallery->SetConfiguration(Levels(4, 2, false));
    counted.gallery->SubmitScore("level_0", 42);
    counted.gallery->IncrementActiveLevel();
  }
  {
    TestGame game({}, InFolder(folder));
    auto* gallery = engine::GameObject::Create("Gallery")->AddComponent<GalleryModule>();
    EXPECT_EQ(gallery->GetHighscore("level_0"), 42);
    gallery->SetConfiguration(Levels(4, 2, false));
    EXPECT_EQ(gallery->ActiveLevel()->ID, "level_1");
    // Level_1 is at index 1, and 1 % 2 gives checkpoint 1, the same value the increment had saved.
    EXPECT_EQ(gallery->saveData.checkpoint, 1);
    // Saving does not compare the lists, so one passed level and two scores reach the disk; the
    // next load cuts them to one pair.
    gallery->saveData.highscores.push_back(5);  // one more score than levels
    ASSERT_TRUE(gallery->SaveSettings());
  }
  TestGame game({}, InFolder(folder));
  auto* gallery = engine::GameObject::Create("Gallery")->AddComponent<GalleryModule>();
  EXPECT_EQ(gallery->saveData.highscores.size(), gallery->saveData.passedLevels.size());
  EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "differ in length"));
  gallery->SetConfiguration(Levels(4, 2, false));
  // 99 beats the stored 42, which shows that the kept pair still belongs to level_0.
  gallery->SubmitScore("level_0", 99);
  EXPECT_EQ(gallery->GetHighscore("level_0"), 99);
}

TEST(GalleryItem, HighscoreText) {
  EXPECT_EQ(GalleryItem::HighscoreText(-1), "Score: -");
  // 0 is the lowest unlocked score, so it must show a number rather than the dash.
  EXPECT_EQ(GalleryItem::HighscoreText(0), "Score: 0%");
  EXPECT_EQ(GalleryItem::HighscoreText(87), "Score: 87%");
}
