#pragma once
#include "engine/core/routine/Routine.h"
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

// A persistent host for timed sequences that belong to no component of their own (ad back-off).
class SequenceRunner : public AutoSingletonMono<SequenceRunner> {
 public:
  void Awake() override;
  // Runs the sequence at once up to its first wait, then once per frame.
  engine::RoutineHandle Begin(engine::Routine sequence);
  void End(engine::RoutineHandle handle);
};

}  // namespace zorvat
