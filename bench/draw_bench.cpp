// Frames per second of the window front end at 540 × 960 on the software renderer (offscreen):
// 200 lit boxes and a full HUD. Target: at least 60. Skipped where no offscreen driver exists.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/world/World.h"
#include "engine/device/Screen.h"
#include "engine/gfx/Frontend.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace {

using namespace engine;

// Creates objects without naming a world, so it runs only after the game has booted. Every object
// here is built once, before the first measured frame.
void BuildScene() {
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
  cam->GetTransform()->SetPosition({0, 6, -14});
  cam->GetTransform()->LookAt(Vector3::Zero());
  GameObject::Create("Sun")->AddComponent<Light>();
  for (int i = 0; i < 200; ++i) {
    GameObject* box = CreatePrimitive(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere);
    // Integer division makes rows of 20: box 0 lands at x -10, z -5 and box 199 at x 9, z 8.5, ten
    // rows in all.
    box->GetTransform()->SetPosition({static_cast<float>(i % 20) - 10.0f, 0, static_cast<float>(i / 20) * 1.5f - 5.0f});
    box->GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    // Each box gets its own material object, though the colours repeat every 35 boxes (7 reds by 5
    // blues).
    auto material = std::make_shared<Material>();
    material->SetColor(Color(static_cast<float>(i % 7) / 7.0f, 0.5f, 1.0f - static_cast<float>(i % 5) / 5.0f));
    box->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  GameObject* canvas = GameObject::Create("HUD");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  for (int i = 0; i < 12; ++i) {
    GameObject* panel = GameObject::Create("Panel", canvas->GetTransform());
    RectTransform& r = RectTransform::Of(*panel);
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta({320, 90});
    // Offsets run from the top left corner, so y is negative going down. Three columns and four
    // rows: panel 0 sits at (200, -80), panel 11 at (880, -410).
    r.SetAnchoredPosition({200.0f + static_cast<float>(i % 3) * 340.0f, -80.0f - static_cast<float>(i / 3) * 110.0f});
    panel->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));
    GameObject* label = GameObject::Create("Label", panel->GetTransform());
    RectTransform& lr = RectTransform::Of(*label);
    lr.SetAnchors({0, 0}, {1, 1});
    lr.SetSizeDelta({0, 0});
    auto* text = label->AddComponent<RichText>();
    text->SetFontSize(40);
    text->SetText("SCORE 12345");
  }
}

void BM_DrawFrame(benchmark::State& state) {
  // Must come before the window opens. The final 0 keeps a driver already set in the environment,
  // so a run can choose another one.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{540, 960, "bench", false}, error);
  if (!frontend) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::testing::TestGame game(Content{}.AddService<InputSystem>().AddService<EventSystem>());
  game.Boot();
  // Matches the size of the window opened above.
  Screen::SetResolution(540, 960);
  BuildScene();
  World& world = game.GetWorld();
  // The world advances by a fixed 1/60 s per iteration however long the drawing takes, so the
  // simulated work doesn't depend on the machine's speed.
  for (auto _ : state) {
    frontend->PollEvents(world);
    world.Frame(1.0 / 60.0);
    frontend->Draw(world);
  }
  // A rate counter is divided by the elapsed time: 300 iterations in 4 s report 75. With real time
  // chosen at registration, that is wall-clock time, waits included.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
