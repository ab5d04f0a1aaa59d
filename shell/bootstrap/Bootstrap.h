#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/Tween.h"
#include "shell/registry/GameType.h"
#include "shell/remote/RemoteConfigs.h"

namespace engine {
class Image;
class Scene;
struct Sprite;
}  // namespace engine

namespace services {
struct FetchTask;
}

namespace PlayframeNamespace {

// The splash (build index 0): a looping loading bar while the remote configuration is fetched.
// Once the fetch is handled and more than 3 s have passed (or after 8 s in any case) it copies the
// remote values into the shell's table, applies the shell's remote keys, starts the publisher SDK
// and loads the level that is due.
class Bootstrap : public engine::Component {
 public:
  static constexpr const char* SCENE_NAME = "Splash";
  static constexpr float MINIMUM_SECONDS = 3;
  static constexpr float MAXIMUM_SECONDS = 8;

  // The shell's remote-value table of the current world.
  static shell::RemoteConfigs& RemoteConfigs() { return shell::RemoteConfigs::Current(); }

  float _timer = 0;
  bool _isCompleted = false;
  bool _isReady = false;
  engine::Tween _tweener;
  engine::Ref<engine::Image> _loadingImage;
  std::vector<std::shared_ptr<engine::Sprite>> _currencyIcons;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The fetch's completion, on the main thread; nothing once the splash has ended.
  void FetchComplete(const services::FetchTask& task);
  // Ends the splash: the guarded block, the SDK's start, the first level.
  void ChangeScene();

 private:
  // The block of remote keys, step by step; the text of the first failure, if any.
  std::optional<std::string> ApplyRemoteConfig();
};

// The remote keys' readers, shared by the splash and its tests.
namespace remote_keys {
// "[8, Wheel]" style lists: brackets removed, split at ',', each piece trimmed. An empty text gives
// one empty piece.
std::vector<std::string> SplitList(std::string_view text);
// The defined GameType values named by the pieces (names case-sensitive, or numbers), in order.
std::vector<Brisko::GameType> ParseLevelOrder(std::string_view text);
// One entry per piece; unreadable pieces and pieces below `minimum` give `fallback` (the latter
// with a warning naming the key).
std::vector<int32_t> ParseIntList(std::string_view key, std::string_view text, int32_t fallback, int32_t minimum);
std::vector<int64_t> ParseInt64List(std::string_view key, std::string_view text, int64_t fallback, int64_t minimum);
}  // namespace remote_keys

// The splash scene: a camera, a canvas with the loading bar (a filled image) and the Bootstrap
// component with three currency icons.
void BuildSplashScene(engine::Scene& scene);

}  // namespace PlayframeNamespace
