/*
 * Two players that never decode video: one stands in on desktop, the other follows a script for
 * tests. Both put their results off by posting to the main thread, so Prepare and Play return
 * before the ready state or the started event shows. Each posted step holds the raw player pointer
 * and relies on the alive_ token to be skipped once the player is destroyed.
 */
#include "services/videoplayer/VideoPlayer.h"

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/log/Logger.h"

namespace services {

namespace {

// Runs `task` in the next frame unless the owner has gone.
void Later(const std::shared_ptr<bool>& alive, std::function<void()> task) {
  std::weak_ptr<bool> weak = alive;
  engine::MainThread::Post([weak, task = std::move(task)] {
    if (weak.lock()) task();
  });
}

std::shared_ptr<engine::Texture2D> Placeholder(const char* name) {
  auto texture = std::make_shared<engine::Texture2D>(16, 16, engine::TextureFormat::RGBA32, false);
  texture->name = name;
  texture->Fill(engine::Color(0.15f, 0.15f, 0.2f, 1.0f));
  texture->Apply();
  return texture;
}

}  // namespace

DesktopVideoPlayer::DesktopVideoPlayer() : alive_(std::make_shared<bool>(true)) {}
DesktopVideoPlayer::~DesktopVideoPlayer() = default;

void DesktopVideoPlayer::Prepare() {
  if (prepared_) return;
  Later(alive_, [this] {
    if (!texture_) texture_ = Placeholder("desktop video placeholder");
    prepared_ = true;
  });
}

std::shared_ptr<engine::Texture> DesktopVideoPlayer::Texture() const { return prepared_ ? texture_ : nullptr; }

void DesktopVideoPlayer::Play() {
  if (playing_) return;
  playing_ = true;
  engine::Log::Info("video player (desktop): would play " + url_);
  Later(alive_, [this] {
    // Tested again when the step runs, so a Stop made in between drops the started event.
    if (playing_) RaiseStarted();
  });
}

void DesktopVideoPlayer::Stop() {
  playing_ = false;
  prepared_ = false;
}

FakeVideoPlayer::FakeVideoPlayer(int frames) : framesToPrepare(frames), alive_(std::make_shared<bool>(true)) {}
FakeVideoPlayer::~FakeVideoPlayer() = default;

void FakeVideoPlayer::Prepare() {
  ++prepareCalls;
  // A new number makes a countdown still pending from an earlier Prepare return at its next step.
  ++generation_;
  prepared_ = false;
  Countdown(framesToPrepare);
}

void FakeVideoPlayer::Countdown(int framesLeft) {
  int generation = generation_;
  Later(alive_, [this, framesLeft, generation] {
    if (generation != generation_) return;
    // With 3 frames the steps see 3, 2 and 1, and the last one finishes. A count of 0 or less
    // still takes one frame.
    if (framesLeft > 1) {
      Countdown(framesLeft - 1);
      return;
    }
    if (!failWith.empty()) {
      RaiseError(failWith);
      return;
    }
    if (!texture_) texture_ = Placeholder("fake video frame");
    prepared_ = true;
  });
}

void FakeVideoPlayer::Play() {
  ++playCalls;
  if (!prepared_) {
    Later(alive_, [this] { RaiseError("not prepared"); });
    return;
  }
  playing_ = true;
  int generation = generation_;
  Later(alive_, [this, generation] {
    if (generation == generation_ && playing_) RaiseStarted();
  });
}

void FakeVideoPlayer::Stop() {
  ++stopCalls;
  ++generation_;
  playing_ = false;
  prepared_ = false;
}

}  // namespace services
