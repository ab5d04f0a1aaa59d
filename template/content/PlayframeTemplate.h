#pragma once
#include "template/shop/ShopCatalogue.h"

namespace engine {
class GameObject;
struct Content;
}  // namespace engine

// Fills the root of the hub's object template "Playframe": the hub, its module objects and the
// user interface's canvases and element objects, built from plain engine components.
void BuildPlayframeTemplate(engine::GameObject& root);

// Adds the template to a game's content: the "Playframe" object template, the "AdsConfiguration"
// asset, the "ShopConfiguration" asset (shoe items from `shoes` when given), the "Coin3D" template,
// the input and UI services, and the hub's start-up hook before the first scene.
void RegisterTemplate(engine::Content& content, PlayframeNamespace::ShopCatalogue::ShoeItemFactory shoes = {});
