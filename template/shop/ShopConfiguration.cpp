/*
 * Answers questions about a catalogue's data: whether its shop scene exists in the build, what its
 * items cost, and how far a running step count has come in the free-unlock intervals. ShopScene
 * checks the name on the first read and remembers that it did, while the other two methods work
 * directly on the tabs and intervals.
 */
#include "template/shop/ShopConfiguration.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log/Logger.h"
#include "engine/core/scene/SceneManager.h"

namespace PlayframeNamespace {

const std::string& ShopConfiguration::ShopScene() {
  if (shopSceneValidated) return m_shopScene;
  // Set before the checks, so a bad name is logged only once.
  shopSceneValidated = true;
  if (m_shopScene.empty()) return m_shopScene;
  const int count = engine::SceneManager::SceneCountInBuildSettings();
  for (int i = 0; i < count; ++i) {
    const std::string path = engine::SceneManager::GetScenePathByBuildIndex(i);
    if (std::filesystem::path(path).stem().string() == m_shopScene) return m_shopScene;
  }
  engine::Log::Error("Playframe.UI has the following 'Shop Scene' but it is not added to the Build Settings: " +
                     m_shopScene);
  m_shopScene.clear();
  return m_shopScene;
}

void ShopConfiguration::UpdatePrices(std::span<const int64_t> prices) {
  for (TabHolder& tab : m_tabs) {
    const size_t count = std::min(tab.Items.size(), prices.size());
    for (size_t j = 0; j < count; ++j) {
      if (tab.Items[j]) tab.Items[j]->UpdatePrice(prices[j]);
    }
  }
}

void ShopConfiguration::GetFreeUnlockProgress(int total, int& current, int& length) const {
  static constexpr int32_t kDefaults[] = {4, 8, 12};
  std::span<const int32_t> intervals = freeUnlockIntervals;
  if (intervals.empty()) intervals = kDefaults;
  auto interval = [&](size_t index) { return std::max<int32_t>(1, intervals[index]); };
  current = total;
  size_t index = 0;
  // With {4, 8, 12}, a total of 15 loses 4 and then 8, giving 3 of 12. A total of 30 leaves 18,
  // which the modulo below turns into 6 of 12.
  while (index + 1 < intervals.size() && current >= interval(index)) {
    current -= interval(index);
    ++index;
  }
  // The last interval repeats: the rest of the steps fall into it modulo its length.
  length = interval(index);
  if (index + 1 == intervals.size() && current >= length) current %= length;
}

}  // namespace PlayframeNamespace
