#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace services {

// Plays one video into a texture. Events come on the main thread, in a later frame than the call
// that caused them.
//   player->SetUrl("file://" + path); player->Prepare();
//   ... once player->IsPrepared(): image->texture = player->Texture(); player->Play();
class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;

  void SetUrl(std::string url) { url_ = std::move(url); }
  const std::string& Url() const { return url_; }

  virtual void Prepare() = 0;
  virtual bool IsPrepared() const = 0;
  // The frame the player draws into; null until prepared.
  virtual std::shared_ptr<engine::Texture> Texture() const = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

  std::function<void()> onStarted;
  std::function<void(const std::string& message)> onError;

 protected:
  void RaiseStarted() {
    if (onStarted) onStarted();
  }
  void RaiseError(const std::string& message) {
    if (onError) onError(message);
  }

  std::string url_;
};

// The desktop has no video decoder: preparing gives a flat placeholder frame in the next frame,
// and Play raises the started event in the frame after it.
class DesktopVideoPlayer : public VideoPlayer {
 public:
  DesktopVideoPlayer();
  ~DesktopVideoPlayer() override;

  void Prepare() override;
  bool IsPrepared() const override { return prepared_; }
  std::shared_ptr<engine::Texture> Texture() const override;
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }

 private:
  std::shared_ptr<bool> alive_;
  std::shared_ptr<engine::Texture2D> texture_;
  bool prepared_ = false;
  bool playing_ = false;
};

// Scripted: Prepare finishes after `framesToPrepare` frames (or never, when `failWith` is set,
// which raises the error event at that frame instead); Play raises started in the next frame.
class FakeVideoPlayer : public VideoPlayer {
 public:
  explicit FakeVideoPlayer(int framesToPrepare = 2);
  ~FakeVideoPlayer() override;

  void Prepare() override;
  bool IsPrepared() const override { return prepared_; }
  std::shared_ptr<engine::Texture> Texture() const override { return prepared_ ? texture_ : nullptr; }
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }

  int framesToPrepare;
  // Non-empty: preparing fails with this message.
  std::string failWith;
  int prepareCalls = 0;
  int playCalls = 0;
  int stopCalls = 0;

 private:
  void Countdown(int framesLeft);

  std::shared_ptr<bool> alive_;
  std::shared_ptr<engine::Texture2D> texture_;
  bool prepared_ = false;
  bool playing_ = false;
  // Bumped by Stop and Prepare so an earlier countdown cannot finish a later preparation.
  int generation_ = 0;
};

}  // namespace services
