/*
 * Plays haptic pulses through a replaceable output, gated by an on/off setting kept in the
 * preferences. State belongs to the current world, so apart from the name lookup these functions
 * need one to exist.
 */
#include "engine/device/Haptics.h"

#include <string>

#include "engine/core/world/World.h"

namespace engine {

namespace {
HapticsState& State() { return World::Current().Get<HapticsState>(); }
}  // namespace

std::string_view HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return "selection";
    case HapticKind::Success: return "success";
    case HapticKind::Warning: return "warning";
    case HapticKind::Failure: return "failure";
    case HapticKind::LightImpact: return "light";
    case HapticKind::MediumImpact: return "medium";
    case HapticKind::HeavyImpact: return "heavy";
    case HapticKind::Soft: return "soft";
  }
  // Reached only by a value outside the enumeration, such as a cast integer.
  return "unknown";
}

void LoggingHapticOutput::Pulse(HapticKind kind) {
  World::Current().Log().Info("haptic: " + std::string(HapticKindName(kind)));
}

void Haptics::Initialize() {
  HapticsState& s = State();
  // A missing preference counts as enabled. Repeated calls read the setting again but do not start
  // the output twice.
  s.enabled = World::Current().Prefs().GetInt(enabledKey, 1) != 0;
  if (!s.initialized) {
    s.initialized = true;
    s.output->Initialize();
  }
}

bool Haptics::IsInitialized() { return State().initialized; }
bool Haptics::Enabled() { return State().enabled; }

void Haptics::SetEnabled(bool enabled) {
  State().enabled = enabled;
  World::Current().Prefs().SetInt(enabledKey, enabled ? 1 : 0);
}

bool Haptics::Play(HapticKind kind) {
  HapticsState& s = State();
  if (!s.enabled) return false;
  s.output->Pulse(kind);
  return true;
}

void Haptics::SetOutput(std::shared_ptr<HapticOutput> output) {
  HapticsState& s = State();
  s.output = output ? std::move(output) : std::make_shared<LoggingHapticOutput>();
  // An output set before Initialize is started there; one set later has to be started here.
  if (s.initialized) s.output->Initialize();
}

RecordingHapticOutput& Haptics::Record() {
  auto recorder = std::make_shared<RecordingHapticOutput>();
  // Taken before the pointer is moved away. The state then owns the recorder, so the reference is
  // good until another output replaces it or the world ends.
  RecordingHapticOutput& ref = *recorder;
  SetOutput(std::move(recorder));
  return ref;
}

}  // namespace engine
