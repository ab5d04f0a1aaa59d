/*
 * Looks up the current world's dispatcher on each call, so tasks go to whichever world is current
 * then.
 */
#include "engine/core/dispatch/MainThread.h"

#include "engine/core/world/World.h"

namespace engine {

MainThreadDispatcher& MainThread::Dispatcher() { return World::Current().Dispatcher(); }
void MainThread::Post(std::function<void()> task) { World::Current().Dispatcher().Post(std::move(task)); }

}  // namespace engine
