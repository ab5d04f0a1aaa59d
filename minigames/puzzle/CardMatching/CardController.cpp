/*
 * Collects the level's cards, runs their preview and turns taps into card selections. Start counts
 * the cards before it starts the preview, and the end of the preview lets the GameManager accept
 * taps. A tap on a card goes out as the EventManager's onCardSelected, and a found pair comes back
 * to OnItemsMatched, which raises onLevelCompleted when no pair is left.
 */
#include "minigames/puzzle/CardMatching/CardController.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "minigames/puzzle/CardMatching/EventManager.h"
#include "minigames/puzzle/CardMatching/GameManager.h"
#include "minigames/puzzle/CardMatching/InputManager.h"
#include "minigames/puzzle/kit/CameraRay.h"
#include "minigames/puzzle/kit/FirstInstance.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::CardMatching {

using namespace engine;

Ref<CardController> CardController::instance() { return Puzzle::FirstInstance<CardController>::Get(); }

void CardController::Awake() { Puzzle::FirstInstance<CardController>::Claim(this); }

void CardController::BindInput() {
  if (auto input = InputManager::Instance()) {
    // Assigned rather than added, so binding in both OnEnable and Start leaves one handler.
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &CardController::OnPointDown);
  }
}

void CardController::OnEnable() { BindInput(); }

void CardController::OnDisable() {
  if (auto input = InputManager::Instance()) input->OnPointerDownEvent = {};
}

void CardController::Start() {
  // A relay created after this controller is bound here.
  BindInput();
  if (!InputManager::Instance()) Log::Error("CardMatching: no InputManager; the game takes no taps");
  InitLevel();
  if (_cards.empty()) {
    // Nothing to preview or wait for: taps stay refused.
    Log::Error("CardMatchingGame: the active level has no cards");
    return;
  }
  StartRoutine(PlayInitialCardAnimsRoutine());
}

void CardController::InitLevel() {
  _cards.clear();
  for (Card* card : FindObjectsOfType<Card>()) _cards.emplace_back(card);
  // Integer division drops an odd card: 12 cards give 6 pairs, 5 give 2.
  itemCount = static_cast<int>(_cards.size()) / 2;
}

void CardController::PlayInitialCardAnims() { StartRoutine(PlayInitialCardAnimsRoutine()); }

Routine CardController::PlayInitialCardAnimsRoutine() {
  co_await BetterWaitForSeconds::Wait(PREVIEW_DELAY);
  // The previews all start in this one loop and wait equally long, so the wait below need watch
  // the last card alone. An emptied list or a lost last card also ends that wait.
  for (const Ref<Card>& card : _cards) {
    if (card) card->PlayInitialCardAnim();
  }
  // The wait reads the list through `this`: with a handle captured by value in the awaited
  // temporary, this compiler's coroutine code released the handle twice (caught by the sanitizer).
  co_await WaitUntil([this] { return _cards.empty() || !_cards.back() || _cards.back()->isInitialAnimEnd(); });
  if (auto manager = GameManager::instance()) manager->canPlay = true;
}

void CardController::OnPointDown(PointerEventData&) {
  auto manager = GameManager::instance();
  if (!manager || !manager->canPlay) return;
  RaycastHit hit;
  if (!Puzzle::CastFromMainCamera(Input::MousePosition(), TAP_RAY, LayerMask::DefaultRaycastLayers, hit) || !hit.collider) {
    return;
  }
  GameObject* tapped = hit.collider->GetGameObject();
  // The scene builder puts tag, collider and Card on one object, so the struck collider's own
  // object is enough and no parent is searched.
  if (!tapped->CompareTag(CARD_TAG)) return;
  Card* card = tapped->GetComponent<Card>();
  if (!card) return;
  _selectedItem = Ref<Card>(card);
  // Sent even for a card already turned up; GameManager::OnCardSelected drops that one.
  EventManager::Instance()->onCardSelected.Invoke(card);
  Haptics::Play(HapticKind::LightImpact);
}

void CardController::OnItemsMatched() {
  --itemCount;
  if (itemCount <= 0) EventManager::Instance()->onLevelCompleted.Invoke();
}

}  // namespace Basketball::CardMatching
