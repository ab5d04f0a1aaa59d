/*
 * Gives access to the settings asset through a holder kept in the current world. NullableInstance
 * reports a missing asset as null, while Instance puts a default-constructed object in its place.
 */
#include "sdk/config/Settings.h"

#include <memory>

#include "engine/core/assets/Assets.h"
#include "engine/core/world/World.h"

namespace zorvat {

namespace {
struct SettingsHolder : engine::Service {
  bool loaded = false;
  std::shared_ptr<Settings> asset;
  std::shared_ptr<Settings> blank;

  Settings* Asset() {
    // The flag is separate from the pointer so that a failed load is remembered too: a null asset
    // does not cause another load attempt.
    if (!loaded) {
      asset = engine::Assets::TryLoad<Settings>(Settings::kAssetName);
      loaded = true;
    }
    return asset.get();
  }
};
}  // namespace

Settings* Settings::NullableInstance() { return engine::World::Current().Get<SettingsHolder>().Asset(); }

Settings& Settings::Instance() {
  auto& holder = engine::World::Current().Get<SettingsHolder>();
  if (Settings* asset = holder.Asset()) return *asset;
  if (!holder.blank) holder.blank = std::make_shared<Settings>();
  return *holder.blank;
}

}  // namespace zorvat
