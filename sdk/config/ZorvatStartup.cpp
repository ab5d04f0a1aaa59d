#include "sdk/config/ZorvatStartup.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/world/Content.h"
#include "sdk/ads/BannerBackground.h"
#include "sdk/ads/DebugPanelOptions.h"
#include "sdk/ads/crosspromo/CrossPromo.h"
#include "sdk/ads/rateus/RateUs.h"
#include "sdk/ads/rateus/ZorvatReview.h"
#include "sdk/config/DesktopNativeLayer.h"
#include "sdk/config/Log.h"
#include "sdk/config/Zorvat.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "sdk/consent/Consent.h"

namespace zorvat {

void ZorvatStartup::Register(engine::Content& content) {
  content.AddPrefab(kRootTemplate, [](engine::GameObject& root) { root.AddComponent<Zorvat>(); });
  RateUs::Register(content);
  Consent::AddGDPRCanvasTemplate(content);
  BannerBackground::AddTemplate(content);
  // The attribution kit is a service here; its object only marks that the kit belongs to the process.
  content.AddPrefab(kAttributionTemplate, [](engine::GameObject&) {});
  CrossPromo::Register(content);
  content.BeforeFirstScene("ZorvatStartup", [] { CreateStartupObjects(); });
}

void ZorvatStartup::InstallSeams() {
  Consent::InstallSeams();
  RateUs::InstallAdsGate();
  // Checks for an active panel first: no game scene holds one, so the feature stays dormant there.
  ZorvatGameConfig::Instance().SetCrossPromotionStarter(&CrossPromo::StartIfPanelActive);
}

void ZorvatStartup::CreateStartupObjects() {
  InstallSeams();
  for (const char* name : {kRootTemplate, RateUs::kTemplateName, Consent::kCanvasTemplateName, BannerBackground::kTemplateName}) {
    engine::Instantiate(name);
  }
  if (engine::GameObject* kit = engine::Instantiate(kAttributionTemplate)) {
    kit->SetName(kAttributionTemplate);
    engine::DontDestroyOnLoad(kit);
  }
  if (ZorvatReview* review = ZorvatReview::Registered()) {
    review->SetReviewStarter([] {
      ZorvatReview* runner = ZorvatReview::Registered();
      Zorvat* root = Zorvat::Registered();
      if (runner && root) runner->StartRoutine(root->StartReview());
    });
  }
  engine::GameObject::Create(DesktopNativeLayer::kObjectName)->AddComponent<DesktopNativeLayer>();
  // The panel is there from the process's start, so the SDK's page joins it with the other objects.
  DebugPanelOptions::Register();
}

}  // namespace zorvat
