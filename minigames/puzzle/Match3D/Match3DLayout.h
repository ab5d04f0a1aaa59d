#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "minigames/puzzle/Match3D/ItemTypes.h"

namespace Basketball::Match3D {

// The five shapes the kinds are drawn in.
enum class ItemShape { Shoe, Sock, Wristband, Dumbell, Bottle };

// One level: its items in heap order, four per row.
struct Match3DLevel {
  std::vector<ItemTypes> items;
};

// Every number of the Match3D scene (plain data): the builder, the tests and the benchmark read it.
struct Match3DLayout {
  engine::Vector3 cameraPosition{0, 6.5f, -4.2f};
  engine::Vector3 cameraLookAt{0, 0, 0.8f};
  float fieldOfView = 50;
  engine::Vector3 floorSize{6, 0.1f, 9};  // top at y 0
  engine::Vector3 floorCentre{0, -0.05f, 1.2f};
  int heapColumns = 4;
  float heapLeft = -1.2f;
  float heapColumnSpacing = 0.8f;
  float heapFront = 0.9f;
  float heapRowSpacing = 0.75f;
  float heapTurn = 47;  // degrees about y per item
  engine::Vector3 basketPosition{0, 0, -1.0f};
  engine::Vector3 basketSize{1.6f, 0.35f, 0.8f};
  float basketWall = 0.04f;
  engine::Vector3 leftPlaceholder{-0.4f, 0.35f, -1.0f};
  engine::Vector3 rightPlaceholder{0.4f, 0.35f, -1.0f};
  engine::Vector3 centerPoint{0, 0.9f, -1.0f};
  engine::Vector3 basketBottom{0, 0.05f, -1.0f};
  engine::Vector3 dropZoneSize{1.6f, 0.32f, 0.8f};
  engine::Vector3 dropZoneCentre{0, 0.18f, -1.0f};
  float capAnimationLength = 0.3f;
  float capAnimationScale = 1.08f;
  int progressSteps = 5;
  float progressAlpha = 0.3f;
  float shadowDistance = 7;
  bool hasDragMechanic = false;  // the shipped scene plays tap mode
  engine::Color floorColour{0.55f, 0.45f, 0.34f, 1};
  engine::Color basketColour{0.45f, 0.3f, 0.15f, 1};
  std::vector<Match3DLevel> levels{
      {{ItemTypes::Shoe_1, ItemTypes::Sock_1, ItemTypes::Bottle_1, ItemTypes::Sock_1, ItemTypes::Bottle_1,
        ItemTypes::Shoe_1}},
      {{ItemTypes::Shoe_2, ItemTypes::Sock_2, ItemTypes::Wristband_1, ItemTypes::Dumbell_1, ItemTypes::Sock_2,
        ItemTypes::Dumbell_1, ItemTypes::Shoe_2, ItemTypes::Wristband_1}},
      {{ItemTypes::Shoe_3, ItemTypes::Sock_3, ItemTypes::Sock_4, ItemTypes::Bottle_2, ItemTypes::Dumbell_2,
        ItemTypes::Sock_4, ItemTypes::Shoe_3, ItemTypes::Bottle_2, ItemTypes::Sock_3, ItemTypes::Dumbell_2}},
      {{ItemTypes::Shoe_4, ItemTypes::Shoe_5, ItemTypes::Sock_5, ItemTypes::Wristband_2, ItemTypes::Bottle_3,
        ItemTypes::Dumbell_3, ItemTypes::Shoe_5, ItemTypes::Sock_5, ItemTypes::Wristband_2, ItemTypes::Shoe_4,
        ItemTypes::Dumbell_3, ItemTypes::Bottle_3}},
      {{ItemTypes::Sock_6, ItemTypes::Sock_7, ItemTypes::Sock_8, ItemTypes::Sock_9, ItemTypes::Shoe_1,
        ItemTypes::Shoe_3, ItemTypes::Bottle_1, ItemTypes::Dumbell_1, ItemTypes::Sock_8, ItemTypes::Sock_6,
        ItemTypes::Shoe_3, ItemTypes::Sock_9, ItemTypes::Dumbell_1, ItemTypes::Sock_7, ItemTypes::Bottle_1,
        ItemTypes::Shoe_1}},
  };

  // Item i's resting place on the floor (its centre) and its turn about y.
  engine::Vector3 HeapPosition(int i, ItemTypes kind) const;
  float HeapTurn(int i) const;
  static ItemShape ShapeOf(ItemTypes kind);
  // The kind's number within its shape (Shoe_3 is 3).
  static int NumberOf(ItemTypes kind);
  static const char* NameOf(ItemTypes kind);
  // x × height × z of a shape; the item's box collider has this size.
  static engine::Vector3 SizeOf(ItemShape shape);
  // 1 red, 2 blue, 3 green, 4 yellow, 5 purple, 6 orange, 7 pink, 8 cyan, 9 white.
  static engine::Color ColourOf(ItemTypes kind);
};

}  // namespace Basketball::Match3D
