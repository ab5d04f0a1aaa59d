#pragma once

namespace engine {
struct Content;
}

namespace zorvat {

// The SDK's start-up objects. `Register` adds their object templates and the hook that, before the
// first scene, wires the SDK's layers together and instantiates "Zorvat" (the root), "RateUS",
// "GDPRCanvas", "BannerBackground" and the attribution kit's object, in that order.
struct ZorvatStartup {
  static constexpr const char* kRootTemplate = "Zorvat";
  static constexpr const char* kAttributionTemplate = "AttributionKit";

  static void Register(engine::Content& content);
  // The hook's work (tests without content templates call the parts they need).
  static void CreateStartupObjects();
  // The seams between the layers: consent result and settings screen, rate-us gate and review,
  // cross-promotion starter. Before the root, since the root may start the chain at once.
  static void InstallSeams();
};

}  // namespace zorvat
