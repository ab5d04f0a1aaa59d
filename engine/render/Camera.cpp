/*
 * Implements cameras: their place in the render registry, their projection settings, and
 * conversion between world, viewport and screen space. Enabled cameras sit in a registry list
 * ordered by depth, and the main camera is looked up from that list and cached. Conversions pass
 * through viewport space, where the target area runs from 0 to 1 and z is the distance along the
 * camera's view axis. Setters refuse non-finite numbers with a logged error and keep the old
 * value, so the matrices are built from finite settings.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <string>

#include "engine/core/input/ScreenProjection.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
// Accepts null, so the cached pointer can be tested before anything has been found.
bool IsMainCandidate(const Camera* camera) {
  return camera && !camera->IsDestroyPending() && camera->IsActiveAndEnabled() &&
         camera->CompareTag(Camera::mainCameraTag);
}

bool Finite(float v) { return std::isfinite(v); }

void Refuse(const char* what) { World::Current().Log().Error(std::string("Camera: ") + what); }
}  // namespace

// --- main camera lookup ---

Camera* RenderRegistry::ResolveMainCamera() {
  // The cached camera stays main as long as it qualifies, even if another tagged camera with a
  // lower depth appears. Otherwise the first match in depth order wins.
  if (!IsMainCandidate(main_)) {
    main_ = nullptr;
    for (Camera* camera : cameras_) {
      if (IsMainCandidate(camera)) {
        main_ = camera;
        break;
      }
    }
  }
  UpdateScreenProjection(main_ != nullptr);
  return main_;
}

void RenderRegistry::UpdateScreenProjection(bool haveMain) {
  // Lookups are frequent, so the hook is touched only when a main camera appears or disappears.
  if (haveMain == projectionInstalled_) return;
  auto& projection = World::Current().Get<ScreenProjection>();
  if (haveMain) {
    projection.worldToScreen = [](const Vector3& world) {
      // Looks the camera up on every call instead of capturing it, so the hook follows a change of
      // main camera and holds no pointer to a destroyed one.
      const Camera* camera = Camera::Main();
      return camera ? camera->WorldToScreenPoint(world).XY() : Vector2{};
    };
  } else {
    projection.worldToScreen = nullptr;
  }
  projectionInstalled_ = haveMain;
}

Camera* Camera::Main() {
  // May be called when no world or registry exists; the answer is then null.
  World* world = World::TryCurrent();
  RenderRegistry* registry = world ? world->TryGet<RenderRegistry>() : nullptr;
  return registry ? registry->ResolveMainCamera() : nullptr;
}

int Camera::AllCamerasCount() {
  RenderRegistry* registry = World::Current().TryGet<RenderRegistry>();
  return registry ? static_cast<int>(registry->Cameras().size()) : 0;
}

Camera* Camera::AllCameras(int index) {
  RenderRegistry* registry = World::Current().TryGet<RenderRegistry>();
  if (!registry || index < 0 || index >= static_cast<int>(registry->Cameras().size())) return nullptr;
  return registry->Cameras()[static_cast<size_t>(index)];
}

void Camera::OnEnable() {
  auto& registry = World::Current().Get<RenderRegistry>();
  // Kept sorted by depth (stable), so the front end draws them in order.
  auto& list = registry.cameras_;
  if (std::find(list.begin(), list.end(), this) == list.end()) {
    // upper_bound inserts after equal depths: a new camera of depth 0 joining depths 0, 0, 1 goes
    // in third, so the one enabled later is drawn later.
    auto at = std::upper_bound(list.begin(), list.end(), depth_,
                               [](float d, const Camera* c) { return d < c->Depth(); });
    list.insert(at, this);
  }
  registry.ResolveMainCamera();
}

void Camera::OnDisable() {
  if (auto* registry = World::Current().TryGet<RenderRegistry>()) {
    RenderRegistry::Remove(registry->cameras_, this);
    // Cleared before the lookup so that it searches the list, which no longer holds this camera,
    // instead of testing the cached pointer.
    if (registry->main_ == this) registry->main_ = nullptr;
    registry->ResolveMainCamera();
  }
}

void Camera::OnDestroy() {
  if (auto* registry = World::Current().TryGet<RenderRegistry>()) {
    RenderRegistry::Remove(registry->cameras_, this);
    if (registry->main_ == this) registry->main_ = nullptr;
  }
}

void Camera::SetDepth(float depth) {
  if (!Finite(depth)) return Refuse("depth must be finite");
  depth_ = depth;
  auto* registry = World::Current().TryGet<RenderRegistry>();
  if (!registry) return;
  auto& list = registry->cameras_;
  // A camera that is not enabled is not in the list; OnEnable uses the stored depth when it joins.
  if (std::find(list.begin(), list.end(), this) == list.end()) return;
  std::stable_sort(list.begin(), list.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

Camera::~Camera() {
  // The destructor can run without a current world, so a missing one is tolerated. Removal is
  // repeated here so that the registry keeps no pointer to freed memory.
  if (World* world = World::TryCurrent()) {
    if (auto* registry = world->TryGet<RenderRegistry>()) {
      RenderRegistry::Remove(registry->cameras_, this);
      if (registry->main_ == this) registry->main_ = nullptr;
    }
  }
}

void Camera::Render() {
  auto& registry = World::Current().Get<RenderRegistry>();
  // An installed render hook takes over completely. Without one, all that happens is that a target
  // texture is cleared, and only for the two flags that ask for a colour or skybox.
  if (registry.renderCamera) {
    registry.renderCamera(*this);
    return;
  }
  if (targetTexture_ && (clearFlags_ == CameraClearFlags::SolidColor || clearFlags_ == CameraClearFlags::Skybox)) {
    targetTexture_->Clear(backgroundColor_);
  }
}

// --- projection settings ---

void Camera::SetFieldOfView(float degrees) {
  if (!Finite(degrees)) return Refuse("field of view must be finite");
  // The tangent of half the angle grows without bound towards 180 degrees and is zero at 0, where
  // the projection would divide by it.
  fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f);
}

void Camera::SetOrthographicSize(float size) {
  if (!Finite(size)) return Refuse("orthographic size must be finite");
  orthographicSize_ = size;
}

float Camera::Aspect() const {
  // An explicit aspect wins over the target's shape from then on. Otherwise it follows the pixel
  // rect, with 1 for an empty target to avoid dividing by zero.
  if (aspectSet_) return aspect_;
  const Rect pixels = PixelRect();
  return pixels.height > 0.0f && pixels.width > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
  if (!Finite(aspect) || aspect <= 0.0f) return Refuse("aspect must be a positive number");
  aspect_ = aspect;
  aspectSet_ = true;
}

void Camera::SetNearClipPlane(float distance) {
  if (!Finite(distance)) return Refuse("near clip plane must be finite");
  nearClip_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
  if (!Finite(distance)) return Refuse("far clip plane must be finite");
  farClip_ = distance;
}

void Camera::SetViewportRect(const Rect& rect) {
  if (!Finite(rect.x) || !Finite(rect.y) || !Finite(rect.width) || !Finite(rect.height)) {
    return Refuse("viewport rect must be finite");
  }
  // Clipped to the target, as a viewport outside it draws nothing.
  const float xMin = Mathf::Clamp01(rect.XMin()), yMin = Mathf::Clamp01(rect.YMin());
  // The upper bounds are clamped from the lower ones, so the size never goes negative. x -0.5 with
  // width 1 becomes 0 to 0.5; x 1.5 becomes an empty strip at 1.
  const float xMax = Mathf::Clamp(rect.XMax(), xMin, 1.0f), yMax = Mathf::Clamp(rect.YMax(), yMin, 1.0f);
  viewport_ = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Vector2 Camera::TargetSize() const {
  if (targetTexture_) return {static_cast<float>(targetTexture_->Width()), static_cast<float>(targetTexture_->Height())};
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
  const Vector2 size = TargetSize();
  return {viewport_.x * size.x, viewport_.y * size.y, viewport_.width * size.x, viewport_.height * size.y};
}

// Rounded to the nearest pixel rather than cut off: half of a 1125 pixel target is 562.5 and gives
// 563.
int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

// --- matrices ---

Matrix4x4 Camera::CameraToWorldMatrix() const {
  const Transform* t = GetTransform();
  // Uses unit scale, so scaling the camera's object does not stretch the view or alter distances.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  const Quaternion inverse = Quaternion::Inverse(t->Rotation());
  // Undoes the pose in reverse: first move the eye to the origin, then turn back. No axis is
  // flipped, so view z is positive in front of the camera.
  return Matrix4x4::Rotate(inverse) * Matrix4x4::Translate(-t->Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  // Degenerate planes would divide by zero in the projection; keep them a hair apart.
  const float zNear = nearClip_;
  const float zFar = Mathf::Abs(farClip_ - nearClip_) < 1e-6f ? nearClip_ + 1e-3f : farClip_;
  const float aspect = Aspect();
  if (orthographic_) {
    const float h = orthographicSize_ == 0.0f ? 1e-6f : orthographicSize_;
    return Matrix4x4::Ortho(-h * aspect, h * aspect, -h, h, zNear, zFar);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect, zNear, zFar);
}

// --- conversions ---

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
  const float aspect = Aspect();
  if (orthographic_) {
    const float h = orthographicSize_ == 0.0f ? 1e-6f : orthographicSize_;
    return {view.x / (h * aspect) * 0.5f + 0.5f, view.y / h * 0.5f + 0.5f, view.z};
  }
  // With a 90 degree field of view the tangent is 1; at aspect 2, view point (2, 1, 2) gives 2 / 4
  // * 0.5 + 0.5 = 0.75 across and 0.75 up.
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  // A point on the eye plane has no projection; a tiny depth keeps the result finite.
  float depth = view.z;
  if (Mathf::Abs(depth) < 1e-7f) depth = depth < 0.0f ? -1e-7f : 1e-7f;
  // The true view z is returned, not the adjusted depth, because ViewportToWorldPoint needs it as
  // the distance.
  return {view.x / (depth * tanHalf * aspect) * 0.5f + 0.5f, view.y / (depth * tanHalf) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const float d = viewport.z;
  const float aspect = Aspect();
  Vector3 view;
  if (orthographic_) {
    view = {nx * orthographicSize_ * aspect, ny * orthographicSize_, d};
  } else {
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Reverses the perspective divide: (0.75, 0.75) at distance 2, with tangent 1 and aspect 2,
    // returns to view point (2, 1, 2). At distance 0 every viewport point lands on the eye.
    view = {nx * d * tanHalf * aspect, ny * d * tanHalf, d};
  }
  return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect pixels = PixelRect();
  // The pixel rect's corner is added, so a camera with a partial viewport gives positions on the
  // whole target.
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect pixels = PixelRect();
  // A zero-sized target (minimised window) maps every point to the viewport's corner.
  const float vx = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
  const float vy = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
  return {vx, vy, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport, nearClip_));
  // Orthographic rays are parallel: the start point varies with the viewport position and the
  // direction does not.
  if (orthographic_) return Ray(onNear, GetTransform()->Forward());
  Vector3 direction = onNear - GetTransform()->Position();
  // A zero near plane puts every point at the eye; the far plane still gives the direction.
  if (direction.SqrMagnitude() < 1e-12f) direction = ViewportToWorldPoint(Vector3(viewport, 1.0f)) - GetTransform()->Position();
  return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  // The z passed in is only a placeholder; XY drops it, and the ray's start depth comes from the
  // near plane.
  return ViewportPointToRay(ScreenToViewportPoint(Vector3(screen, 0.0f)).XY());
}

}  // namespace engine
