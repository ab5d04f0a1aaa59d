#pragma once
#include "engine/core/world/World.h"

// A scene ("TemplateShowcase") whose buttons show the HUD, each level-end panel variant and the
// dialog. Its hooks accept every press and reload the scene through the template's fade, as the
// game's shell would. Add it after RegisterTemplate.
void AddTemplateShowcaseScene(engine::Content& content);
