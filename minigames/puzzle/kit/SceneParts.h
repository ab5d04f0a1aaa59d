#pragma once
// The scene pieces every puzzle builds the same way are the shell kit's, named here as the puzzles
// call them.
#include "shell/kit/SceneParts.h"

namespace Basketball::Puzzle {

using Base::AddCameraAndLight;
using Base::AddTouchCanvas;
using Base::AddTouchRelay;
using Base::RegistrySceneName;

}  // namespace Basketball::Puzzle
