#pragma once
#include <string>
#include <string_view>

// What the shell asks a mini-game: how many levels it has, which scene plays it and which callout
// shows when its level starts. Stateless; shared by every caller.
class ILevelManager {
 public:
  virtual ~ILevelManager() = default;
  virtual int LevelCount() const = 0;
  // Read at every call (some mini-games hide the callout while their tutorial is due).
  virtual bool ShowCallout() const = 0;
  // The remote value of the callout key (an empty remote text included), else the built-in text.
  virtual std::string CalloutText() const = 0;
  // One scene plays every level: the argument is not read.
  virtual std::string GetScene(int level) const = 0;
  // The preferences key of the mini-game's level counter: the class name ("Mod8LevelManager").
  // Stored data: renaming it restarts the mini-game at level 0.
  virtual std::string_view CounterKey() const = 0;
};
