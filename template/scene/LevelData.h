#pragma once
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

// A level's description asset: its identifier and icon.
struct LevelData {
  std::string m_ID;
  std::shared_ptr<engine::Sprite> m_Icon;
  const std::string& ID() const { return m_ID; }
  const std::shared_ptr<engine::Sprite>& Icon() const { return m_Icon; }
};
