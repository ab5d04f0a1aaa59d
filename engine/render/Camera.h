#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world. Screen points are pixels of the camera's target (the screen, or its render
// texture) with the origin bottom-left; z is the distance along the camera's forward, in metres.
// Viewport points are the same in [0, 1] over the camera's viewport rect.
//   Camera* cam = Camera::Main();
//   Vector3 p = cam->WorldToScreenPoint(ball->Position());   // (px, py, depth)
//   Ray ray = cam->ScreenPointToRay(touch.position);
class Camera : public Component {
 public:
  static constexpr std::string_view mainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
  // Cached, and looked up again after a scene change or when the cached camera goes away.
  static Camera* Main();
  // Every enabled camera on an active object, ordered by depth (lower draws first).
  static int AllCamerasCount();
  static Camera* AllCameras(int index);

  // --- projection ---
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Vertical field of view in degrees, kept in [1e-5, 179]; a non-finite value is refused (logged).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  // Half the vertical extent in metres when orthographic; non-finite refused, negative allowed (flips).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  // Width over height. Follows the pixel rect unless set; a zero-height target gives 1.
  float Aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspectSet_ = false; }
  float NearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float distance);
  float FarClipPlane() const { return farClip_; }
  void SetFarClipPlane(float distance);

  // --- where it draws ---
  // Normalised rect of the target, (0, 0, 1, 1) by default.
  const Rect& ViewportRect() const { return viewport_; }
  void SetViewportRect(const Rect& rect);
  // The viewport in target pixels.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  // Size of what it draws into: its render texture, or the screen.
  Vector2 TargetSize() const;
  // Null draws to the screen. Shared: the texture lives while a camera or a material holds it.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  // --- drawing options, read by the front end ---
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
  // Draw order between cameras: lower first, so a higher one draws on top.
  float Depth() const { return depth_; }
  void SetDepth(float depth);

  // --- matrices ---
  // World to a left-handed view space (+z in front of the camera), ignoring scale.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 CameraToWorldMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  // --- conversions ---
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // position.z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point, unit direction. z of the input is ignored.
  Ray ScreenPointToRay(const Vector2& screen) const;
  Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(screen.XY()); }
  Ray ViewportPointToRay(const Vector2& viewport) const;
  Ray ViewportPointToRay(const Vector3& viewport) const { return ViewportPointToRay(viewport.XY()); }

  // Draws once now, into the target texture (or the screen), through the front end's seam
  // (RenderRegistry::renderCamera). A headless world clears the target to the background colour.
  void Render();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~Camera() override;

 private:
  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float aspect_ = 1.0f;
  bool aspectSet_ = false;
  float nearClip_ = 0.3f;
  float farClip_ = 1000.0f;
  Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture_;
  int cullingMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
  float depth_ = 0.0f;
};

}  // namespace engine
