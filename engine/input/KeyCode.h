#pragma once

#include <string_view>

namespace engine {

// Keys the game polls. The front end and the test driver name keys by these lower-case names
// ("space", "q", "escape", ...), which is what raw key events carry.
enum class KeyCode {
  None,
  Space, Return, Escape, Backspace, Tab,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftShift, RightShift, LeftControl, RightControl,
  Count
};

// KeyCode::None for a name that is not a known key.
KeyCode KeyCodeFromName(std::string_view name);
// "" for None and Count.
std::string_view KeyName(KeyCode key);

}  // namespace engine
