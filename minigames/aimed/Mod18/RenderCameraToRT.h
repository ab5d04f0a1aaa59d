#pragma once
#include <memory>
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace engine

namespace Brisko::BasketballMod18 {

// Shows a camera's picture on a surface: at the start it makes a texture of `resolution`, has the
// camera draw into it and puts it on the target's own material. Destroyed, it releases the texture
// and takes it off the camera and the material, so nothing outlives the scene.
class RenderCameraToRT : public engine::Component {
 public:
  struct Size {
    int x = 0;
    int y = 0;
  };

  engine::Ref<engine::Camera> _camera;
  Size resolution;
  engine::Ref<engine::Renderer> target;
  std::string targetMaterialProp = "_MainTex";
  std::shared_ptr<engine::RenderTexture> rt;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Brisko::BasketballMod18
