/*
 * Runs the splash: it starts the remote fetch, waits on its own clock, then applies the remote
 * values and moves on to the first level. Awake starts the fetch, FetchComplete marks it handled
 * whatever its result, and Update decides when to call ChangeScene. That method reads the values
 * in one block that stops at its first failure, while the start of the SDK and the level load
 * follow in either case. The list readers turn loosely written remote text into usable values, and
 * BuildSplashScene wires the scene so that the component finds its fields filled in.
 */
#include "shell/bootstrap/Bootstrap.h"

#include <exception>

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "services/Kits.h"
#include "shell/flow/GameMaster.h"
#include "shell/remote/RemoteReaders.h"
#include "shell/sdk/PublisherServices.h"
#include "template/coins/CurrencyIconHolder.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopConfiguration.h"
#include "template/ui/UIModule.h"

namespace PlayframeNamespace {

using engine::Log;

namespace {

// An enum value named by its name (case-sensitive) or by its number; absent otherwise.
template <class E, size_t N>
std::optional<E> ParseNamed(std::string_view text, const std::pair<const char*, E> (&names)[N]) {
  // Names are tried before numbers, and a number counts only if the table holds its value. For the
  // level-complete table "None" and "2" give the same result, while "Text" gives nothing.
  for (const auto& [name, value] : names) {
    if (text == name) return value;
  }
  if (auto number = shell::ParseRemoteInt(text)) {
    for (const auto& [name, value] : names) {
      if (static_cast<int32_t>(value) == *number) return value;
    }
  }
  return std::nullopt;
}

constexpr std::pair<const char*, UIModule::LevelCompleteAnim> kCompleteAnims[] = {
    {"LevelCompleteText", UIModule::LevelCompleteAnim::LevelCompleteText}, {"None", UIModule::LevelCompleteAnim::None}};
constexpr std::pair<const char*, UIModule::LevelFailedAnim> kFailedAnims[] = {
    {"Simple", UIModule::LevelFailedAnim::Simple}, {"Advanced", UIModule::LevelFailedAnim::Advanced}};

// The remote service's keys and values as text; absent when the service cannot list or read them.
// The service is an outside kit whose reads may throw: that is turned into an absent list here.
std::optional<std::vector<std::pair<std::string, std::string>>> ReadRemoteValues(std::string& error) {
  try {
    services::RemoteConfigService& service = services::Kits::Current().RemoteConfig();
    // Local to the try block, so a throw halfway drops the pairs read so far and the caller never
    // sees a partial list.
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& key : service.Keys()) {
      // A key that has no value is left out, and the rest are still returned.
      if (auto value = service.GetValue(key)) values.emplace_back(key, std::move(*value));
    }
    return values;
  } catch (const std::exception& e) {
    error = std::string("the remote key list could not be read: ") + e.what();
  } catch (...) {
    error = "the remote key list could not be read";
  }
  return std::nullopt;
}

}  // namespace

namespace remote_keys {

std::vector<std::string> SplitList(std::string_view text) {
  std::string stripped;
  for (char c : text) {
    // Brackets are dropped wherever they stand, so an unbalanced or missing pair does no harm.
    if (c != '[' && c != ']') stripped += c;
  }
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t comma = stripped.find(',', start);
    // When no comma is left, npos - start is still at least the length that remains, and substr
    // cuts it to the end of the text. Empty pieces are kept: "[3,,7]" gives "3", "" and "7".
    pieces.emplace_back(shell::TrimSpace(std::string_view(stripped).substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return pieces;
}

std::vector<Brisko::GameType> ParseLevelOrder(std::string_view text) {
  std::vector<Brisko::GameType> order;
  std::string stripped;
  for (char c : text) {
    if (c != '[' && c != ']') stripped += c;
  }
  // SplitList would turn an empty text into one empty piece, so the empty case ends here with an
  // empty order.
  if (stripped.empty()) return order;
  for (const std::string& piece : SplitList(stripped)) {
    if (auto type = Brisko::GameTypeFromName(piece)) {
      order.push_back(*type);
    } else if (auto number = shell::ParseRemoteInt(piece)) {
      // Pieces that match neither a name nor a defined number are skipped, so the result can be
      // shorter than the list. "[8,Wheel,99,wheel]" keeps only the first two entries.
      if (auto value = Brisko::GameTypeFromValue(*number)) order.push_back(*value);
    }
  }
  return order;
}

namespace {
// One list reader for both widths: unreadable pieces and pieces below `minimum` give `fallback`.
template <class Int, class Parse>
std::vector<Int> ParseList(std::string_view key, std::string_view text, Int fallback, Int minimum, Parse parse) {
  std::vector<Int> values;
  for (const std::string& piece : SplitList(text)) {
    std::optional<Int> value = parse(piece);
    // Only a readable number that is too low is logged; an unreadable piece takes the fallback
    // silently.
    if (value && *value < minimum) {
      Log::Warning("remote \"" + std::string(key) + "\": entry " + piece + " is below " + std::to_string(minimum) +
                   "; using " + std::to_string(fallback));
      value.reset();
    }
    // Each piece gives exactly one entry, so later entries keep their positions. With fallback 5
    // and minimum 1, "[0,-2,4]" becomes 5, 5, 4. The fallback itself is not checked against the
    // minimum.
    values.push_back(value.value_or(fallback));
  }
  return values;
}
}  // namespace

std::vector<int32_t> ParseIntList(std::string_view key, std::string_view text, int32_t fallback, int32_t minimum) {
  return ParseList<int32_t>(key, text, fallback, minimum, [](const std::string& piece) { return shell::ParseRemoteInt(piece); });
}

std::vector<int64_t> ParseInt64List(std::string_view key, std::string_view text, int64_t fallback, int64_t minimum) {
  // The 64-bit parser lets through prices beyond the 32-bit range, such as 9000000000.
  return ParseList<int64_t>(key, text, fallback, minimum, [](const std::string& piece) { return shell::ParseStrictInt64(piece); });
}

}  // namespace remote_keys

void Bootstrap::Awake() {
  engine::Time::SetTargetFrameRate(60);
  // Hidden for the length of the splash; OnDisable shows it again.
  if (UIModule* ui = Playframe::UI()) ui->ShowTopUICanvas(false);
  // The completion may come after the splash is gone: it reaches this component through a handle.
  engine::Ref<Bootstrap> self(this);
  services::Kits::Current().RemoteConfig().FetchAsync(0, [self](const services::FetchTask& task) {
    if (Bootstrap* splash = self.Get()) splash->FetchComplete(task);
  });
}

void Bootstrap::OnEnable() {
  engine::Ref<engine::Image> image = _loadingImage;
  // Without an image no tween is made, so the image has to be assigned before the component is
  // enabled.
  if (!image) return;
  auto fill = [image](float amount) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
  };
  // The tween holds the image through a Ref that is checked at each use, so it may outlast the
  // image. Each pass fills the bar to 1 in a random 1 to 2 seconds and starts over without end. It
  // shows no real progress; the kill handler leaves the bar full.
  _tweener = engine::Tween::To<float>([image] { return image ? image->FillAmount() : 1.0f; },
                                      [fill](const float& v) { fill(v); }, 1.0f, engine::Random::Range(1.0f, 2.0f))
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Restart)
                 .SetTarget(image.Get())
                 .OnKill([fill] { fill(1); });
}

void Bootstrap::OnDisable() {
  if (UIModule* ui = Playframe::UI()) ui->ShowTopUICanvas(true);
}

void Bootstrap::Update() {
  if (_isCompleted) return;
  // The clock is tested before this frame's time is added, so the splash ends in the first frame
  // that sees more than a limit. A fetch handled at 1 s ends it just past 3 s, one handled at 5 s
  // ends it at about 5 s, and one that never completes ends it just past 8 s.
  if ((_isReady && _timer > MINIMUM_SECONDS) || _timer > MAXIMUM_SECONDS) {
    ChangeScene();
  } else {
    _timer += engine::Time::DeltaTime();
  }
}

void Bootstrap::FetchComplete(const services::FetchTask& task) {
  // Once the splash has ended the values were already read, so a late result is neither logged nor
  // activated.
  if (_isCompleted) return;
  if (task.isCompleted && !task.isCanceled && !task.isFaulted) Log::Info("Completed");
  services::RemoteConfigService& service = services::Kits::Current().RemoteConfig();
  const services::FetchInfo info = service.Info();
  switch (info.lastFetchStatus) {
    case services::LastFetchStatus::Pending:
      Log::Info("Pending");
      break;
    case services::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled) Log::Info("Throttled");
      if (info.lastFetchFailureReason == services::FetchFailureReason::Error) Log::Info("Error");
      break;
    case services::LastFetchStatus::Success:
      Log::Info("Success");
      // Runs before _isReady is set, so the fetched values are active by the time ChangeScene
      // reads them.
      service.Activate();
      break;
  }
  // Set after a failed or pending fetch too: the splash then goes on with whatever values the
  // service can give instead of waiting for the 8 s limit.
  _isReady = true;
}

std::optional<std::string> Bootstrap::ApplyRemoteConfig() {
  std::string error;
  auto values = ReadRemoteValues(error);
  if (!values) return error;
  shell::RemoteConfigs& table = RemoteConfigs();
  for (auto& [key, value] : *values) table.Set(key, std::move(value));

  UIModule* ui = Playframe::UI();
  // A text that names no animation leaves the current one in place; the default applies to an
  // absent key.
  if (auto anim = ParseNamed(GameMaster::GetRemoteValue("level_completedAnim", "2"), kCompleteAnims); anim && ui) {
    ui->SetLevelCompleteAnimation(*anim);
  }
  if (auto anim = ParseNamed(GameMaster::GetRemoteValue("level_failedAnim", "0"), kFailedAnims); anim && ui) {
    ui->SetLevelFailedAnimation(*anim);
  }
  if (ui) {
    // Compared as text, so "1.0" does not switch it on.
    ui->SetBonusLevelRewardV2Enabled(GameMaster::GetRemoteValue("bonus_type_v2", "0") == "1");
    ui->SetBonusLevelRewardV2Multiplier(GameMaster::GetRemoteIntValue("bonus_v2_multiplier", 3));
  }

  // Has to come before the clamp: for an empty list last would be -1, and std::clamp is undefined
  // when its upper bound is below its lower one. The animation and bonus settings above stay
  // applied.
  if (_currencyIcons.empty()) return std::string("the splash has no currency icons");
  const int last = static_cast<int>(_currencyIcons.size()) - 1;
  // An index out of range takes the nearest icon: with three icons, 9 gives the last and -2 the
  // first.
  const int icon = std::clamp(GameMaster::GetRemoteIntValue("currency_icon", 0), 0, last);
  CurrencyIconHolder::SetIcon(_currencyIcons[icon]);

  // An order with no usable entry is ignored, so the order already in force stays.
  if (auto order = remote_keys::ParseLevelOrder(GameMaster::GetRemoteValue("level_order", "")); !order.empty()) {
    GameMaster::SetMinigameOrder(std::move(order));
  }
  // An empty list text still gives one entry, the fallback 5, so the intervals are never empty.
  GameMaster::SetShopIntervals(
      remote_keys::ParseIntList("shop_intervals", GameMaster::GetRemoteValue("shop_intervals", "[5,5,10,15]"), 5, 1));
  GameMaster::SetShopCategoryOrder(remote_keys::ParseIntList(
      "shop_category_order", GameMaster::GetRemoteValue("shop_category_order", "[3,2,6,1,4,5]"), 6, 1));
  const std::vector<int64_t> prices = remote_keys::ParseInt64List(
      "shop_prices", GameMaster::GetRemoteValue("shop_prices", "[120,1020,6200,22200]"), 120, 0);
  // The shop module holds this same shared instance.
  auto configuration = engine::Assets::TryLoad<ShopConfiguration>(ShopConfiguration::ASSET_NAME);
  if (!configuration) return std::string("no asset \"ShopConfiguration\"");
  configuration->UpdatePrices(prices);
  return std::nullopt;
}

void Bootstrap::ChangeScene() {
  // Set first, because both Update and FetchComplete return on this flag; the steps below
  // therefore run once for each splash.
  _isCompleted = true;
  _isReady = false;
  // Stops the endless loop without completing it; the kill handler set in OnEnable fills the bar.
  _tweener.Kill(false);
  // A failure is only logged. The SDK and the level must start even when the remote values are
  // unusable.
  if (auto error = ApplyRemoteConfig()) Log::Error("ERROR - remote config data is corrupt: " + *error);
  shell::PublisherSeam::Current().Init();
  GameMaster::LevelRestarted(false);
}

void BuildSplashScene(engine::Scene&) {
  using namespace engine;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.13f, 0.16f, 0.3f));

  GameObject* canvas = GameObject::Create("SplashCanvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  GameObject* title = GameObject::Create("Title", canvas->GetTransform());
  RectTransform& titleRect = RectTransform::Of(*title);
  titleRect.SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
  titleRect.SetSizeDelta({900, 160});
  auto* text = title->AddComponent<RichText>();
  text->SetFontSize(96);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetText("<b>BRISKO</b>");

  GameObject* frame = GameObject::Create("LoadingBarFrame", canvas->GetTransform());
  RectTransform& frameRect = RectTransform::Of(*frame);
  frameRect.SetAnchors({0.5f, 0.3f}, {0.5f, 0.3f});
  frameRect.SetSizeDelta({700, 60});
  frame->AddComponent<Image>()->SetColor(Color(0.05f, 0.05f, 0.1f));

  GameObject* bar = GameObject::Create("LoadingBar", frame->GetTransform());
  RectTransform& barRect = RectTransform::Of(*bar);
  barRect.SetAnchors({0, 0}, {1, 1});
  // Relative to the stretched anchors: the bar is 12 units smaller than its 700 by 60 frame each
  // way, so 688 by 48.
  barRect.SetSizeDelta({-12, -12});
  auto* image = bar->AddComponent<Image>();
  image->SetSprite(engine::Sprite::Solid("LoadingBar", Color(1, 0.6f, 0.1f)));
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Horizontal);
  image->SetFillAmount(0);

  // The component goes last, so the bar it animates is there when it is created.
  GameObject* holder = GameObject::Create("Bootstrap");
  // Kept inactive while the fields are set, since activation runs OnEnable, which would find no
  // image and start no animation.
  holder->SetActive(false);
  auto* bootstrap = holder->AddComponent<Bootstrap>();
  bootstrap->_loadingImage = image;
  bootstrap->_currencyIcons = {engine::Sprite::Solid("CoinIcon", Color(1, 0.82f, 0.1f)),
                               engine::Sprite::Solid("FanIcon", Color(0.95f, 0.3f, 0.35f)),
                               engine::Sprite::Solid("StarIcon", Color(0.4f, 0.8f, 1))};
  holder->SetActive(true);
}

}  // namespace PlayframeNamespace
