#pragma once

namespace Basketball::PathMaster {

inline constexpr const char* SCENE_NAME = "PathMasterGame";
inline constexpr const char* PLACEHOLDER_TAG = "PlaceHolder";
inline constexpr const char* GROUND_TAG = "Ground";
inline constexpr const char* DIAMOND_TAG = "Diamond";
inline constexpr const char* GROUND_LAYER = "Ground";
inline constexpr const char* GARBAGE_LAYER = "Garbage";
// "Garbage" is 18 in every scene that names it; "Ground" must lie inside the press mask (18–31).
inline constexpr int GARBAGE_LAYER_INDEX = 18;
inline constexpr int GROUND_LAYER_INDEX = 23;

}  // namespace Basketball::PathMaster
