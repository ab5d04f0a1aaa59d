#include "minigames/aimed/Mod18/Mod18Layout.h"

namespace Brisko::BasketballMod18 {

ObstacleLayout ApexEllipse() {
  ObstacleLayout o;
  o.points = {{-2.5f, 4.5f, 4.5f}, {0, 4.5f, 3.5f}, {2.5f, 4.5f, 4.5f}, {0, 4.5f, 5.5f}};
  o.tilts = {{0, 0, 0}, {0, 20, 0}, {0, 0, 0}, {0, -20, 0}};
  o.speed = 0.12f;
  return o;
}

ObstacleLayout LoopBeforeHoop() {
  ObstacleLayout o;
  o.points = {{-1.0f, 3.6f, 6.5f}, {-0.1f, 4.5f, 6.5f}, {0.8f, 3.6f, 6.5f}, {-0.1f, 2.7f, 6.5f}};
  o.tilts = {{0, 0, 0}, {0, 0, 15}, {0, 0, 0}, {0, 0, -15}};
  o.speed = 0.18f;
  return o;
}

ObstacleLayout LowEllipse() {
  ObstacleLayout o;
  o.points = {{-2.8f, 3.7f, 2.5f}, {-1.1f, 3.7f, 2.0f}, {0.6f, 3.7f, 2.5f}, {-1.1f, 3.7f, 3.0f}};
  o.tilts = {{0, 0, 0}, {0, 15, 0}, {0, 0, 0}, {0, -15, 0}};
  o.speed = 0.15f;
  return o;
}

const Mod18Layout& Mod18Table() {
  static const Mod18Layout table = [] {
    Mod18Layout t;
    t.slingshots = {{0, {-1.0f, 1.0f}, true}, {-2.4f, {-0.5f, 3.0f}, false}, {2.4f, {-3.0f, 0.5f}, false}};
    t.levels = {
        {false, {}, {}},
        {true, {}, {0, 0.08f, -0.22f}},
        {false, {ApexEllipse()}, {}},
        {true, {ApexEllipse(), LoopBeforeHoop()}, {0.05f, 0.06f, -0.2f}},
    };
    return t;
  }();
  return table;
}

const Mod18Layout& Mod18v2Table() {
  static const Mod18Layout table = [] {
    Mod18Layout t;
    t.sceneName = "Mod18v2";
    t.hoopXRange = 0.8f;
    t.hoopSpeed = 0.10f;  // slower, so the rail's fixed throw can be timed
    t.showAimAssistCamera = true;
    t.slingshots = {{0, {-1.0f, 2.0f}, true}, {-2.4f, {-0.5f, 3.0f}, false}};
    t.rail.present = true;
    t.rail.keys = {{0.0f, {1.30f, 4.40f, 4.84f}}, {0.4f, {1.85f, 4.75f, 6.10f}}, {0.8f, {1.60f, 5.15f, 7.15f}}, {1.2f, {0.60f, 5.30f, 7.00f}}};
    // A lob over 0.92 s that falls through the ring's centre (0, 3.0, 8.0) at 80°.
    t.rail.exitForward = {-0.278f, 0.841f, 0.464f};
    t.rail.exitVelocity = 2.355f;
    t.rail.exitAngularVelocity = {-8, 0, 0};
    t.aimView.present = true;
    ObstacleLayout fastLoop = LoopBeforeHoop();
    fastLoop.speed = 0.24f;
    t.levels = {
        {false, {}, {}},
        {true, {}, {0, 0.08f, -0.22f}},
        {false, {LoopBeforeHoop()}, {}},
        {true, {LoopBeforeHoop()}, {}},
        {true, {fastLoop, LowEllipse()}, {0.05f, 0.06f, -0.2f}},
    };
    return t;
  }();
  return table;
}

}  // namespace Brisko::BasketballMod18
