/*
 * Builds the scene in code from a SortItLayout and registers it by name. The levels are all built
 * at once, each under its own inactive root, and LevelManager then switches one on. The tags and
 * colliders set here are what GameManager's rays read, so they must change together with its
 * rules. The two manager objects are also created inactive and switched on at the end, levels
 * first, after their fields are filled.
 */
#include "minigames/puzzle/SortIt/SortItScene.h"

#include <memory>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/puzzle/SortIt/BallInfo.h"
#include "minigames/puzzle/SortIt/BallPlaceHolder.h"
#include "minigames/puzzle/SortIt/GameManager.h"
#include "minigames/puzzle/SortIt/InputManager.h"
#include "minigames/puzzle/SortIt/LevelManager.h"
#include "minigames/puzzle/SortIt/TagControl.h"
#include "minigames/puzzle/kit/PuzzleColour.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Basketball::SortIt {

using namespace engine;
using Base::Flat;
using Base::Visual;

namespace {

Puzzle::PuzzleColour Palette(BallType type) {
  switch (type) {
    case BallType::Blue: return Puzzle::PuzzleColour::Blue;
    case BallType::Green: return Puzzle::PuzzleColour::Green;
    case BallType::Pink: return Puzzle::PuzzleColour::Pink;
    case BallType::Purple: return Puzzle::PuzzleColour::Purple;
    case BallType::Red: return Puzzle::PuzzleColour::Red;
    case BallType::Yellow: return Puzzle::PuzzleColour::Yellow;
    case BallType::Orange: return Puzzle::PuzzleColour::Orange;
  }
  // Reached only by a value outside the enumerators above.
  return Puzzle::PuzzleColour::Red;
}

// One set shared by all levels. `balls` is indexed by BallType's integer value, so the seven
// colours must keep the values 0 to 6.
struct Materials {
  std::shared_ptr<Material> balls[7];
  std::shared_ptr<Material> board = Flat(Color(0.55f, 0.36f, 0.2f, 1));
  std::shared_ptr<Material> blocker = Flat(Color(0.4f, 0.26f, 0.14f, 1));
  Materials() {
    for (int i = 0; i < 7; ++i) balls[i] = Flat(Puzzle::PaletteColour(Palette(static_cast<BallType>(i))));
  }
};

// A tagged wall at the end of a row: a side ray from the end ball meets it first and reads that
// side as closed.
void Blocker(const std::string& name, Transform* parent, const Vector3& centre, const SortItLayout& layout,
             const Materials& materials) {
  GameObject* blocker = Visual(name, parent, Primitives::Box(layout.blockerSize), materials.blocker);
  blocker->GetTransform()->SetLocalPosition(centre);
  blocker->SetTag(TagControl::wallHolder);
  blocker->AddComponent<BoxCollider>()->SetSize(layout.blockerSize);
}

// Returns the slots in the order GameManager counts them and the root that LevelManager switches
// on. Balls become children of their slots, which is how a slot finds its ball.
LevelStruct BuildLevel(const SortItLayout& layout, int index, const Materials& materials) {
  LevelStruct level;
  GameObject* root = GameObject::Create("Level " + std::to_string(index + 1), nullptr, false);
  level.BallHolderObject = Ref<GameObject>(root);
  const SortItLevel& data = layout.levels[static_cast<size_t>(index)];
  auto sphere = Primitives::Sphere(layout.ballRadius);
  // Stops at the shorter of the two lists: a row without a height in shelfY is not built, and
  // SlotCentre is never asked for one.
  for (size_t s = 0; s < data.shelves.size() && s < layout.shelfY.size(); ++s) {
    const std::string& row = data.shelves[s];
    const int count = static_cast<int>(row.size());
    GameObject* shelfObject = GameObject::Create("Shelf " + std::to_string(s + 1), root->GetTransform());
    ShelveInfo shelf;
    const Vector3 first = layout.SlotCentre(static_cast<int>(s), 0, count);
    const Vector3 last = layout.SlotCentre(static_cast<int>(s), count - 1, count);
    // From blocker centre to blocker centre. Three slots span -0.55 to 0.55, so the board is 1.1 +
    // 0.8 = 1.9 wide.
    const float width = last.x - first.x + 2 * layout.blockerBeyond;
    GameObject* board = Visual("Board", shelfObject->GetTransform(), Primitives::Box({width, layout.boardSize.y, layout.boardSize.z}),
                               materials.board);
    // The board's top touches the balls' lowest point: on the shelf at y 1.5 its centre is 1.5 -
    // 0.22 - 0.03 = 1.25 and its top 1.28.
    board->GetTransform()->SetLocalPosition({0, first.y - layout.ballRadius - 0.5f * layout.boardSize.y, layout.shelfZ});
    Blocker("Blocker L", shelfObject->GetTransform(), first - Vector3(layout.blockerBeyond, 0, 0), layout, materials);
    Blocker("Blocker R", shelfObject->GetTransform(), last + Vector3(layout.blockerBeyond, 0, 0), layout, materials);
    for (int k = 0; k < count; ++k) {
      const std::string id = std::to_string(s + 1) + "-" + std::to_string(k + 1);
      GameObject* slotObject = GameObject::Create("Slot " + id, shelfObject->GetTransform());
      slotObject->GetTransform()->SetLocalPosition(layout.SlotCentre(static_cast<int>(s), k, count));
      slotObject->SetTag(TagControl::placeHolder);
      slotObject->AddComponent<BoxCollider>()->SetSize(layout.slotBox);
      BallType colour;
      // ColourOf leaves colour unset when it returns false, so it is read inside this branch only.
      if (SortItLayout::ColourOf(row[static_cast<size_t>(k)], colour)) {
        GameObject* ball = Visual("Ball " + id, slotObject->GetTransform(), sphere, materials.balls[static_cast<int>(colour)]);
        ball->SetTag(TagControl::ball);
        ball->AddComponent<SphereCollider>()->SetRadius(layout.ballRadius);
        // Kinematic, so gravity and contacts do not move the ball; the drag and the tweens do.
        ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
        ball->AddComponent<BallInfo>()->ballColor = colour;
      }
      // After its ball, so that the slot's first look finds it.
      shelf.Slots.emplace_back(slotObject->AddComponent<BallPlaceHolder>());
    }
    level.BallHolder.push_back(std::move(shelf));
  }
  return level;
}

}  // namespace

void BuildSortItScene(Scene&, const SortItLayout& layout) {
  const Materials materials;

  Puzzle::AddCameraAndLight(layout.cameraPosition, layout.cameraPosition + Vector3(0, 0, 1), layout.fieldOfView,
                            Color(0.93f, 0.9f, 0.84f, 1));

  GameObject* backdrop = Visual("Backdrop", nullptr, Primitives::Quad(20), Flat(Color(0.96f, 0.93f, 0.86f, 1)));
  backdrop->GetTransform()->SetPosition({0, 0, layout.backdropZ});

  // The relay first: the game manager's enable binds to it.
  Transform* canvas = Puzzle::AddTouchRelay<InputManager>();

  // Inactive until its list is filled: its Awake picks a level from _levelStruct and would find it
  // empty.
  auto* levels = GameObject::Create("LevelManager", nullptr, false)->AddComponent<LevelManager>();
  std::vector<Ref<GameObject>> levelObjects;
  for (int i = 0; i < static_cast<int>(layout.levels.size()); ++i) {
    levels->_levelStruct.push_back(BuildLevel(layout, i, materials));
    levelObjects.push_back(levels->_levelStruct.back().BallHolderObject);
  }

  // The hand: a flat marker sliding down from the screen's centre in a loop.
  GameObject* hand = GameObject::Create("Tutorial", canvas);
  RectTransform& handRect = RectTransform::Of(*hand);
  handRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  handRect.SetSizeDelta({140, 140});
  auto* handImage = hand->AddComponent<Image>();
  // Lets presses through to the balls under the marker.
  handImage->SetRaycastTarget(false);
  handImage->SetColor(Puzzle::PaletteColour(Puzzle::PuzzleColour::Yellow));
  RectTransform* rect = &handRect;
  // With the default layout the marker slides 300 down in 1.2 s, then jumps back and repeats
  // without end. The lambdas keep a raw pointer to the rect, so the tween must not outlive the
  // hand.
  Tween::To<Vector2>([rect] { return rect->AnchoredPosition(); }, [rect](const Vector2& p) { rect->SetAnchoredPosition(p); },
                     Vector2(0, -layout.handSlide), layout.handPeriod)
      .SetFrom(Vector2(0, 0))
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Restart)
      .SetTarget(hand);

  GameObject* managerObject = GameObject::Create("GameManager", nullptr, false);
  auto* manager = managerObject->AddComponent<GameManager>();
  manager->_levels = std::move(levelObjects);
  manager->tutorial = Ref<GameObject>(hand);

  // Levels first, so the pick is made before GameManager's Start copies it.
  levels->GetGameObject()->SetActive(true);
  managerObject->SetActive(true);
}

}  // namespace Basketball::SortIt

void AddSortItScene(engine::Content& content) { AddSortItScene(content, Basketball::SortIt::SortItLayout{}); }

void AddSortItScene(engine::Content& content, const Basketball::SortIt::SortItLayout& layout) {
  // Captures the layout by value, since the builder runs at scene load, when the caller's layout
  // may be gone; the overload above passes a temporary.
  content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::SortIt, Basketball::SortIt::SCENE_NAME), [layout](engine::Scene& scene) { Basketball::SortIt::BuildSortItScene(scene, layout); });
}
