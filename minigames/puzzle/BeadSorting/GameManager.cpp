/*
 * Runs a level from setup to win. Awake() saves and replaces global input, physics and shadow
 * settings, which OnDestroy() puts back. Start() leads to SetUp(), which picks the level, prepares
 * one scene variant and its zones, spawns the beads, wires the colour picker to the tube and
 * starts the win poll. The beads table, keyed by rigid body, leads from physics events back to
 * beads: zones call FindBead() from their triggers. A colour's index is the shared key of
 * level.colors, colorZones and the beads.
 */
#include "minigames/puzzle/BeadSorting/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "minigames/puzzle/BeadSorting/ColorPicker.h"
#include "minigames/puzzle/BeadSorting/TubeController.h"
#include "minigames/puzzle/kit/LevelIndex.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::BeadSortingGame {

using namespace engine;

namespace {
constexpr const char* kScene = "BeadSortingScene";
}

// Bright colours are darkened and the rest lightened, by the same amount per channel: (0.9, 0.8,
// 0.2) sums to 1.9, so a tint of 0.1 gives (0.8, 0.7, 0.1). A sum of exactly 1.5 is lightened, and
// alpha is kept.
Color GameManager::Tint(const Color& color, float tintAmount) {
  const float shift = color.r + color.g + color.b > 1.5f ? -tintAmount : tintAmount;
  return {color.r + shift, color.g + shift, color.b + shift, color.a};
}

int GameManager::GetNumberOfBeadsOfColor(const std::vector<int>& allColorIndices, int colorIndex) {
  return static_cast<int>(std::count(allColorIndices.begin(), allColorIndices.end(), colorIndex));
}

int GameManager::VariantFor(int colourCount) { return colourCount == 2 ? 0 : colourCount == 3 ? 1 : 2; }

float GameManager::FittedFieldOfView(const Camera& camera, const Vector3& bowlPosition, float bowlHalfWidth, float padding) {
  const Transform* t = camera.GetTransform();
  const Vector3 p = bowlPosition + t->Right() * (bowlHalfWidth + padding);
  const Vector3 towards = (p - t->Position()).Normalized();
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  const float cosine = std::clamp(Vector3::Dot(t->Forward(), towards), -1.0f, 1.0f);
  const float a = std::acos(cosine);
  // The angle to the padded bowl edge is the half angle needed across the width; dividing its
  // tangent by the aspect turns it into the vertical half angle. With 30 degrees and an aspect of
  // 0.5, 0.577 / 0.5 = 1.155, so about 98 degrees in full.
  const float needed = 2.0f * std::atan(std::tan(a) / camera.Aspect()) * Mathf::Rad2Deg;
  // The view is only ever widened: a camera that already shows enough keeps its own angle.
  return std::max(camera.FieldOfView(), needed);
}

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // Only the registered instance may go on; a second one would save the already replaced settings
  // as the old ones.
  if (!IsMine()) return;
  camera_ = Ref<Camera>(Camera::Main());
  oldMultiTouch_ = Input::MultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
  Time::SetTargetFrameRate(60);
  oldGravity = Physics::Gravity();
  Physics::SetGravity(gravity);
  oldShadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(shadowDistance);
  beads.reserve(200);
  settingsTaken_ = true;
}

void GameManager::OnDestroy() {
  // Ownership is read before the base call, so the answer can't depend on what that call does to
  // the instance.
  const bool mine = IsMine();
  SingletonBehaviour::OnDestroy();
  // settingsTaken_ is set at the end of Awake(), so the old values are written back only if they
  // were really saved.
  if (!mine || !settingsTaken_) return;
  Input::SetMultiTouchEnabled(oldMultiTouch_);
  Physics::SetGravity(oldGravity);
  QualitySettings::SetShadowDistance(oldShadowDistance);
}

void GameManager::Start() {
  if (!IsMine()) return;
  SetUp();
}

void GameManager::SetUp() {
  const int index = Basketball::Puzzle::WrapLevelIndex(GameMaster::GetActiveLevel(), static_cast<int>(levels.size()));
  if (index < 0) {
    Log::Error(std::string(kScene) + ": no levels; nothing is set up");
    return;
  }
  // This is a copy, so the resizing below leaves the entry in levels as it was.
  level = levels[static_cast<size_t>(index)];
  const std::string name = std::string(kScene) + " level " + std::to_string(index + 1);
  const int colours = static_cast<int>(level.colors.size());
  if (colours == 0) {
    Log::Error(name + ": no colours; nothing spawns");
    return;
  }
  if (static_cast<int>(level.beads.size()) < colours || static_cast<int>(level.spawnZones.size()) < colours) {
    Log::Error(name + ": bead or spawn-zone list shorter than the colours; missing counts read 0, zones the middle");
  }
  // All variants go off first, so that only the chosen one is active afterwards.
  for (auto& variant : colorfulElements) {
    if (GameObject* root = variant.root.Get()) root->SetActive(false);
  }
  const int variantIndex = VariantFor(colours);
  // One colour, or four and more, need the third variant; with just two in the list, a five-colour
  // level stops here.
  if (variantIndex >= static_cast<int>(colorfulElements.size())) {
    Log::Error(name + ": no scene variant for " + std::to_string(colours) + " colours");
    return;
  }
  ColorfulElements& variant = colorfulElements[static_cast<size_t>(variantIndex)];
  if (GameObject* root = variant.root.Get()) root->SetActive(true);
  if (static_cast<int>(variant.colors.size()) < colours) {
    Log::Error(name + ": the variant has zones for " + std::to_string(variant.colors.size()) + " colours; the rest are dropped");
    level.colors.resize(variant.colors.size());
  }
  // Both lists are brought to the length of the colours, so later loops can index them freely. A
  // missing bead entry gets count 0, which makes its zone complete from the start, and a missing
  // spawn zone gets -1, the middle.
  level.beads.resize(level.colors.size());
  level.spawnZones.resize(level.colors.size(), -1);

  colorZones.clear();
  for (size_t i = 0; i < level.colors.size(); ++i) {
    ColorfulElements::Renderers& entry = variant.colors[i];
    // An empty Ref is pushed too, which keeps the position in colorZones equal to the colour
    // index.
    colorZones.push_back(entry.colorZone);
    if (ColorZone* zone = entry.colorZone.Get()) zone->Initialize(level.colors[i], static_cast<int>(i), level.beads[i].count);
    for (auto& renderer : entry.renderers) {
      if (Renderer* r = renderer.Get()) {
        if (auto material = r->GetMaterial()) material->SetColor(ShaderColorProperty, level.colors[i]);
      }
    }
  }
  // Spawning reads colorZones for the start positions, so it has to follow the loop above.
  SpawnBeads();

  if (auto picker = ColorPicker::Instance()) {
    Ref<GameManager> self(this);
    // The callback is set before Initialize(), which selects the middle colour at once; set later,
    // the tube would miss that first colour.
    picker->OnActiveColorChanged = [self](int colour) {
      if (self) self->OnActiveColorChanged(colour);
    };
    picker->Initialize(level.colors);
  }
  if (GameObject* wall = perimeterCollider.Get()) Destroy(wall, 1);

  if (Camera* camera = camera_.Get(); camera && bowl) {
    const Bounds bounds = bowl->WorldBounds();
    camera->SetFieldOfView(
        FittedFieldOfView(*camera, bowl->GetTransform()->Position(), bounds.extents.x, cameraHorizontalPadding));
  }
  StartRoutine(CheckGameOver());
}

Vector3 GameManager::SpawnInCircle() const {
  const Vector3 s = beadsSpawnPoint ? beadsSpawnPoint->Position() : Vector3::Zero();
  const Vector2 u = Random::InsideUnitCircle();
  return s + Vector3(u.x * beadSpawnRadius, beadSpawnHeight, u.y * beadSpawnRadius);
}

void GameManager::SpawnBeads() {
  const Vector3 s = beadsSpawnPoint ? beadsSpawnPoint->Position() : Vector3::Zero();
  const float r = beadSpawnRadius, h = beadSpawnHeight;
  for (size_t i = 0; i < level.colors.size(); ++i) {
    const LevelData::BeadHolder& holder = level.beads[i];
    if (holder.count <= 0 || !holder.bead) continue;
    int zoneIndex = level.spawnZones[i];
    // Any negative index means the middle, so only indexes past the end or on an empty zone are
    // reported and replaced.
    if (zoneIndex >= static_cast<int>(colorZones.size()) || (zoneIndex >= 0 && !colorZones[static_cast<size_t>(zoneIndex)])) {
      Log::Error(std::string(kScene) + ": spawn zone " + std::to_string(zoneIndex) + " is outside the variant; the middle is used");
      zoneIndex = -1;
    }
    for (int k = 0; k < holder.count; ++k) {
      Vector3 at;
      if (zoneIndex < 0) {
        at = SpawnInCircle();
      } else {
        const Vector3 direction = colorZones[static_cast<size_t>(zoneIndex)]->GetRandomSpawnPosInside();
        // The direction has no height, so beads land in a ring and start at half the spawn height:
        // with r = 2 and h = 1, between 0.62 and 2 from the centre and 0.5 above it.
        at = s + Vector3(0, h, 0) + direction * Random::Range(0.31f * r, r);
        at.y -= 0.5f * h;
      }
      GameObject* object = Instantiate(holder.bead, at, Random::RotationUniform());
      if (!object) continue;
      Bead* bead = object->GetComponent<Bead>();
      if (!bead || !bead->Rigidbody()) continue;
      bead->Initialize(static_cast<int>(i));
      // FindBead() looks beads up by this body, so a bead left out of the table would be treated
      // as a stray.
      beads[bead->Rigidbody()] = Ref<Bead>(bead);
    }
  }
}

void GameManager::OnActiveColorChanged(int colorIndex) {
  ActiveColorIndex = colorIndex;
  if (colorIndex < 0 || colorIndex >= static_cast<int>(level.colors.size())) return;
  if (auto tube = TubeController::Instance()) tube->OnActiveColorChanged(level.colors[static_cast<size_t>(colorIndex)]);
}

void GameManager::RespawnBead(Bead* bead) {
  Rigidbody* body = bead ? bead->Rigidbody() : nullptr;
  if (!body) return;
  body->SetPosition(SpawnInCircle());
  // Both velocities are cleared so that the bead drops from rest instead of carrying on with its
  // old motion.
  body->SetVelocity(Vector3::Zero());
  body->SetAngularVelocity(Vector3::Zero());
}

Bead* GameManager::FindBead(Collider& collider) {
  Rigidbody* body = collider.AttachedRigidbody();
  // The tag is read from the body's object when there is one, so a collider on a child of the bead
  // still leads to the bead.
  GameObject* object = body ? body->GetGameObject() : collider.GetGameObject();
  if (!object->CompareTag(BEAD_TAG)) return nullptr;
  auto it = body ? beads.find(body) : beads.end();
  // A tagged collider without a body, a body not in the table and a bead that no longer exists all
  // end here.
  if (it == beads.end() || !it->second) {
    if (!warnedStray_) Log::Warning(std::string(kScene) + ": a \"Respawn\" body \"" + object->Name() + "\" is no bead; ignored");
    warnedStray_ = true;
    return nullptr;
  }
  return it->second.Get();
}

Routine GameManager::CheckGameOver() {
  for (;;) {
    bool positive = true;
    for (auto& zone : colorZones) {
      // An empty Ref or a zone with a total of 0 never holds up the win.
      if (zone && zone->MatchingBeadCount() < zone->totalBeadCount) positive = false;
    }
    if (positive && ++positiveSamples_ >= POSITIVE_SAMPLES_TO_WIN) break;
    co_await BetterWaitForSeconds::Wait(POLL_PERIOD);
  }
  won_ = true;
  // Tube, zones and picker are shut down before the celebration, so play can't go on behind the
  // menu.
  if (auto tube = TubeController::Instance()) tube->SetEnabled(false);
  for (auto& zone : colorZones) {
    if (!zone) continue;
    zone->SetEnabled(false);
    zone->HidePercentage();
  }
  if (auto picker = ColorPicker::Instance()) picker->Hide();
  auto* ui = Playframe::UI();
  if (ui) ui->PlayCelebrationParticles();
  Haptics::Play(HapticKind::Success);
  co_await BetterWaitForSeconds::Wait(1.0f);
  // The UI is fetched again because the pointer from before the one-second wait may no longer be
  // valid.
  if ((ui = Playframe::UI())) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

}  // namespace Brisko::BeadSortingGame
