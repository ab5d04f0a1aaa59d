#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Routine.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "minigames/action/kit/Needle.h"
#include "minigames/action/kit/NeedleBar.h"
#include "minigames/action/kit/SavedSettings.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/ExtensionFunctions.h"

namespace Brisko::Action {

// The needle scenes' controller, written once. The scene's timeline and clip events call its named
// methods "ShowPowerBar", "HidePowerBar", "FinishLevel" and "SetFakeBallActive"; one tap while the
// bar shows stops the needle and fixes the result. Each scene says how it finishes:
//   class TapDunkController : public NeedleController<TapDunkController, ::SingletonBehaviour<TapDunkController>> {
//    public: engine::Routine FinishSequence(bool success);
//   };
// Base is engine::Component or a singleton base whose Awake and OnDestroy this calls first.
template <class Derived, class Base>
class NeedleController : public Base {
 public:
  static constexpr float FADE_SECONDS = 0.25f;
  static constexpr float PULSE_SECONDS = 0.15f;
  static constexpr float PULSE_SCALE = 1.6f;

  bool isCPIScene = true;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Collider> playerRagdollCollider;
  engine::Ref<engine::Transform> playerVirtualCam;
  // Takes the built bar's group, animator and stick, the swing speed and the winning deviation.
  void UsePowerBar(const NeedleBarParts& bar, float speed, float successAngle) {
    powerBar = bar.group;
    powerBarAnimator = bar.animator;
    powerBarStick = bar.stick;
    powerBarSpeed = speed;
    powerBarSuccessAngle = successAngle;
  }

  engine::Ref<engine::CanvasGroup> powerBar;
  engine::Ref<engine::Animator> powerBarAnimator;
  engine::Ref<engine::RectTransform> powerBarStick;
  float powerBarSpeed = 1;
  float powerBarSuccessAngle = 20;
  engine::Color powerBarSuccessColor{0, 1, 0, 1};
  engine::Color powerBarFailColor{1, 0, 0, 1};
  bool powerBarSuccess = false;
  bool powerBarActive = false;
  float shadowDistance = 30;
  float prevShadowDistance = 0;
  engine::ShadowProjection prevShadowProjection = engine::ShadowProjection::StableFit;

  // True once FinishLevel ran; the result it latched.
  bool Finishing() const { return finishing_; }
  bool FinishedSuccess() const { return finishedSuccess_; }

  void Awake() override {
    Base::Awake();
    this->RegisterMethod("ShowPowerBar", std::function<void()>([this] { ShowPowerBar(); }));
    this->RegisterMethod("HidePowerBar", std::function<void()>([this] { HidePowerBar(); }));
    this->RegisterMethod("FinishLevel", std::function<void()>([this] { FinishLevel(); }));
    this->RegisterMethod("SetFakeBallActive", std::function<void(int)>([this](int active) { SetFakeBallActive(active); }));
    if (isCPIScene) engine::Tweens::SetCapacity(2000, 50);
    prevShadowDistance = engine::QualitySettings::ShadowDistance();
    prevShadowProjection = engine::QualitySettings::GetShadowProjection();
    settings_.SetShadowDistance(shadowDistance);
    settings_.SetShadowProjection(engine::ShadowProjection::CloseFit);
    if (isCPIScene) {
      engine::QualitySettings::SetAntiAliasing(8);
      engine::QualitySettings::SetShadowCascades(4);
    } else if (engine::Animator* needle = Needle()) {
      needle->SetSpeed(powerBarSpeed);
    }
  }

  void Start() override {
    if (!isCPIScene) return;
    if (auto* ui = ::Playframe::UI()) {
      ui->ShowTopUICanvas(false);
      hidTopBar_ = true;
    }
  }

  // Nothing else shows the top bar again before the next shop visit, so the one that hid it does.
  void OnDestroy() override {
    settings_.Restore();
    if (hidTopBar_) {
      // Not while the whole game is being torn down: then the top bar goes too.
      auto* ui = ::Playframe::UI();
      if (ui && !ui->IsDestroyPending() && !ui->GetGameObject()->IsDestroyPending()) ui->ShowTopUICanvas(true);
      hidTopBar_ = false;
    }
    Base::OnDestroy();
  }

  // The tap: anywhere on the screen (no UI test), only while the bar is shown and the needle swings.
  void Update() override {
    if (!powerBarActive || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Animator* needle = Needle();
    if (!needle || !needle->Enabled()) return;
    needle->SetEnabled(false);
    powerBarSuccess = NeedleDeviation(needle->GetTransform()->LocalEulerAngles().z) <= powerBarSuccessAngle;
    Pulse(powerBarSuccess ? powerBarSuccessColor : powerBarFailColor, true);
    if (powerBarSuccess) {
      engine::Haptics::Play(engine::HapticKind::Success);
    } else {
      SwitchColliderOff();
      engine::Haptics::Play(engine::HapticKind::Failure);
    }
  }

  void ShowPowerBar() {
    if (powerBarActive) return;
    powerBarActive = true;
    engine::CanvasGroup* group = Group();
    if (!group) return;
    group->GetGameObject()->SetActive(true);
    fade_ = engine::Tweens::To(engine::AlphaOf(group), 1.0f, FADE_SECONDS).SetUnscaled();
  }

  void HidePowerBar() {
    if (!powerBarActive) return;
    powerBarActive = false;
    engine::Animator* needle = Needle();
    if (needle && needle->Enabled()) {
      // No tap came: a failure.
      needle->SetEnabled(false);
      Pulse(powerBarFailColor, false);
      SwitchColliderOff();
      engine::Haptics::Play(engine::HapticKind::Failure);
    }
    engine::CanvasGroup* group = Group();
    if (!group) return;
    fade_.Kill(false);
    engine::Ref<engine::CanvasGroup> target(group);
    fade_ = engine::Tweens::To(engine::AlphaOf(group), 0.0f, FADE_SECONDS).SetUnscaled().OnComplete([target] {
      if (engine::CanvasGroup* g = target.Get()) g->GetGameObject()->SetActive(false);
    });
  }

  // Runs the scene's finish once, on the result as it stands now: a later tap or call changes nothing.
  void FinishLevel() {
    if (finishing_) return;
    finishing_ = true;
    finishedSuccess_ = powerBarSuccess;
    this->StartRoutine(static_cast<Derived*>(this)->FinishSequence(finishedSuccess_));
  }

  void SetFakeBallActive(int) {}

 protected:
  void ReportMissing(const char* what) {
    if (reported_.find(std::string(what) + ";") != std::string::npos) return;
    reported_ += std::string(what) + ";";
    engine::Log::Error(std::string(this->GetGameObject()->Name()) + ": the needle controller has no " + what);
  }

 private:
  engine::Animator* Needle() {
    if (!powerBarAnimator) ReportMissing("powerBarAnimator");
    return powerBarAnimator.Get();
  }
  engine::CanvasGroup* Group() {
    if (!powerBar) ReportMissing("powerBar");
    return powerBar.Get();
  }
  void SwitchColliderOff() {
    if (engine::Collider* collider = playerRagdollCollider.Get()) {
      collider->SetEnabled(false);
    } else {
      ReportMissing("playerRagdollCollider");
    }
  }

  // The stick swells and flashes twice; a tap's pulse hides the bar when it ends.
  void Pulse(const engine::Color& color, bool hideAtEnd) {
    engine::RectTransform* stick = powerBarStick.Get();
    if (!stick) {
      ReportMissing("powerBarStick");
      if (hideAtEnd) HidePowerBar();
      return;
    }
    engine::Tween scale = engine::Tweens::Scale(stick->GetTransform(), PULSE_SCALE, PULSE_SECONDS).SetLoops(2, engine::LoopType::Yoyo).SetUnscaled();
    if (hideAtEnd) {
      engine::Ref<Derived> self(static_cast<Derived*>(this));
      scale.OnComplete([self] {
        if (Derived* controller = self.Get()) controller->HidePowerBar();
      });
    }
    if (auto* image = stick->GetGameObject()->template GetComponent<engine::Image>()) {
      ExtensionFunctions::DOColor(image, color, PULSE_SECONDS).SetLoops(2, engine::LoopType::Yoyo).SetUnscaled();
    }
  }

  SavedSettings settings_;
  engine::Tween fade_;
  bool hidTopBar_ = false;
  bool finishing_ = false;
  bool finishedSuccess_ = false;
  std::string reported_;
};

}  // namespace Brisko::Action
