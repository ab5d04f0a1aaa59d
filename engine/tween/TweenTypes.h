#pragma once

namespace engine {

// How a tween with several loops goes round: from the start again, back and forth, or on from
// where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Rotation tweens. Shortest: slerp to the target, at most 180 degrees. Beyond360: each Euler
// component from the current read-back to the given value, so -360 is a whole turn.
// LocalAxisAdd / WorldAxisAdd: the given angles are added on top of whatever else turns the
// object, about its own axes or the world's.
enum class RotateMode { Shortest, Beyond360, LocalAxisAdd, WorldAxisAdd };

// Which clock a tween counts: scaled time (the default), or real time, which runs on at time
// scale 0.
enum class TweenClock { Scaled, Unscaled };

}  // namespace engine
