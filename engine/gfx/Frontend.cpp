/*
 * Runs a frame of the desktop front end: window events go into the world, the cameras are drawn,
 * the UI is laid over them and the result is presented. The UI draws with the scene renderer's GPU
 * cache, so both share the same uploaded assets. The window has to be opened before the scene
 * renderer is made, because that constructor already makes GL calls.
 */
#include "engine/gfx/Frontend.h"

#include <thread>

#include "engine/core/world/World.h"
#include "engine/device/Screen.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/UiRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Frontend::Frontend() : pacer_(clock_, [](FramePacer::Duration rest) { std::this_thread::sleep_for(rest); }) {}

std::unique_ptr<Frontend> Frontend::Open(const WindowOptions& options, std::string& error) {
  auto window = Window::Open(options, error);
  if (!window) return nullptr;
  std::unique_ptr<Frontend> f(new Frontend());
  f->window_ = std::move(window);
  f->scene_ = std::make_unique<SceneRenderer>();
  f->ui_ = std::make_unique<UiRenderer>();
  return f;
}

Frontend::~Frontend() {
  // GL objects go before their context.
  ui_.reset();
  scene_.reset();
  window_.reset();
}

bool Frontend::PollEvents(World& world) {
  bool open = window_->PollEvents(world);
  Screen::SetResolution(window_->Width(), window_->Height());
  // Cameras can be drawn on demand (a camera-to-texture view asks mid-frame).
  auto& registry = world.Get<RenderRegistry>();
  // Installed once, while the slot is empty. The lambda keeps raw pointers to the renderer and
  // window, so it may only be called while this Frontend lives; the window size is read at each
  // call, so a resize needs no new callback.
  if (!registry.renderCamera) {
    SceneRenderer* scene = scene_.get();
    Window* window = window_.get();
    registry.renderCamera = [scene, window](Camera& camera) { scene->DrawCamera(camera, window->Width(), window->Height()); };
  }
  return open;
}

void Frontend::Draw(World& world) {
  const int w = window_->Width(), h = window_->Height();
  if (w <= 0 || h <= 0) return;  // minimised: nothing to draw into
  scene_->DrawCameras(world, w, h);
  ui_->Draw(world, scene_->Cache(), w, h);
  if (keepFrames_ && !window_->IsOffscreen()) ReadFramebuffer(w, h, kept_);
  window_->Present();
}

Bitmap Frontend::Capture() const {
  if (!window_->IsOffscreen()) return kept_;
  // Offscreen the swap leaves the picture in place (the surface has one buffer).
  return ReadFramebuffer(window_->Width(), window_->Height());
}

void Frontend::PaceFrame(World& world) {
  if (window_->IsOffscreen()) return;
  pacer_.EndFrame(world.TimeData().targetFrameRate);
}

bool Frontend::SaveScreenshot(const std::string& path) const { return WritePng(path, Capture()); }

}  // namespace engine
