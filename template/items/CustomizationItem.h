#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace PlayframeNamespace {

// One thing the shop sells. The kinds derive from it; callers tell them apart by their type
// (dynamic_cast), so a game adds kinds of its own the same way.
class CustomizationItem {
 public:
  CustomizationItem() = default;
  CustomizationItem(std::string id, int64_t price) : m_ID(std::move(id)), m_Price(price) {}
  virtual ~CustomizationItem() = default;

  const std::string& ID() const { return m_ID; }
  int64_t Price() const { return m_Price; }
  const std::shared_ptr<engine::Sprite>& Icon() const { return m_Icon; }
  // Set by the shop from the item's tab when a catalogue is installed.
  const std::string& Category() const { return m_Category; }
  void SetCategory(std::string category) { m_Category = std::move(category); }
  void UpdatePrice(int64_t price) { m_Price = price; }

  std::string m_ID;
  int64_t m_Price = 0;  // 0 or less: free, always unlocked
  std::shared_ptr<engine::Sprite> m_Icon;
  std::string m_Category;
};

}  // namespace PlayframeNamespace
