#pragma once

namespace engine {

// One structural link of a rope: two consecutive particles and the distance kept between them.
// In a blueprint the particles are rope-order indices; on a joined rope they are solver indices.
struct RopeElement {
  int particle1 = 0;
  int particle2 = 0;
  float restLength = 0;
};

}  // namespace engine
