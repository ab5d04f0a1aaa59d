/*
 * Renders the main camera into a temporary target, reads the pixels back, encodes them as PNG and
 * writes the file. The overload without arguments picks a free name and hands it to the one that
 * takes a path. Each failure is logged where it is found, so a caller needs only the result.
 */
#include "template/scene/ScreenshotCapture.h"

#include <memory>

#include "engine/core/app/Application.h"
#include "engine/core/log/Logger.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace {

// Puts the camera's target and the active render target back, and returns the temporary target,
// however the capture ends.
struct TargetRestore {
  engine::Camera* camera;
  std::shared_ptr<engine::RenderTexture> cameraTarget;
  std::shared_ptr<engine::RenderTexture> active;
  std::shared_ptr<engine::RenderTexture> temporary;
  // The temporary target is released last, when neither the camera nor the active slot is set to
  // it through this capture.
  ~TargetRestore() {
    camera->SetTargetTexture(cameraTarget);
    engine::RenderTexture::SetActive(active);
    // Null until GetTemporary has returned, because the struct is filled before the target is
    // requested.
    if (temporary) engine::RenderTexture::ReleaseTemporary(temporary);
  }
};

}  // namespace

bool ScreenshotCapture::Capture(const std::string& path) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::Log::Error("ScreenshotCapture: no main camera");
    return false;
  }
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  if (width <= 0 || height <= 0) {
    engine::Log::Error("ScreenshotCapture: the screen has no size");
    return false;
  }
  std::vector<uint8_t> png;
  {
    // The old targets must be read here, before the lines below replace them.
    TargetRestore restore{camera, camera->TargetTexture(), engine::RenderTexture::Active(), nullptr};
    restore.temporary = engine::RenderTexture::GetTemporary(width, height, 24);
    camera->SetTargetTexture(restore.temporary);
    camera->Render();
    // ReadPixels takes no source, so the rendered target has to be the active one first.
    engine::RenderTexture::SetActive(restore.temporary);
    engine::Texture2D image(width, height, engine::TextureFormat::RGB24, false);
    if (!image.ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0)) {
      engine::Log::Error("ScreenshotCapture: could not read the rendered pixels");
      return false;
    }
    png = image.EncodeToPNG();
  }
  // The block above has ended, so the targets are already restored before the file is written.
  if (png.empty()) {
    engine::Log::Error("ScreenshotCapture: could not encode the image");
    return false;
  }
  if (!engine::FileSystem::WriteBytes(path, png)) {
    engine::Log::Error("ScreenshotCapture: could not write '" + path + "'");
    return false;
  }
  return true;
}

std::string ScreenshotCapture::Capture() {
  const std::string& folder = engine::Application::PersistentDataPath();
  if (folder.empty()) {
    engine::Log::Error("ScreenshotCapture: the app has no data folder");
    return "";
  }
  // With "Screenshot 1.png" and "Screenshot 2.png" present, n stops at 3. A failed write gives ""
  // and does not try the next number.
  for (int n = 1;; ++n) {
    std::string path = folder + "/Screenshot " + std::to_string(n) + ".png";
    if (engine::FileSystem::Exists(path)) continue;
    return Capture(path) ? path : "";
  }
}
