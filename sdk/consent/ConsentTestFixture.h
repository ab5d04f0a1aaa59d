/*
 * Builds a complete consent environment in one process, so tests can drive the flow from the
 * server's answer to the user's tap. A test makes the canvas, starts the flow with a chosen reply,
 * acts on the screens through the UI driver and then inspects what was collected: session results,
 * decrypted request bodies and analytics events. The peer and the fakes stand in for the network,
 * the device and the browser. They are installed in process-wide places, which is why worlds must
 * not overlap.
 */
#pragma once
// The consent tests' world: a loopback consent peer, the canvas, fakes for the bridge, the URL
// opener and the analytics transport (header only, tests only).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Log.h"
#include "sdk/consent/Consent.h"
#include "sdk/consent/GDPR.h"
#include "sdk/consent/GDPRUI.h"
#include "sdk/net/testing/LoopbackPeer.h"
#include "services/Kits.h"
#include "services/urlopener/UrlOpener.h"

namespace zorvat::testing {

// Adds the canvas template to the analytics content, so that `MakeCanvas` can instantiate it by
// name.
inline engine::Content ConsentContent() {
  engine::Content content = AnalyticsContent();
  Consent::AddGDPRCanvasTemplate(content);
  return content;
}

inline engine::testing::TestGame::Options ConsentApp() {
  engine::testing::TestGame::Options options = AnalyticsApp();
  options.app.productName = "Hoops";
  return options;
}

// One consent world; build one at a time (each makes its own TestGame).
class ConsentWorld {
 public:
  // Members are initialised in their declared order, so the peer, the game and the capturing
  // server all exist before `Prepare` uses them.
  ConsentWorld() : game(ConsentContent(), ConsentApp()), ui(game) { Prepare(); }
  virtual ~ConsentWorld() = default;

  void Prepare() {
    // Starts from the peer's own endpoints and changes one host, so service requests still go to
    // the loopback peer.
    ServiceEndpoints endpoints = peer.Endpoints();
    endpoints.privacySiteHost = "privacy.example.com";
    ServiceEndpoints::Set(endpoints);
    Log::SetLogLevel(LogLevel::Debug);
    bridge = std::make_shared<services::FakeAndroidBridge>();
    bridge->country = "DE";
    services::Kits::Current().SetAndroid(bridge);
    opener = std::make_shared<services::FakeUrlOpener>();
    services::UrlOpener::Install(opener);
    ZorvatAnalytics::Instance()->SetAnalyticsServer(server);
    ZorvatAnalytics::Instance()->SetAdvertisingIdentifier("ad-analytics");
    // `GiveConsent` posts this request as a side effect, so it has a standing reply. The
    // get-consent reply differs by test and is routed in `StartFlow`.
    peer.Route(PeerPaths::SetConsent, Reply{200, R"({"acknowledged":true})"});
  }

  // Instantiates the canvas (what the root's start-up hook does).
  void MakeCanvas() {
    canvas = engine::Instantiate(Consent::kCanvasTemplateName);
    ASSERT_NE(canvas, nullptr);
    game.Step();
  }

  // Starts the flow; `answer` is the consent service's reply.
  void StartFlow(Reply answer) {
    // The route must be in place before `Start`, which posts the request at once.
    peer.Route(PeerPaths::GetConsent, std::move(answer));
    // Each completion is appended, so a continuation that ran twice would show as two results.
    GDPR::Instance().Start("ad-7", [this](const SessionConsentResult& result) { results.push_back(result); });
    // The request count alone would be too early, since the reply may not have been handled yet.
    // The flow has settled once it has either completed or shown the first screen.
    StepUntilReal(game, [this] { return peer.CountOf(PeerPaths::GetConsent) > 0 && (!results.empty() || Shown()); }, 10);
    game.Step(2);
  }
  // The parameters start with `has`, the JSON with `needs_consent`. `Answer(false, true, false)`
  // gives needs true, has false, ads false and text null. `text` is pasted in as raw JSON, so a
  // string value must bring its own quotes.
  static Reply Answer(bool has, bool needs, bool ads, const std::string& text = "null") {
    auto flag = [](bool b) { return b ? "true" : "false"; };
    return Reply{200, std::string("{\"needs_consent\":") + flag(needs) + ",\"has_consent\":" + flag(has) +
                          ",\"ads_consent\":" + flag(ads) + ",\"text\":" + text + "}"};
  }

  bool Shown() const { return ui.IsVisible("GDPRInitialScreen"); }

  // The decrypted JSON bodies that reached `path`.
  std::vector<std::string> Bodies(const std::string& path) const {
    std::vector<std::string> out;
    for (const CapturedRequest& request : peer.Requests()) {
      // A body that could not be decrypted still takes a place in the list, so counts and
      // positions match the requests.
      if (request.path == path) out.push_back(request.decrypted.value_or("<not decrypted>"));
    }
    return out;
  }
  bool WaitForSetConsent(size_t count = 1) {
    return StepUntilReal(game, [&] { return peer.CountOf(PeerPaths::SetConsent) >= count; }, 10);
  }

  // The screen point of the first glyph of the link `id` in the text named `textName`.
  engine::Vector2 LinkPoint(const std::string& textName, const std::string& id) {
    engine::RichText* text = ui.FindText(textName);
    if (!text) return {};
    game.GetWorld().Get<engine::EventSystem>().Refresh();
    int link = -1;
    for (int i = 0; i < text->LinkCount(); ++i) {
      if (text->LinkId(i) == id) link = i;
    }
    for (const engine::RichText::Glyph& glyph : text->Glyphs()) {
      // Taking a visible glyph gives a point where the link can really be tapped, even if it wraps
      // over several lines.
      if (glyph.link == link && glyph.visible) {
        engine::Vector2 c = glyph.box.Center();
        // Glyph boxes are in the text's own space, so the centre goes through the transform before
        // a tap can use it.
        return text->GetTransform()->TransformPoint({c.x, c.y, 0}).XY();
      }
    }
    return {};
  }

  std::vector<std::string> GaveConsentValues() const {
    std::vector<std::string> out;
    for (const EventBase& event : server->events) {
      if (event.EventType() == "gdpr_gave_consent") out.push_back(event.Data("consent"));
    }
    return out;
  }
  int ScreenShowEvents() const {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& type : server->Types()) count += type == GDPR::kScreenShowEvent;
    return count;
  }

  LoopbackPeer peer{kAnalyticsKey};  // outlives the game, whose transfers end first
  engine::testing::TestGame game;
  engine::testing::UiDriver ui;
  std::shared_ptr<services::FakeAndroidBridge> bridge;
  std::shared_ptr<services::FakeUrlOpener> opener;
  std::shared_ptr<CapturingServer> server = std::make_shared<CapturingServer>();
  engine::GameObject* canvas = nullptr;
  std::vector<SessionConsentResult> results;
};

// GoogleTest makes a new fixture object for each test, so each one gets its own world.
class ConsentTest : public ::testing::Test, public ConsentWorld {};

}  // namespace zorvat::testing
