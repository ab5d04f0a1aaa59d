/*
 * Builds the mini-game's scene in code from a CardMatchingLayout: camera, light, table, tap relay,
 * managers and one root object per level with its cards. The pictures and shared materials are
 * made first, since the cards take them as they are built. Level roots are created inactive and
 * listed in the LevelManager, which is itself switched on only when that list is complete. The
 * functions at the end register the builder with the content, which runs it with the scene to
 * fill.
 */
#include "minigames/puzzle/CardMatching/CardMatchingScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "minigames/puzzle/CardMatching/Card.h"
#include "minigames/puzzle/CardMatching/CardController.h"
#include "minigames/puzzle/CardMatching/EventManager.h"
#include "minigames/puzzle/CardMatching/GameManager.h"
#include "minigames/puzzle/CardMatching/InputManager.h"
#include "minigames/puzzle/CardMatching/Level.h"
#include "minigames/puzzle/CardMatching/LevelManager.h"
#include "minigames/puzzle/kit/SceneParts.h"
#include "shell/kit/SceneParts.h"
#include "shell/registry/GameType.h"

namespace Basketball::CardMatching {

using namespace engine;
using Base::Flat;
using Base::Visual;

namespace {

// A face picture: the type's colour with its count of white bars across the middle.
std::shared_ptr<Texture2D> FaceTexture(CardTypes type, int size) {
  auto texture = std::make_shared<Texture2D>(size, size);
  texture->name = "CardFace" + std::to_string(static_cast<int>(type) + 1);
  texture->Fill(CardMatchingLayout::FaceColour(type));
  const int bars = CardMatchingLayout::FaceBars(type);
  // Bars and the gaps around them share the width as 2 * bars + 1 equal slots. With size 64, one
  // bar gets a slot of 21 pixels and four bars get 64 / 9 = 7.
  const int slot = size / (2 * bars + 1);
  for (int b = 0; b < bars; ++b) {
    // Bars take the odd slots, so a coloured gap lies on both sides of each. Four bars of 7 pixels
    // start at x 7, 21, 35 and 49, and the last ends before 56.
    const int x0 = slot * (2 * b + 1);
    for (int x = x0; x < x0 + slot; ++x) {
      // The bars cover the middle half of the height: y 16 to 47 for size 64.
      for (int y = size / 4; y < size - size / 4; ++y) texture->SetPixel(x, y, Color::White());
    }
  }
  texture->Apply();
  return texture;
}

struct Materials {
  std::shared_ptr<Material> table, back;
  // Indexed by the value of CardTypes, so a fifth type needs a larger array and a higher loop
  // bound below.
  std::shared_ptr<Texture2D> faces[4];
  explicit Materials(const CardMatchingLayout& layout)
      : table(Flat(layout.tableColour)), back(Flat(layout.backColour)) {
    for (int i = 0; i < 4; ++i) faces[i] = FaceTexture(static_cast<CardTypes>(i), layout.faceTextureSize);
  }
};

void BuildCard(const CardMatchingLayout& layout, Transform* parent, const std::string& name, const Vector3& position,
               CardTypes type, const Materials& materials) {
  // The card's own x runs along the table's z once it is turned (…, 90, …) about y.
  const Vector3 size{layout.cardSize.z, layout.cardSize.y, layout.cardSize.x};
  GameObject* card = Visual(name, parent, Primitives::Box(size), materials.back);
  // Position and rotation must be set before Card::Awake runs, because it records them as the pose
  // the card returns to.
  card->GetTransform()->SetPosition(position);
  card->GetTransform()->SetEulerAngles(layout.cardDownEuler);
  card->SetTag(CardController::CARD_TAG);
  // The tap ray needs a collider to hit; GameManager::SetMatchedItems disables it once the pair is
  // matched.
  card->AddComponent<BoxCollider>()->SetSize(size);
  // Kinematic, so gravity and collisions leave the card where the tweens put it.
  card->AddComponent<Rigidbody>()->SetIsKinematic(true);

  // The face is the card's +y side: down while the card lies face down.
  auto faceMaterial = std::make_shared<Material>("Lit");
  faceMaterial->SetColor("_BaseColor", Color::White());
  GameObject* face = Visual("Face", card->GetTransform(), Primitives::Quad(1), faceMaterial);
  // The extra 0.002 keeps the quad off the box's surface, where the two would flicker through each
  // other. Face down at cardY 0.05, the face lies at 0.05 - 0.022 = 0.028, still above the table
  // top at 0.
  face->GetTransform()->SetLocalPosition({0, size.y / 2 + 0.002f, 0});
  face->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  // Laid flat by the turn about x, the quad has its own y along the card's z, hence size.z in
  // second place. Sizes 1.0 and 0.7 give a face of 0.9 by 0.63, with a rim of the card showing
  // around it.
  face->GetTransform()->SetLocalScale({size.x * 0.9f, size.z * 0.9f, 1});

  auto* component = card->AddComponent<Card>();
  component->cardType = type;
  // Card::Awake hands this texture to the face material, so sprite and cardFace must both be
  // filled before the level is activated.
  component->sprite = materials.faces[static_cast<int>(type)];
  component->cardFace = Ref<MeshRenderer>(face->GetComponent<MeshRenderer>());
}

void BuildLevelManager(const CardMatchingLayout& layout, const Materials& materials) {
  GameObject* managerObject = GameObject::Create("LevelManager", nullptr, false);
  auto* levels = managerObject->AddComponent<LevelManager>();
  levels->_shadowDistance = layout.shadowDistance;
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    // Inactive while it is filled, so the cards do not wake before BuildCard has set their pose
    // and fields.
    GameObject* root = GameObject::Create("Level " + std::to_string(i + 1), nullptr, false);
    const auto& rows = layout.levels[i].rows;
    // The longest row sets the grid width, and shorter rows keep to its left columns. With rows
    // "AB" and "A", the lone card stands under the first A at x -0.45, not in the middle.
    size_t columns = 0;
    for (const std::string& row : rows) columns = std::max(columns, row.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        CardTypes type;
        // Any other character leaves an empty place: it makes no card but still counts towards the
        // row's width.
        if (!CardMatchingLayout::TypeOf(rows[r][c], type)) continue;
        const Vector3 at = layout.CardPosition(static_cast<int>(r), static_cast<int>(rows.size()), static_cast<int>(c),
                                               static_cast<int>(columns));
        BuildCard(layout, root->GetTransform(), "Card " + std::to_string(r + 1) + "." + std::to_string(c + 1), at, type,
                  materials);
      }
    }
    // Appended in layout order, so entry i of the list is the object named "Level i + 1".
    levels->levels.emplace_back(root->AddComponent<Level>());
  }
  // Switched on once the list is filled: its creation step checks the level number against it.
  managerObject->SetActive(true);
}

}  // namespace

void BuildCardMatchingScene(Scene&, const CardMatchingLayout& layout, BuildOrder order) {
  // Made once and shared by all levels; a card keeps its picture through a shared pointer, so the
  // textures outlive this local.
  const Materials materials(layout);

  Puzzle::AddCameraAndLight(layout.cameraPosition, {0, 0, 0}, layout.fieldOfView, Color(0.12f, 0.14f, 0.2f, 1),
                            {60, -30, 0});
  // Straight down with the screen's up along +z: set by angles, as a look-at has no up to keep.
  if (Camera* camera = Camera::Main()) camera->GetTransform()->SetEulerAngles(layout.cameraEuler);

  GameObject* table = Visual("Table", nullptr, Primitives::Box(layout.tableSize), materials.table);
  // Lowered by half its thickness, which puts the top at y 0, the height the cards' y is measured
  // from.
  table->GetTransform()->SetPosition({0, -layout.tableSize.y / 2, 0});

  Puzzle::AddTouchRelay<InputManager>();

  GameObject* managerObject = GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<GameManager>();
  GameObject* centre = GameObject::Create("CenterPoint");
  centre->GetTransform()->SetPosition(layout.centerPoint);
  // GameManager flies matched pairs to this point and derives the score's screen position from it.
  manager->centerPoint = Ref<Transform>(centre->GetTransform());
  GameObject* confetti = GameObject::Create("StarConfetti", centre->GetTransform());
  auto* particles = confetti->AddComponent<ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.looping = false;
  particles->main.duration = 0.5f;
  particles->main.startLifetime = 0.8f;
  particles->main.startSpeed = 2.5f;
  particles->main.startSize = 0.08f;
  particles->main.startColor = Color(1.0f, 0.85f, 0.2f, 1);
  // With no steady rate, the single burst of 24 at time 0 is the whole effect;
  // GameManager::PairMet plays it for each pair.
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {{0.0f, 24}};
  manager->starConfetti = Ref<ParticleSystem>(particles);

  if (order == BuildOrder::CardControllerFirst) {
    GameObject::Create("CardController")->AddComponent<CardController>();
    BuildLevelManager(layout, materials);
  } else {
    BuildLevelManager(layout, materials);
    GameObject::Create("CardController")->AddComponent<CardController>();
  }
  // The name matters: EventManager::Instance() searches for it, and would make a second object if
  // this one were called something else.
  GameObject::Create(EventManager::OBJECT_NAME)->AddComponent<EventManager>();
}

}  // namespace Basketball::CardMatching

void AddCardMatchingScene(engine::Content& content) {
  AddCardMatchingScene(content, Basketball::CardMatching::CardMatchingLayout{});
}

void AddCardMatchingScene(engine::Content& content, const Basketball::CardMatching::CardMatchingLayout& layout,
                          Basketball::CardMatching::BuildOrder order) {
  // The lambda copies layout and order, because the caller's layout may be gone when the scene is
  // built; the overload above passes a temporary.
  content.AddScene(
      Basketball::Puzzle::RegistrySceneName(Brisko::GameType::CardMatching, Basketball::CardMatching::SCENE_NAME),
      [layout, order](engine::Scene& scene) { Basketball::CardMatching::BuildCardMatchingScene(scene, layout, order); });
}
