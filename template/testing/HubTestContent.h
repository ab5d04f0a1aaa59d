#pragma once
// Content for the template's tests: the template itself and two empty scenes.
#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "template/content/PlayframeTemplate.h"

namespace template_testing {

inline engine::Content HubContent() {
  engine::Content content;
  RegisterTemplate(content);
  content.AddScene("First", [](engine::Scene&) {});
  content.AddScene("Second", [](engine::Scene&) {});
  return content;
}

}  // namespace template_testing
