/*
 * Loads the ad settings asset on first use and keeps it in a service of the current world. If the
 * asset is not found, a default object is stored instead, so later calls return that same object
 * without trying the load again.
 */
#include "sdk/ads/AdsSettings.h"

#include <memory>

#include "engine/core/assets/Assets.h"
#include "engine/core/world/World.h"

namespace zorvat {

namespace {
struct AdsSettingsHolder : engine::Service {
  std::shared_ptr<AdsSettings> asset;
};
}  // namespace

AdsSettings& AdsSettings::Instance() {
  auto& holder = engine::World::Current().Get<AdsSettingsHolder>();
  if (!holder.asset) {
    holder.asset = engine::Assets::TryLoad<AdsSettings>(kAssetName);
    if (!holder.asset) holder.asset = std::make_shared<AdsSettings>();
  }
  return *holder.asset;
}

}  // namespace zorvat
