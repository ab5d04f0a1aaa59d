/*
 * Computes where each item lies and how it looks from its heap index and kind. The kind lookups
 * rest on the order of the ItemTypes enumerators, which must stay grouped by shape.
 */
#include "minigames/puzzle/Match3D/Match3DLayout.h"

#include <cmath>

namespace Basketball::Match3D {

engine::Vector3 Match3DLayout::HeapPosition(int i, ItemTypes kind) const {
  // Rows fill from the left. With the default layout, item 5 is column 1, row 1, at x -0.4 and z
  // 1.65. Half the height as y rests the item on the floor.
  const int column = i % heapColumns, row = i / heapColumns;
  return {heapLeft + heapColumnSpacing * static_cast<float>(column), SizeOf(ShapeOf(kind)).y / 2,
          heapFront + heapRowSpacing * static_cast<float>(row)};
}

// Wrapped to one full turn: at 47 degrees per item, item 8 gives 376 and so 16.
float Match3DLayout::HeapTurn(int i) const { return std::fmod(static_cast<float>(i) * heapTurn, 360.0f); }

ItemShape Match3DLayout::ShapeOf(ItemTypes kind) {
  // Compares with the last kind of each shape: Sock_3 has value 7, above Shoe_5 at 4 and not above
  // Sock_9 at 13, so it is a sock.
  const int k = static_cast<int>(kind);
  if (k <= static_cast<int>(ItemTypes::Shoe_5)) return ItemShape::Shoe;
  if (k <= static_cast<int>(ItemTypes::Sock_9)) return ItemShape::Sock;
  if (k <= static_cast<int>(ItemTypes::Wristband_2)) return ItemShape::Wristband;
  if (k <= static_cast<int>(ItemTypes::Dumbell_3)) return ItemShape::Dumbell;
  return ItemShape::Bottle;
}

int Match3DLayout::NumberOf(ItemTypes kind) {
  // First kind of each shape, in ItemShape order because the shape is the index. For Sock_3 the
  // result is 7 - 5 + 1 = 3.
  static constexpr ItemTypes kFirst[] = {ItemTypes::Shoe_1, ItemTypes::Sock_1, ItemTypes::Wristband_1,
                                         ItemTypes::Dumbell_1, ItemTypes::Bottle_1};
  return static_cast<int>(kind) - static_cast<int>(kFirst[static_cast<int>(ShapeOf(kind))]) + 1;
}

const char* Match3DLayout::NameOf(ItemTypes kind) {
  // Indexed by the enumerator's value, so a new kind needs its name at the same position here.
  static constexpr const char* kNames[] = {
      "Shoe_1", "Shoe_2", "Shoe_3", "Shoe_4", "Shoe_5", "Sock_1", "Sock_2", "Sock_3",
      "Sock_4", "Sock_5", "Sock_6", "Sock_7", "Sock_8", "Sock_9", "Wristband_1", "Wristband_2",
      "Dumbell_1", "Dumbell_2", "Dumbell_3", "Bottle_1", "Bottle_2", "Bottle_3"};
  return kNames[static_cast<int>(kind)];
}

engine::Vector3 Match3DLayout::SizeOf(ItemShape shape) {
  switch (shape) {
    case ItemShape::Shoe: return {0.36f, 0.16f, 0.18f};
    case ItemShape::Sock: return {0.36f, 0.12f, 0.14f};
    case ItemShape::Wristband: return {0.22f, 0.08f, 0.22f};
    case ItemShape::Dumbell: return {0.34f, 0.14f, 0.14f};
    case ItemShape::Bottle: return {0.14f, 0.32f, 0.14f};
  }
  return engine::Vector3::One();
}

engine::Color Match3DLayout::ColourOf(ItemTypes kind) {
  static const engine::Color kColours[] = {
      {0.86f, 0.16f, 0.16f, 1}, {0.16f, 0.36f, 0.88f, 1}, {0.16f, 0.72f, 0.26f, 1},
      {0.96f, 0.84f, 0.16f, 1}, {0.56f, 0.24f, 0.78f, 1}, {0.96f, 0.52f, 0.12f, 1},
      {0.96f, 0.46f, 0.7f, 1},  {0.16f, 0.84f, 0.88f, 1}, {0.96f, 0.96f, 0.96f, 1}};
  // Numbers count from 1 and the table from 0; the remainder would give a tenth kind of a shape
  // the first colour again.
  return kColours[(NumberOf(kind) - 1) % 9];
}

}  // namespace Basketball::Match3D
