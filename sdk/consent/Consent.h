#pragma once

namespace engine {
class Content;
}

namespace zorvat {

// The consent layer's hooks for the SDK root (see README.md).
struct Consent {
  static constexpr const char* kCanvasTemplateName = "GDPRCanvas";

  // Registers the "GDPRCanvas" object template: the consent canvas with its nine screens.
  static void AddGDPRCanvasTemplate(engine::Content& content);
  // Hands the session's consent result to the ads facade and the settings screen to the debug panel.
  static void InstallSeams();
};

}  // namespace zorvat
