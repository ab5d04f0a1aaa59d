#include "app/GameContent.h"

#include "app/PlaceholderScenes.h"
#include "app/ZorvatPublisherServices.h"
#include "shell/ShellContent.h"
#include "shell/shop/ShopSceneContent.h"
#include "minigames/aimed/CatchTheBall/CatchTheBallScene.h"
#include "minigames/aimed/Mod8/Mod8Scene.h"
#include "minigames/aimed/Mod8Swipe/Mod8SwipeScene.h"
#include "minigames/aimed/FlappyDunk/FlappyDunkScene.h"
#include "minigames/aimed/Mod15/Mod15Scene.h"
#include "minigames/aimed/Mod18/Mod18Scene.h"
#include "minigames/action/BasketRace/BasketRaceScene.h"
#include "minigames/action/BallPump/BallPumpScene.h"
#include "minigames/action/BasketFlip/BasketFlipScene.h"
#include "minigames/action/BasketRope/BasketRopeScene.h"
#include "minigames/action/Bowling/BowlingScene.h"
#include "minigames/action/JumpBall/JumpBallScene.h"
#include "minigames/action/JumpJumpJump/JumpJumpJumpScene.h"
#include "minigames/action/Mod20/Mod20Scene.h"
#include "minigames/action/DropBall/DropBallScene.h"
#include "minigames/action/RunRun/RunRunScene.h"
#include "minigames/action/BallCloseCall/BallCloseCallScene.h"
#include "minigames/action/StealBall/StealBallScene.h"
#include "minigames/action/TapDunk/TapDunkScene.h"
#include "minigames/aimed/ThreePointContest/ContestScene.h"
#include "minigames/aimed/Mod16/Mod16Scene.h"
#include "minigames/aimed/Mod17/Mod17Scene.h"
#include "minigames/aimed/Wheel/WheelScene.h"
#include "minigames/puzzle/CardMatching/CardMatchingScene.h"
#include "minigames/puzzle/Match3D/Match3DScene.h"
#include "minigames/puzzle/BeadSorting/BeadSortingScene.h"
#include "minigames/puzzle/DrawLine/DrawLineScene.h"
#include "minigames/puzzle/NetKnots/NetKnotsScene.h"
#include "minigames/puzzle/PathMaster/PathMasterScene.h"
#include "minigames/puzzle/Sort3D/Sort3DScene.h"
#include "minigames/puzzle/SortIt/SortItScene.h"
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
  AddMod16Scene(content);
  AddMod17Scene(content);
  AddThreePointContestScenes(content);
  AddFlappyDunkScene(content);
  AddMod15Scene(content);
  AddMod18Scenes(content);
  AddSortItScene(content);
  AddSort3DScene(content);
  AddCardMatchingScene(content);
  AddMatch3DScene(content);
  AddBeadSortingScene(content);
  AddDrawLineScene(content);
  AddJumpJumpJumpScenes(content);
  AddPathMasterScene(content);
  // Not in the default order: a remote level order reaches it.
  AddNetKnotsScene(content);
  AddJumpBallScene(content);
  AddMod20Scene(content);
  AddDropBallScene(content);
  AddRunRunScene(content);
  AddBowlingScene(content);
  AddBasketRopeScene(content);
  AddBasketRaceScene(content);
  AddBallPumpScene(content);
  AddBasketFlipScene(content);
  // No game type names StealBall: it is reached by its scene name only (--scene StealBall).
  AddStealBallScene(content);
  AddTapDunkScene(content);
  AddBallCloseCallScene(content);
  AddMod8Scene(content);
  AddMod8SwipeScene(content);
  AddCatchTheBallScene(content);
  // Kept reachable with --scene: the engine placeholders and the template's showcase.
  AddPlaceholderScenes(content);
  AddTemplateShowcaseScene(content);
  return content;
}

}  // namespace brisko
