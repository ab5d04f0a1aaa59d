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

}  // namespace Brisko::BasketballMod18
