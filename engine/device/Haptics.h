#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/world/Subsystem.h"

namespace engine {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Soft };

std::string_view HapticKindName(HapticKind kind);

// Where pulses go: the phone's vibrator, the desktop log, or a test's record.
class HapticOutput {
 public:
  virtual ~HapticOutput() = default;
  virtual void Initialize() {}
  virtual void Pulse(HapticKind kind) = 0;
};

// Desktop: each pulse is an info line "haptic: <kind>".
class LoggingHapticOutput : public HapticOutput {
 public:
  void Pulse(HapticKind kind) override;
};

// Tests: keeps every pulse in order.
class RecordingHapticOutput : public HapticOutput {
 public:
  void Initialize() override { ++initializeCount; }
  void Pulse(HapticKind kind) override { pulses.push_back(kind); }

  std::vector<HapticKind> pulses;
  int initializeCount = 0;
};

// Haptic feedback. The switch is the player's setting: it starts on, is kept in the preferences
// ("HapticsEnabled", 1 or 0) and read back by Initialize. A pulse while it is off is dropped.
//   Haptics::Play(HapticKind::MediumImpact);
struct Haptics {
  static constexpr const char* enabledKey = "HapticsEnabled";

  static void Initialize();
  static bool IsInitialized();
  static bool Enabled();
  static void SetEnabled(bool enabled);
  // True when the pulse was passed to the output.
  static bool Play(HapticKind kind);

  // The default output logs. Null restores it.
  static void SetOutput(std::shared_ptr<HapticOutput> output);
  // Installs and returns a fresh recorder (for tests).
  static RecordingHapticOutput& Record();
};

// The world's haptics state behind Haptics.
struct HapticsState : Service {
  bool initialized = false;
  bool enabled = true;
  std::shared_ptr<HapticOutput> output = std::make_shared<LoggingHapticOutput>();
};

}  // namespace engine
