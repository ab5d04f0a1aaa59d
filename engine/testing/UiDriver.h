#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/testing/TestGame.h"

namespace engine {
class Button;
class GameObject;
class RichText;
}  // namespace engine

namespace engine::testing {

// Reads the user interface of a TestGame and taps it by name:
//   UiDriver ui(game);
//   EXPECT_TRUE(ui.IsVisible("LevelCompletedMenu"));
//   EXPECT_EQ(ui.Text("CoinsLabel"), "120");
//   ui.Tap("NextButton");   // a TestGame::Tap at the button's screen centre
// Names are object names; the first active object of that name in scene order is used.
class UiDriver {
 public:
  // Makes the input and UI systems, so the first queued touch is already seen.
  explicit UiDriver(TestGame& game);

  GameObject* Find(std::string_view name) const;
  // Active, under an enabled canvas, not faded out by canvas groups, and drawing something
  // (its own graphic or one below it) with a non-zero alpha and size.
  bool IsVisible(std::string_view name) const;
  bool IsVisible(const GameObject& object) const;
  // Names of the objects whose graphic is visible, in draw order.
  std::vector<std::string> VisibleObjects() const;
  // The button on the named object, or null.
  Button* FindButton(std::string_view name) const;
  // The text (markup removed) of the rich text on the named object or below it; "" when none.
  std::string Text(std::string_view name) const;
  RichText* FindText(std::string_view name) const;
  // The centre of the named object's rect in screen pixels; (0, 0) when it has none.
  Vector2 ScreenCenter(std::string_view name) const;
  Vector2 ScreenCenter(const GameObject& object) const;
  // Taps the named object's centre. False when it is missing (logged) or when something else is
  // topmost there (the tap still happens, as a finger would).
  bool Tap(std::string_view name, int finger = 0);
  // Whether the pointer with this finger is over the UI in the last frame.
  bool IsPointerOverUi(int finger = 0) const;

 private:
  TestGame& game_;
};

}  // namespace engine::testing
