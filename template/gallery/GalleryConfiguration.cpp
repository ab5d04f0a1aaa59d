/*
 * Builds a level catalogue in memory from a list of IDs and an icon list that may be shorter.
 */
#include "template/gallery/GalleryConfiguration.h"

namespace PlayframeNamespace {

std::shared_ptr<GalleryConfiguration> GalleryConfiguration::CreateFrom(
    std::span<const std::string> levelIDs, std::span<const std::shared_ptr<engine::Sprite>> levelIcons) {
  auto configuration = std::make_shared<GalleryConfiguration>();
  configuration->m_levels.reserve(levelIDs.size());
  for (size_t i = 0; i < levelIDs.size(); ++i) {
    // Three IDs with one icon leave levels 1 and 2 without one; surplus icons are ignored.
    configuration->m_levels.emplace_back(levelIDs[i], i < levelIcons.size() ? levelIcons[i] : nullptr,
                                         static_cast<int32_t>(i));
  }
  return configuration;
}

}  // namespace PlayframeNamespace
