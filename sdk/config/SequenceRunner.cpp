/*
 * Starts and stops routines on one object that DontDestroyOnLoad keeps through scene changes. The
 * handle returned by Begin is what End takes.
 */
#include "sdk/config/SequenceRunner.h"

#include "engine/core/scene/SceneManager.h"

namespace zorvat {

void SequenceRunner::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
}

engine::RoutineHandle SequenceRunner::Begin(engine::Routine sequence) { return StartRoutine(std::move(sequence)); }

void SequenceRunner::End(engine::RoutineHandle handle) { StopRoutine(handle); }

}  // namespace zorvat
