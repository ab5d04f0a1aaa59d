#pragma once
#include <vector>

#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Image;
}

namespace Basketball::ThreePointContest {

// The row of check images at the top of the screen.
class TopBarController : public ::SingletonBehaviour<TopBarController> {
 public:
  std::vector<engine::Ref<engine::Image>> checkImages;

  // Turns on the check image at `index`; an index outside the list does nothing.
  void ShowScore(int index);
};

}  // namespace Basketball::ThreePointContest
