#pragma once

namespace Basketball::Match3D {

// An item's kind; equal kinds match.
enum class ItemTypes {
  Shoe_1, Shoe_2, Shoe_3, Shoe_4, Shoe_5,
  Sock_1, Sock_2, Sock_3, Sock_4, Sock_5, Sock_6, Sock_7, Sock_8, Sock_9,
  Wristband_1, Wristband_2,
  Dumbell_1, Dumbell_2, Dumbell_3,
  Bottle_1, Bottle_2, Bottle_3,
};

// The tags and layers are set and tested by these names, never by number.
enum class TagEnums { Garbage, PlacedGarbage };
enum class LayerEnums { RecycleBox, Garbage, SelectedGarbage, DragPlace };

inline constexpr const char* GARBAGE = "Garbage";
inline constexpr const char* PLACED_GARBAGE = "PlacedGarbage";
inline constexpr const char* SELECTED_GARBAGE = "SelectedGarbage";
inline constexpr const char* DRAG_PLACE = "DragPlace";

}  // namespace Basketball::Match3D
