#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/world/Content.h"
#include "shell/kit/SceneLayers.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::Base {
namespace {

// Physics rules and masks read indices: one index must mean one name in every scene, and one name
// one index, or a scene loaded after another would collide with the wrong layer.
TEST(SceneLayers, OneNamePerIndexAndOneIndexPerName) {
  std::map<int, std::string> nameOf;
  std::map<std::string, int> indexOf;
  for (const SceneLayer& row : SceneLayers()) {
    EXPECT_GE(row.index, 8) << row.scene << " names a built-in layer: " << row.name;
    EXPECT_LT(row.index, 32) << row.scene << ": " << row.name;
    auto [byIndex, newIndex] = nameOf.emplace(row.index, row.name);
    EXPECT_EQ(byIndex->second, row.name) << row.scene << " gives layer " << row.index << " another name";
    auto [byName, newName] = indexOf.emplace(row.name, row.index);
    EXPECT_EQ(byName->second, row.index) << row.scene << " puts \"" << row.name << "\" at another index";
  }
}

TEST(SceneLayers, AddSceneLayersNamesEachOfTheScenesRowsOnce) {
  engine::Content content;
  AddSceneLayers(content, "ThreePointContest");
  AddSceneLayers(content, "ThreePointContest");
  AddSceneLayers(content, "Wheel");
  std::map<int, std::string> named(content.layers.begin(), content.layers.end());
  EXPECT_EQ(content.layers.size(), 3u);
  EXPECT_EQ(named[9], "Ball");
  EXPECT_EQ(named[10], "SelectedBall");
  EXPECT_EQ(named[8], "Obstacle");
}

}  // namespace
}  // namespace Basketball::Base
