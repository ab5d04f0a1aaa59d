#include "app/GameContent.h"

#include "app/PlaceholderScenes.h"
#include "app/ZorvatPublisherServices.h"
#include "shell/ShellContent.h"
#include "shell/shop/ShopSceneContent.h"
#include "minigames/aimed/CatchTheBall/CatchTheBallScene.h"
#include "minigames/aimed/Mod8/Mod8Scene.h"
#include "minigames/aimed/ThreePointContest/ContestScene.h"
#include "minigames/aimed/Wheel/WheelScene.h"
#include "template/content/PlayframeTemplate.h"
#include "template/content/TemplateShowcase.h"

namespace brisko {

engine::Content BuildGameContent() {
  engine::Content content;
  RegisterTemplate(content);
  // The splash (build index 0), the shell's hooks and, until the shop scene lands, its stand-in.
  RegisterShell(content);
  // The publisher SDK behind the shell's seam, with the desktop stand-ins.
  AddPublisherSdk(content);
  // The real shop scene takes the stand-in's place and build index.
  AddShopScene(content);
  // The mini-games, each folder's Add<Name>Scene.
  AddWheelScene(content);
  AddThreePointContestScenes(content);
  AddMod8Scene(content);
  AddCatchTheBallScene(content);
  // Kept reachable with --scene: the engine placeholders and the template's showcase.
  AddPlaceholderScenes(content);
  AddTemplateShowcaseScene(content);
  return content;
}

}  // namespace brisko
