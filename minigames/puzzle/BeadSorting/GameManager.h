#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/render/Material.h"
#include "minigames/puzzle/BeadSorting/Bead.h"
#include "minigames/puzzle/BeadSorting/ColorZone.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Brisko::BeadSortingGame {

template <class T>
using SingletonBehaviour = Basketball::Base::SingletonBehaviour<T>;

// The level: colours, zones, beads and camera at the start; the bead table; the chosen colour;
// beads put back from the ground; and the win poll. There is no way to lose.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* BEAD_TAG = "Respawn";
  static constexpr uint32_t ShaderColorProperty = engine::Material::PropertyToID("_Color");
  static constexpr float POLL_PERIOD = 0.1f;
  static constexpr int POSITIVE_SAMPLES_TO_WIN = 3;

  struct LevelData {
    struct BeadHolder {
      engine::PrefabRef bead;
      int count = 0;
    };
    std::vector<engine::Color> colors;
    std::vector<BeadHolder> beads;
    std::vector<int> spawnZones;
  };
  struct ColorfulElements {
    struct Renderers {
      engine::Ref<ColorZone> colorZone;
      std::vector<engine::Ref<engine::Renderer>> renderers;
    };
    engine::Ref<engine::GameObject> root;
    std::vector<Renderers> colors;
  };

  std::vector<LevelData> levels;
  std::vector<ColorfulElements> colorfulElements;
  float beadSpawnRadius = 1;
  float beadSpawnHeight = 1;
  engine::Vector3 gravity{0, -3, 0};
  float shadowDistance = 5;
  float cameraHorizontalPadding = 0.45f;
  engine::Ref<engine::Transform> beadsSpawnPoint;
  engine::Ref<engine::GameObject> perimeterCollider;
  engine::Ref<engine::Renderer> bowl;

  int ActiveColorIndex = 0;
  LevelData level;
  std::unordered_map<engine::Rigidbody*, engine::Ref<Bead>> beads;
  std::vector<engine::Ref<ColorZone>> colorZones;
  engine::Vector3 oldGravity;
  float oldShadowDistance = 0;

  engine::Camera* GetCamera() const { return camera_.Get(); }

  void OnActiveColorChanged(int colorIndex);
  void RespawnBead(Bead* bead);
  static engine::Color Tint(const engine::Color& color, float tintAmount);
  static int GetNumberOfBeadsOfColor(const std::vector<int>& allColorIndices, int colorIndex);
  // The variant that serves a level of that many colours: 0 for 2, 1 for 3, 2 otherwise.
  static int VariantFor(int colourCount);
  // The vertical field of view that shows the bowl plus the margin across the screen's width.
  static float FittedFieldOfView(const engine::Camera& camera, const engine::Vector3& bowlPosition, float bowlHalfWidth,
                                 float padding);

  // The bead of a "Respawn" body; a tagged body that is no bead of the table is ignored with one
  // warning per scene.
  Bead* FindBead(engine::Collider& collider);

  int PositiveSamples() const { return positiveSamples_; }
  bool Won() const { return won_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void SpawnBeads();
  engine::Vector3 SpawnInCircle() const;
  engine::Routine CheckGameOver();
  bool IsMine() const { return Instance().Get() == this; }

  engine::Ref<engine::Camera> camera_;
  int positiveSamples_ = 0;
  bool won_ = false;
  bool warnedStray_ = false;
  bool settingsTaken_ = false;
  bool oldMultiTouch_ = true;
};

}  // namespace Brisko::BeadSortingGame
