#pragma once

namespace Basketball::CardMatching {

// A card's picture; equal types match.
enum class CardTypes { TypeOne = 0, TypeTwo = 1, TypeThree = 2, TypeFour = 3 };

}  // namespace Basketball::CardMatching
