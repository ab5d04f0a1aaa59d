/*
 * Sets up a rope-untangling round and drives it with coroutines. Awake picks the level, spaces the
 * plugs and changes the device settings; if that succeeds, Start runs SceneStart, which launches
 * two routines side by side: the score poll and the state machine. They meet in shared fields: the
 * poll writes score_ and targetScoreCurrHitCount, and the Playing state reads them every frame to
 * decide on a win. The poll in turn reads gameState_ to know when to count and when to end.
 * KnotScore supplies the score from particle positions, while PlugLinesCross gives a second, live
 * test on the plugs.
 */
#include "minigames/puzzle/NetKnots/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeSolver.h"
#include "minigames/puzzle/NetKnots/CableHandle.h"
#include "minigames/puzzle/NetKnots/KnotRules.h"
#include "minigames/puzzle/NetKnots/RopeRiders.h"
#include "minigames/puzzle/kit/LevelIndex.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::NetKnotsGame {

using namespace engine;

namespace {

// Puts the fixed step back when the shuffle's frame ends, however it ends.
struct FixedStepRestore {
  // Kept from the moment the step was read, so the old value goes back to that same world.
  World* world = nullptr;
  float step = 0;
  bool armed = false;
  // Disarms itself, so after an explicit call the destructor does nothing more.
  void Restore() {
    if (armed && world) world->TimeData().fixedDeltaTime = step;
    armed = false;
  }
  ~FixedStepRestore() { Restore(); }
};

// Finds the transform to move so that the rope and its plug travel together. Falls back to the
// plug's parent, then to the plug itself, so the result is usable without a Rope above the plug.
Transform* RopeObjectOf(CableHandle* plug) {
  if (Rope* rope = plug->GetGameObject()->GetComponentInParent<Rope>(true)) return rope->GetTransform();
  Transform* parent = plug->GetTransform()->Parent();
  return parent ? parent : plug->GetTransform();
}

}  // namespace

// Looked up on first use and cached from the first plug. CalculateScore reads every rope's indices
// against this one solver, so all ropes in play must belong to it.
RopeSolver* GameManager::Solver() {
  if (!solver_ && !handles.empty() && handles[0]->Cable()) solver_ = handles[0]->Cable()->Solver();
  return solver_;
}

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  if (Instance().Get() != this) return;
  _camera = Camera::Main();
  const float width = static_cast<float>(Screen::Width());
  swipeMinSwipeAmount = width * 0.1f;
  // Kept squared because HandlePointer compares it with squared distances. On a screen 1000 wide
  // the radius is 200 and this holds 40000, while a swipe needs 100.
  handlePickRadiusSqr = (width * 0.2f) * (width * 0.2f);

  const int active = GameMaster::GetActiveLevel();
  const int index = Basketball::Puzzle::WrapLevelIndex(active, static_cast<int>(levels.size()));
  if (index < 0) {
    Log::Error("NetKnots: no levels to play");
    return;
  }
  level = levels[static_cast<size_t>(index)];
  const int most = std::min(4, static_cast<int>(cables.size()));
  if (most < 2) {
    Log::Error("NetKnots: fewer than 2 ropes in the scene");
    return;
  }
  if (level.cableCount < 2 || level.cableCount > most) {
    const int clamped = std::clamp(level.cableCount, 2, most);
    Log::Error("NetKnots: " + std::to_string(level.cableCount) + " ropes asked for; playing " + std::to_string(clamped));
    level.cableCount = clamped;
  }
  // Ropes beyond the level's count are switched off. A missing rope or one without a plug adds no
  // entry, so handles can end up shorter than level.cableCount.
  for (size_t i = 0; i < cables.size(); ++i) {
    GameObject* cable = cables[i].Get();
    if (!cable) continue;
    if (static_cast<int>(i) >= level.cableCount) {
      cable->SetActive(false);
      continue;
    }
    cable->SetActive(true);
    if (auto* plug = cable->GetComponentInChildren<CableHandle>(true)) {
      handles.push_back(plug);
    } else {
      Log::Error("NetKnots: rope " + cable->Name() + " has no plug");
    }
  }
  if (handles.size() < 2) {
    Log::Error("NetKnots: fewer than 2 ropes with plugs; nothing to play");
    return;
  }
  // Start does nothing unless this is set, so the early returns above leave the scene idle.
  hasLevel_ = true;
  if (level.cableCount > 3) handlesXRange *= 1.25f;
  handlesPluggedYPos = wireRestZone ? wireRestZone->Position().y : 0;
  handlesUnpluggedYPos = handlesPluggedYPos + handlesUnpluggedYOffset;
  // Left-to-right order matters from here on: the row is laid out in it, stored layouts are
  // matched to plugs by it, and the first plug's rope is the reference for the knot score.
  std::stable_sort(handles.begin(), handles.end(), [](CableHandle* a, CableHandle* b) {
    return a->GetTransform()->Position().x < b->GetTransform()->Position().x;
  });

  const int n = static_cast<int>(handles.size());
  // From here the field holds the width of the whole row, not the unit spacing. With 3 plugs, a
  // unit of 1 and a centre at 0, the width is 3 and the plugs' ropes go to x = -1.5, 0 and 1.5.
  // The division by n - 1 relies on the check above for at least 2 plugs.
  handlesInitialDistance *= static_cast<float>(n);
  float x = (cablesCenter ? cablesCenter->Position().x : 0) - 0.5f * handlesInitialDistance;
  for (CableHandle* plug : handles) {
    Transform* rope = RopeObjectOf(plug);
    const Vector3 p = rope->Position();
    // Pushes a rope back in z by its distance from world x = 0: at x = 1.5 with the default 0.1
    // that is 0.15.
    rope->SetPosition({x, p.y, p.z + std::fabs(x) * handlesIndentAmount});
    x += handlesInitialDistance / static_cast<float>(n - 1);
  }

  Transform* pose = level.cableCount == 4 ? cameraPos4Cables.Get() : level.cableCount == 3 ? cameraPos3Cables.Get() : cameraPos2Cables.Get();
  if (_camera && pose) {
    _camera->GetTransform()->SetPosition(pose->Position());
    _camera->GetTransform()->SetRotation(pose->Rotation());
  }
  // Pointer rays are cut with this plane to turn a screen press into an x along the rest row.
  wireRestPlane = Plane(Vector3(0, 0, -1), wireRestZone ? wireRestZone->Position() : Vector3::Zero());

  Input::SetMultiTouchEnabled(false);
  Time::SetTargetFrameRate(60);
  oldShadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(shadowDistance);
  // Tells OnDestroy that oldShadowDistance holds a real value; after an early return above there
  // is nothing to put back.
  settingsSaved_ = true;
}

void GameManager::OnDestroy() {
  SingletonBehaviour::OnDestroy();
  if (!settingsSaved_) return;
  Input::SetMultiTouchEnabled(true);
  QualitySettings::SetShadowDistance(oldShadowDistance);
}

void GameManager::Start() {
  if (Instance().Get() != this || !hasLevel_) return;
  StartRoutine(SceneStart());
}

Routine GameManager::SceneStart() {
  if (auto* ui = Playframe::UI()) ui->FadeOut(0);
  if (!showHands) {
    if (GameObject* h = hands.Get()) h->SetActive(false);
  }
  if (showProceduralNet) {
    // Stops one short of the last plug, so 3 plugs switch on at most 2 nets.
    for (size_t k = 0; k + 1 < handles.size(); ++k) {
      if (ProceduralNet* net = handles[k]->proceduralNet.Get()) net->GetGameObject()->SetActive(true);
    }
  }
  StartRoutine(UpdateScore());
  ChangeState(State::ShufflingCables);

  // The plugs' pick points pulse until the first pick.
  MeshRenderer* first = handles[0]->handleCenter ? handles[0]->handleCenter->GetGameObject()->GetComponent<MeshRenderer>() : nullptr;
  if (first && first->SharedMaterial()) {
    // One copy is shared by all the pick points, so a single tween pulses them together and the
    // material they started with is not changed.
    auto pulse = std::make_shared<Material>(*first->SharedMaterial());
    for (CableHandle* plug : handles) {
      if (!plug->handleCenter) continue;
      if (auto* r = plug->handleCenter->GetGameObject()->GetComponent<MeshRenderer>()) r->SetMaterial(pulse);
    }
    highlight_ = Tweens::To(MaterialColorOf(first, pulse, "_Color"), Color(1, 1, 1, 0.7f), 1);
    highlight_.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
  }
  while (!GetHeldCable()) co_await NextFrame();
  // The tween loops without end, so it has to be killed here. The pick points are then only
  // hidden: HandlePointer and the payout still read their positions.
  highlight_.Kill(false);
  for (CableHandle* plug : handles) {
    if (plug->handleCenter) plug->handleCenter->GetGameObject()->SetActive(false);
  }
}

// Keeps a single state routine alive. ExecuteState calls this from within the routine being
// stopped, so its callers there return at once and no work may follow the call.
void GameManager::ChangeState(State state) {
  StopRoutine(stateRoutine_);
  stateRoutine_ = StartRoutine(ExecuteState(state));
}

Routine GameManager::ExecuteState(State state) {
  gameState_ = state;
  switch (state) {
    case State::ShufflingCables: {
      co_await WaitFrames(5);
      co_await ShuffleCables();
      // A stored layout is played as given; only random shuffles are tested for a knot.
      if (!level.cablePositions) {
        int score = CalculateScore();
        while (score < 1) {
          // The count includes the first shuffle, so at most 9 repeats follow before play starts
          // without a knot.
          if (shuffleCount_ >= MAX_SHUFFLES) {
            Log::Warning("NetKnots: no knot after " + std::to_string(shuffleCount_) + " shuffles; playing as it is");
            break;
          }
          co_await ShuffleCables();
          score = CalculateScore();
        }
      }
      if (auto* ui = Playframe::UI()) ui->FadeIn(0.25f);
      co_await BetterWaitForSeconds::Wait(0.25f);
      ChangeState(State::Playing);
      co_return;
    }
    case State::Playing:
      co_await BetterWaitForSeconds::Wait(0.5f);
      for (;;) {
        // Tested before the pointer is read, so once the win holds, a press in that frame can't
        // pick up a plug.
        if (IsWinScenario()) {
          ChangeState(State::PendingPointerReleaseForVictory);
          co_return;
        }
        HandlePointer();
        co_await NextFrame();
      }
    case State::PendingPointerReleaseForVictory:
      while (GetHeldCable()) co_await NextFrame();
      ChangeState(State::LevelCompleted);
      co_return;
    case State::LevelCompleted: {
      co_await BetterWaitForSeconds::Wait(0.5f);
      Haptics::Play(HapticKind::Success);
      auto* ui = Playframe::UI();
      if (ui) ui->PlayCelebrationParticles();
      for (CableHandle* plug : handles) {
        std::optional<Vector2> from;
        // Stays empty without a camera or pick point; the fans are still paid, 8 for each plug, so
        // 32 for four.
        if (_camera && plug->handleCenter) from = _camera->WorldToScreenPoint(plug->handleCenter->Position()).XY();
        GameMaster::IncrementFanCount(FANS_PER_CABLE, from, 1, 30);
      }
      co_await BetterWaitForSeconds::Wait(1.35f);
      // Fetched again because the UI may have changed during the wait.
      if ((ui = Playframe::UI())) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
      co_return;
    }
  }
}

// Lets go of each plug at the x it has now, so no plug is still held after a shuffle or a stored
// layout.
void GameManager::ReleaseAll() {
  for (CableHandle* plug : handles) plug->PointerReleased(plug->GetTransform()->Position().x);
}

Routine GameManager::ShuffleCables() {
  gameState_ = State::ShufflingCables;
  ++shuffleCount_;
  if (level.cablePositions) {
    level.cablePositions->ApplyTo(handles);
    ReleaseAll();
    gameState_ = State::Playing;
    co_return;
  }
  Vector3 centre = Vector3::Zero();
  for (CableHandle* plug : handles) centre = centre + plug->GetTransform()->Position();
  centre = centre / static_cast<float>(handles.size());
  // The sign is kept in the field, so a repeat shuffle has an even chance of turning the same way
  // or the other.
  if (Random::Value() < 0.5f) cablesShuffleSpeed = -cablesShuffleSpeed;
  // Lives in the coroutine frame, so the old step also returns if the routine is destroyed halfway
  // through the shuffle.
  FixedStepRestore restore{&World::Current(), Time::FixedDeltaTime(), true};
  Time::SetFixedDeltaTime(SHUFFLE_STEP);
  const size_t n = handles.size();
  // More ropes get fewer turns: 100, 70 and 45 steps by default for two, three and four.
  const int steps = n == 2 ? cablesShuffleAmount2Cables : n == 3 ? cablesShuffleAmount3Cables : cablesShuffleAmount4Cables;
  for (int s = 0; s < steps; ++s) {
    const float angle = cablesShuffleSpeed * Time::DeltaTime();
    for (CableHandle* plug : handles) plug->GetTransform()->RotateAround(centre, Vector3::Up(), angle);
    co_await WaitPhysicsStep();
  }
  co_await BetterWaitForSeconds::Wait(0.5f);
  // Restored before the release, so the plugs settle at the normal step. The wait at the end gives
  // the ropes time to come to rest before the caller scores them.
  restore.Restore();
  ReleaseAll();
  gameState_ = State::Playing;
  co_await BetterWaitForSeconds::Wait(0.75f);
}

Routine GameManager::UpdateScore() {
  co_await BetterWaitForSeconds::Wait(0.5f);
  for (;;) {
    // Ends the poll for good once the win is found, which freezes score_ at its last value.
    if (gameState_ == State::PendingPointerReleaseForVictory || gameState_ == State::LevelCompleted) co_return;
    score_ = CalculateScore();
    // Counts only quiet moments in play: score 0 and no plug in hand. With the default target of 4
    // and a poll every 0.25 s, a win needs about a second of them, not necessarily in a row.
    if (score_ == 0 && gameState_ == State::Playing && !GetHeldCable()) ++targetScoreCurrHitCount;
    co_await BetterWaitForSeconds::Wait(0.25f);
  }
}

bool GameManager::IsWinScenario() const {
  // score_ can be up to a poll old, so the held plug and the plug lines are checked afresh here.
  return targetScoreCurrHitCount >= targetScoreMinimumHitCount && score_ == 0 && !GetHeldCable() && !AnyCablesIntersect();
}

CableHandle* GameManager::GetHeldCable() const {
  for (CableHandle* plug : handles) {
    if (plug->IsHeld) return plug;
  }
  return nullptr;
}

bool GameManager::AnyCablesIntersect() const {
  for (size_t i = 0; i < handles.size(); ++i) {
    for (size_t j = i + 1; j < handles.size(); ++j) {
      if (CablesIntersect(*handles[i], *handles[j])) return true;
    }
  }
  return false;
}

bool GameManager::CablesIntersect(const CableHandle& c1, const CableHandle& c2) {
  // A plug without a start point can't be tested and counts as not crossing.
  if (!c1.cableStartPos || !c2.cableStartPos) return false;
  return PlugLinesCross(c1.GetTransform()->Position(), c1.cableStartPos->Position(), c2.GetTransform()->Position(),
                        c2.cableStartPos->Position());
}

int GameManager::CalculateScore() {
  if (heldScore) return *heldScore;
  RopeSolver* solver = Solver();
  if (!solver) return 0;
  ropeIndices_.clear();
  for (CableHandle* plug : handles) {
    Rope* rope = plug->Cable();
    // A plug without a rope still gets an empty entry, so positions in the list match handles and
    // the rope count KnotScore multiplies by stays the same.
    ropeIndices_.push_back(rope ? rope->SolverIndices() : std::span<const int>());
  }
  return KnotScore(solver->Positions(), ropeIndices_, knotMaxDistance);
}

void GameManager::HandlePointer() {
  const float now = Time::TimeSinceStart();
  CableHandle* held = GetHeldCable();
  if (Input::GetMouseButtonDown(0)) {
    pointerPressPos = Input::MousePosition();
    pointerDownTime = now;
    swipeInput = false;
    // A quarter of the squared radius is half the radius: 100 instead of 200 on a screen 1000
    // wide. With a plug in hand, more of the screen then means "put it down here" rather than
    // "swap".
    const float reach = held ? handlePickRadiusSqr / 4 : handlePickRadiusSqr;
    CableHandle* candidate = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (CableHandle* plug : handles) {
      if (!_camera || !plug->handleCenter) continue;
      const Vector2 screen = _camera->WorldToScreenPoint(plug->handleCenter->Position()).XY();
      const float d = (screen - pointerPressPos).SqrMagnitude();
      if (d <= reach && d < best) {
        best = d;
        candidate = plug;
      }
    }
    // Pressing near another plug swaps: the held one is let go where it is and the other is taken.
    if (held && candidate && candidate != held) {
      held->PointerReleased(held->GetTransform()->Position().x);
      candidate->PointerPressed();
      Haptics::Play(HapticKind::LightImpact);
    } else if (held) {
      // Covers a press on the held plug itself or away from the others. The plug goes to the
      // pressed point on the rest plane, limited to the row's range; if the ray misses the plane
      // it keeps its own x.
      float x = held->GetTransform()->Position().x;
      float enter = 0;
      if (_camera) {
        const Ray ray = _camera->ScreenPointToRay(pointerPressPos);
        if (wireRestPlane.Raycast(ray, enter)) x = std::clamp(ray.GetPoint(enter).x, -handlesXRange, handlesXRange);
      }
      held->PointerReleased(x);
      Haptics::Play(HapticKind::LightImpact);
    } else if (candidate) {
      candidate->PointerPressed();
      Haptics::Play(HapticKind::LightImpact);
    }
    // Read again because the press may have changed which plug is held.
    held = GetHeldCable();
  }
  if (Input::GetMouseButtonUp(0)) {
    // Infinity makes the hold time below negative without end, so no hold is seen until the next
    // press.
    pointerDownTime = std::numeric_limits<float>::infinity();
    // After a tap swipeInput is false and the plug stays in hand until the next press; after a
    // drag or long hold, lifting the finger lets it go.
    if (swipeInput && held) held->PointerReleased(held->GetTransform()->Position().x);
  } else if (Input::GetMouseButton(0)) {
    // A press becomes a drag by lasting 0.5 s (the default) or by moving sideways a tenth of the
    // screen width; vertical movement doesn't count. The flag then stays set until the next press.
    if (now - pointerDownTime >= swipeInputHoldTime) {
      swipeInput = true;
    } else if (std::fabs(Input::MousePosition().x - pointerPressPos.x) >= swipeMinSwipeAmount) {
      swipeInput = true;
    }
  }
}

}  // namespace Brisko::NetKnotsGame
