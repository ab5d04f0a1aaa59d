/*
 * Builds the shop scene from primitives in code and registers it with the game's content.
 * BuildShopStage makes camera, light and floor, then the character with its joints, dressing
 * targets, shoe pairs and animator controller, then the ball, and last the ShopScene component
 * that refers to them. The clips address joints by object name, so hierarchy and clips have to
 * change together. AddShopScene puts the builder into the scene list and wraps the shop
 * configuration's factory, so that its shoe tab comes out with items that carry the index of a
 * shoe pair.
 */
#include "shell/shop/ShopSceneContent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "shell/flow/GameMaster.h"
#include "shell/shop/BallCustomization.h"
#include "shell/shop/CustomizationShoes.h"
#include "shell/shop/PlayerBlink.h"
#include "shell/shop/PlayerCustomization.h"
#include "shell/shop/PlayerShopDribble.h"
#include "shell/shop/ShopScene.h"
#include "template/shop/ShopCatalogue.h"

namespace Brisko {

using namespace engine;

namespace {

constexpr const char* kShopSceneName = GameMaster::SHOP_SCENE_NAME;
constexpr int kShoeCount = 5;  // one pair per item of the shoe tab (the default and four)
// Shared by the Hips pivot and the clips: their height curves hold absolute local positions, so a
// different value in one place would make the body jump when a clip starts.
constexpr float kHipHeight = 1.0f;

// One colour per shoe place, like the catalogue's item colours.
constexpr Color kShoeColors[kShoeCount] = {
    {0.92f, 0.92f, 0.92f}, {0.20f, 0.45f, 0.90f}, {0.90f, 0.25f, 0.25f}, {0.20f, 0.75f, 0.35f}, {0.95f, 0.75f, 0.15f},
};

// Makes a new material per call, so a colour or texture later set on one part doesn't show on
// another.
std::shared_ptr<Material> Flat(const Color& color) {
  auto material = std::make_shared<Material>("Standard");
  material->SetColor(color);
  return material;
}

// Creates a visible piece with its own flat material; the mesh may be shared between parts. A null
// parent puts the piece at the top of the scene, as for the floor and the ball, where the local
// position is the world position.
GameObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, const Color& color,
                 const Vector3& localPosition, const Vector3& localScale = Vector3::One()) {
  GameObject* part = GameObject::Create(name, parent);
  part->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  part->AddComponent<MeshRenderer>()->SetSharedMaterial(Flat(color));
  part->GetTransform()->SetLocalPosition(localPosition);
  part->GetTransform()->SetLocalScale(localScale);
  return part;
}

// An object without a mesh, used as a joint or an attachment point. Its scale stays untouched, so
// children aren't stretched the way they would be under a scaled Part.
GameObject* Pivot(const char* name, Transform* parent, const Vector3& localPosition) {
  GameObject* pivot = GameObject::Create(name, parent);
  pivot->GetTransform()->SetLocalPosition(localPosition);
  return pivot;
}

// The body capsule with two blend shapes: 0 a breath (the chest widens), 1 the eyelids (the top of
// the capsule, where the face is, squeezes down).
std::shared_ptr<Mesh> BodyMesh() {
  // Both shapes hold one offset per vertex, and vertices outside a shape's band keep a zero
  // offset. The bands, -0.1 to 0.3 and above 0.35, don't overlap, so breathing and blinking can
  // run together without moving the same vertex. A chest vertex at x = 0.3 moves out by 0.3 * 0.08
  // = 0.024 at full weight.
  auto mesh = Primitives::Capsule(0.3f, 1.1f);
  const std::vector<Vector3>& vertices = mesh->Vertices();
  std::vector<Vector3> breath(vertices.size()), eyelids(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& v = vertices[i];
    if (v.y > -0.1f && v.y < 0.3f) breath[i] = {v.x * 0.08f, 0.0f, v.z * 0.08f};
    if (v.y > 0.35f) eyelids[i] = {0.0f, -0.04f, 0.0f};
  }
  // The order of these two calls gives the shapes their indices, 0 and 1.
  mesh->AddBlendShapeFrame("Breath", 100.0f, breath);
  mesh->AddBlendShapeFrame("Eyelids", 100.0f, eyelids);
  return mesh;
}

// Starts and ends on the rest value, so a looping clip has no jump at its seam. Wave(1.0, -20, 25)
// gives -20 at 0 s, 25 at 0.5 s and -20 again at 1 s.
AnimationCurve Wave(float length, float rest, float peak) {
  return AnimationCurve({{0.0f, rest}, {length * 0.5f, peak}, {length, rest}});
}

// A cheer: the named joints swing to their peaks and back.
struct Swing {
  // Object names from the character's root down, joined by slashes; they have to match the pivots
  // made in BuildCharacter.
  const char* path;
  AnimatedProperty property;
  float rest, peak;
};
// Makes a clip that plays once, with one curve per swing. A joint may appear twice with different
// properties, as the left shoulder does in ArmbandCheer.
ClipPtr Cheer(const char* name, float length, std::initializer_list<Swing> swings) {
  auto clip = std::make_shared<AnimationClip>(name, length, false);
  for (const Swing& swing : swings) clip->SetCurve(swing.path, swing.property, Wave(length, swing.rest, swing.peak));
  return clip;
}

// Builds one layer with the dribble, the idle and the cheers. The state added first is where the
// animator starts, which is why the dribble goes in before or after the idle depending on the
// flag; no other code here plays it.
std::shared_ptr<AnimatorController> CharacterController(bool dribbleFirst) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer& base = controller->AddLayer("Base Layer");

  // The dribble: the right arm pushes the ball down, then catches it and turns it in the hand.
  auto dribbleClip = std::make_shared<AnimationClip>("Dribble", 1.0f, true);
  dribbleClip->SetCurve("Hips/ShoulderR", AnimatedProperty::RotationX(), Wave(1.0f, -20.0f, 25.0f));
  dribbleClip->SetCurve("Hips", AnimatedProperty::PositionY(), Wave(1.0f, kHipHeight, kHipHeight - 0.05f));
  // The release at 0.1 and the catch at 0.9 leave 0.8 s at normal speed, a little more than the
  // 0.35 + 0.4 = 0.75 s that the ball needs by default to fall and come back. Longer ball times
  // would make the catch cut the rise short.
  dribbleClip->AddEvent(0.1f, "ReleaseBall");
  dribbleClip->AddEvent(0.9f, "RotateBallInHand");
  if (dribbleFirst) base.AddState("Dribble", dribbleClip);

  auto idleClip = std::make_shared<AnimationClip>(ShopScene::kIdleState, 2.0f, true);
  idleClip->SetCurve("Hips", AnimatedProperty::PositionY(), Wave(2.0f, kHipHeight, kHipHeight + 0.02f));
  // The rest angles of -6 and 6 are the ones the shoulders are built with and the cheers begin
  // from, so the arms don't snap between states.
  idleClip->SetCurve("Hips/ShoulderL", AnimatedProperty::RotationZ(), Wave(2.0f, -6.0f, -9.0f));
  idleClip->SetCurve("Hips/ShoulderR", AnimatedProperty::RotationZ(), Wave(2.0f, 6.0f, 9.0f));
  AnimatorState& idle = base.AddState(ShopScene::kIdleState, idleClip);
  if (!dribbleFirst) base.AddState("Dribble", dribbleClip);

  // Arms swing outwards with -z on the left and +z on the right.
  const ClipPtr cheers[] = {
      Cheer("ShoeCheer", 1.2f, {{"Hips", AnimatedProperty::PositionY(), kHipHeight, kHipHeight + 0.3f},
                                {"Hips/ShoulderL", AnimatedProperty::RotationZ(), -6.0f, -60.0f},
                                {"Hips/ShoulderR", AnimatedProperty::RotationZ(), 6.0f, 60.0f}}),
      Cheer("ShortCheer", 1.2f, {{"Hips", AnimatedProperty::RotationY(), 0.0f, 40.0f},
                                 {"Hips/ShoulderL", AnimatedProperty::RotationZ(), -6.0f, -45.0f}}),
      Cheer("ShirtCheer", 1.2f, {{"Hips/ShoulderL", AnimatedProperty::RotationZ(), -6.0f, -160.0f},
                                 {"Hips/ShoulderR", AnimatedProperty::RotationZ(), 6.0f, 160.0f}}),
      Cheer("CapCheer", 1.2f, {{"Hips/ShoulderR", AnimatedProperty::RotationZ(), 6.0f, 150.0f},
                               {"Hips/Head", AnimatedProperty::RotationX(), 0.0f, -15.0f}}),
      Cheer("ArmbandCheer", 1.2f, {{"Hips/ShoulderL", AnimatedProperty::RotationZ(), -6.0f, -90.0f},
                                   {"Hips/ShoulderL", AnimatedProperty::RotationX(), 0.0f, -60.0f}}),
      Cheer("BallCheer", 1.2f, {{"Hips/ShoulderR", AnimatedProperty::RotationZ(), 6.0f, 170.0f},
                                {"Hips", AnimatedProperty::PositionY(), kHipHeight, kHipHeight + 0.15f}}),
  };
  // ShopScene only fades into a cheer; the way back lies here. At the end of the clip the state
  // blends to idle in 0.2 s, without a trigger from code.
  for (const ClipPtr& clip : cheers) {
    AnimatorState& cheer = base.AddState(clip->Name(), clip);
    cheer.AddTransition(idle).ExitTime(1.0f).DurationSeconds(0.2f);
  }
  return controller;
}

// What BuildShopStage needs from the finished character to wire ball, dribble and controller. The
// pointers don't own the objects.
struct Character {
  PlayerCustomization* customization = nullptr;
  Transform* hand = nullptr;
  Transform* highBall = nullptr;
  Transform* groundBall = nullptr;
};

Character BuildCharacter(const ShopSceneOptions& options) {
  Character made;
  GameObject* root = GameObject::Create("Character");
  // The half turn also mirrors the sides: FootL at local x -0.16 stands at world x 0.16.
  root->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing the camera
  Transform* r = root->GetTransform();

  // The upper body hangs from this pivot, so moving or turning it in a clip carries head, arms and
  // clothes along.
  Transform* hips = Pivot("Hips", r, {0.0f, kHipHeight, 0.0f})->GetTransform();
  GameObject* body = GameObject::Create("Body", hips);
  body->GetTransform()->SetLocalPosition({0.0f, 0.25f, 0.0f});
  auto* skin = body->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(BodyMesh());
  skin->SetSharedMaterial(Flat({0.85f, 0.62f, 0.45f}));
  // Has to follow SetSharedMesh, since the bounds are read from the mesh just given to the
  // renderer.
  skin->localBounds = skin->SharedMesh()->GetBounds();
  GameObject* shirt = Part("Shirt", hips, Primitives::Shared(PrimitiveType::Cylinder), Color::White(),
                           {0.0f, 0.3f, 0.0f}, {0.66f, 0.22f, 0.66f});
  GameObject* shorts = Part("Shorts", hips, Primitives::Shared(PrimitiveType::Cylinder), {0.2f, 0.2f, 0.25f},
                            {0.0f, -0.12f, 0.0f}, {0.64f, 0.12f, 0.64f});
  for (const float x : {-0.16f, 0.16f}) {
    Part(x < 0 ? "LegL" : "LegR", hips, Primitives::Shared(PrimitiveType::Capsule), {0.85f, 0.62f, 0.45f},
         {x, -0.45f, 0.0f}, {0.22f, 0.45f, 0.22f});
  }
  Transform* head = Part("Head", hips, Primitives::Shared(PrimitiveType::Sphere), {0.85f, 0.62f, 0.45f},
                         {0.0f, 0.95f, 0.0f}, Vector3(0.42f, 0.42f, 0.42f))->GetTransform();
  Part("EyeL", head, Primitives::Shared(PrimitiveType::Sphere), {0.1f, 0.1f, 0.1f}, {-0.18f, 0.08f, 0.42f},
       Vector3(0.14f, 0.14f, 0.14f));
  Part("EyeR", head, Primitives::Shared(PrimitiveType::Sphere), {0.1f, 0.1f, 0.1f}, {0.18f, 0.08f, 0.42f},
       Vector3(0.14f, 0.14f, 0.14f));
  // The hat point counters the head's scale, so hats keep their own size.
  Transform* hatPoint = Pivot("HatPoint", head, {0.0f, 0.45f, 0.0f})->GetTransform();
  hatPoint->SetLocalScale(Vector3(1.0f / 0.42f, 1.0f / 0.42f, 1.0f / 0.42f));

  Transform* shoulderL = Pivot("ShoulderL", hips, {-0.42f, 0.62f, 0.0f})->GetTransform();
  Transform* shoulderR = Pivot("ShoulderR", hips, {0.42f, 0.62f, 0.0f})->GetTransform();
  shoulderL->SetLocalEulerAngles({0.0f, 0.0f, -6.0f});
  shoulderR->SetLocalEulerAngles({0.0f, 0.0f, 6.0f});
  const Vector3 armScale(0.22f, 0.3f, 0.22f);
  Transform* armL = Part("ArmL", shoulderL, Primitives::Shared(PrimitiveType::Capsule), {0.85f, 0.62f, 0.45f},
                         {0.0f, -0.3f, 0.0f}, armScale)->GetTransform();
  Part("ArmR", shoulderR, Primitives::Shared(PrimitiveType::Capsule), {0.85f, 0.62f, 0.45f}, {0.0f, -0.3f, 0.0f},
       armScale);
  // A child of the scaled arm, so its size multiplies: 1.15 * 0.22 = 0.253 across, slightly wider
  // than the arm's 0.22, which keeps the band visible around it.
  GameObject* armband = Part("Armband", armL, Primitives::Shared(PrimitiveType::Cylinder), {0.9f, 0.9f, 0.9f},
                             {0.0f, 0.35f, 0.0f}, {1.15f, 0.12f, 1.15f});
  // Hangs from the shoulder pivot and not from ArmR, whose uneven scale would distort a ball
  // parented to the hand.
  made.hand = Pivot("HandR", shoulderR, {0.0f, -0.72f, 0.12f})->GetTransform();

  PlayerCustomization* customization = root->AddComponent<PlayerCustomization>();
  // The feet hang from the root and not from the hips, so the shoes stay on the floor while the
  // idle and dribble clips move the body up and down.
  for (const char* side : {"FootL", "FootR"}) {
    // The fifth character of the name, index 4, tells the side: FootL ends in L, FootR in R.
    const bool left = side[4] == 'L';
    Transform* foot = Pivot(side, r, {left ? -0.16f : 0.16f, 0.06f, 0.05f})->GetTransform();
    auto& shoes = left ? customization->leftShoes : customization->rightShoes;
    for (int k = 0; k < kShoeCount; ++k) {
      const std::string name = std::string(left ? "ShoeL_" : "ShoeR_") + std::to_string(k);
      GameObject* shoe = Part(name.c_str(), foot, Primitives::Shared(PrimitiveType::Cube), kShoeColors[k],
                              {0.0f, 0.0f, 0.04f}, {0.2f, 0.12f, 0.34f});
      // Pair 0, the default item's, is visible until a shoe item is applied.
      shoe->SetActive(k == 0);
      // Both lists are filled in the same order, so one ShoeIndex picks the matching left and
      // right shoe.
      shoes.emplace_back(shoe);
    }
  }
  // The position in this list is also the slot in activeItems and activeItemSources; inserting an
  // entry shifts the slots after it.
  customization->customizationTargets = {
      {"shorts", 0, shorts->GetTransform()},
      {"shirts", 0, shirt->GetTransform()},
      {"hats", 0, hatPoint},
      {"armbands", 0, armband->GetTransform()},
      {"shoes", 0, r},  // the shoe models switch by index; the target only routes the category
  };

  auto* animator = root->AddComponent<Animator>();
  animator->SetController(CharacterController(options.dribbleAnimation));
  if (options.blink) root->AddComponent<PlayerBlink>()->body = skin;

  // The dribble's two ball places: in the hand and on the floor in front of the character.
  made.highBall = Pivot("HighBallPosition", r, {0.5f, 0.72f, 0.25f})->GetTransform();
  // The height of 0.12 is half the ball's scale of 0.24, so the ball rests on the floor instead of
  // sinking into it.
  made.groundBall = Pivot("GroundBallPosition", r, {0.5f, 0.12f, 0.25f})->GetTransform();
  made.customization = customization;
  return made;
}

}  // namespace

void BuildShopStage(const ShopSceneOptions& options) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  // The tag lets Camera::Main find this camera, which ShopScene::Start needs to adjust the field
  // of view.
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.55f, 0.7f, 0.9f));
  camera->SetFieldOfView(60.0f);
  cameraObject->GetTransform()->SetPosition({0.0f, 1.3f, -3.6f});
  cameraObject->GetTransform()->LookAt(Vector3(0.0f, 1.05f, 0.0f));

  GameObject* sun = GameObject::Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->shadows = LightShadows::Soft;
  sun->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  Part("Floor", nullptr, Primitives::Shared(PrimitiveType::Plane), {0.75f, 0.55f, 0.35f}, Vector3::Zero(),
       Vector3(0.4f, 1.0f, 0.4f));

  // Comes before the ball, whose starting position is read from the character's floor point.
  Character character = BuildCharacter(options);

  GameObject* ballObject = Part("Ball", nullptr, Primitives::Shared(PrimitiveType::Sphere), Color::White(),
                                character.groundBall->Position(), Vector3(0.24f, 0.24f, 0.24f));
  auto* ball = ballObject->AddComponent<BallCustomization>();

  if (options.dribbler) {
    // On the animated object, so that the dribble clip's events reach it; the staging enables it.
    auto* dribble = character.customization->GetGameObject()->AddComponent<PlayerShopDribble>();
    dribble->ball = ballObject->GetTransform();
    dribble->highBallPosition = character.highBall;
    dribble->groundBallPosition = character.groundBall;
    // With slope 0 at the start and 2 at the end the curve equals time squared: after half the
    // drop time the ball has covered a quarter of the way.
    dribble->dribbleDownCurve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});  // speeds up
    // Off in the standard staging, where the ball sits in the hand; ShopScene::Awake turns it on
    // for the dribble.
    dribble->SetEnabled(false);
  }

  auto* shop = GameObject::Create("ShopScene")->AddComponent<ShopScene>();
  shop->character = character.customization;
  shop->ball = ball;
  shop->ballHandPosition = character.hand;
  shop->dribbleAnimation = options.dribbleAnimation;
}

void BuildShopScene(Scene&) { BuildShopStage({}); }

void AddShoeItems(PlayframeNamespace::ShopConfiguration& configuration) {
  using PlayframeNamespace::CustomizationItem;
  auto asShoes = [](std::shared_ptr<CustomizationItem>& item, int place) {
    // Empty places stay empty, and an item that already is a shoe keeps its own index, so running
    // this twice changes nothing more.
    if (!item || dynamic_cast<CustomizationShoes*>(item.get())) return;
    auto shoes = std::make_shared<CustomizationShoes>(item->ID(), item->Price());
    // The constructor takes just id and price, so icon and category are carried over separately;
    // without the category the item would miss its dressing target.
    shoes->m_Icon = item->m_Icon;
    shoes->m_Category = item->m_Category;
    shoes->ShoeIndex = place;
    item = std::move(shoes);
  };
  for (auto& tab : configuration.Tabs()) {
    if (tab.Category != "shoes") continue;
    asShoes(tab.DefaultItem, 0);
    // The default item holds place 0, so the listed ones start at 1: Items[0] gets 1 and Items[3]
    // gets 4, the last of the five pairs.
    for (size_t i = 0; i < tab.Items.size(); ++i) asShoes(tab.Items[i], static_cast<int>(i) + 1);
  }
}

}  // namespace Brisko

void AddShopScene(engine::Content& content) {
  auto scene = std::find_if(content.scenes.begin(), content.scenes.end(),
                            [](const engine::Content::SceneEntry& entry) { return entry.name == Brisko::kShopSceneName; });
  if (scene != content.scenes.end()) {
    // Swapping just the build function leaves the entry where it is in the list, and with it the
    // build index.
    scene->build = &Brisko::BuildShopScene;
  } else {
    content.AddScene(Brisko::kShopSceneName, &Brisko::BuildShopScene);
  }

  using PlayframeNamespace::ShopConfiguration;
  bool wrapped = false;
  for (engine::Content::AssetEntry& entry : content.assets) {
    // The type check matters as much as the name, because the wrapper below casts the untyped
    // asset to ShopConfiguration.
    if (entry.name != ShopConfiguration::ASSET_NAME || entry.type != std::type_index(typeid(ShopConfiguration))) continue;
    // The capture copies the old factory before the assignment replaces it, so the wrapper calls
    // the earlier one and not itself. The conversion runs whenever the asset is created, and a
    // factory that is empty or yields null gives null.
    entry.create = [original = entry.create]() -> std::shared_ptr<void> {
      std::shared_ptr<void> made = original ? original() : nullptr;
      if (made) Brisko::AddShoeItems(*static_cast<ShopConfiguration*>(made.get()));
      return made;
    };
    wrapped = true;
  }
  // Without the template's catalogue (a content made in another order), register it with shoes.
  if (!wrapped) {
    PlayframeNamespace::ShopCatalogue::Register(content, [](int shoeIndex, std::string id, int64_t price) {
      auto shoes = std::make_shared<Brisko::CustomizationShoes>(std::move(id), price);
      shoes->ShoeIndex = shoeIndex;
      return std::shared_ptr<PlayframeNamespace::CustomizationItem>(shoes);
    });
  }
}
