/*
 * Defines the values that describe an analytics event and the methods that accept them. The event
 * methods have empty bodies, so a call builds its arguments and nothing is kept or sent. Each
 * value type stores a tag or flag beside its data, which tells a reader which fields count. The
 * level and checkpoint names are built by static functions that need no instance.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/object/Component.h"

namespace PlayframeNamespace {

// Where analytics kits would plug in (Playframe::Analytics). No kit is connected: every event does
// nothing; the game's own analytics go elsewhere.
class AnalyticsModule : public engine::Component {
 public:
  // A named value of one of three types. The constructor chosen by the argument sets valueType,
  // and the fields of the other two types keep their defaults: ("i", 3) gives Integer with
  // valueInt 3, valueDouble 0 and an empty valueString.
  struct Parameter {
    enum class ValueType { String = 0, Double = 1, Integer = 2 };
    std::string name;
    ValueType valueType = ValueType::String;
    std::string valueString;
    double valueDouble = 0;
    int valueInt = 0;
    Parameter(std::string n, std::string value) : name(std::move(n)), valueType(ValueType::String), valueString(std::move(value)) {}
    // Takes a null pointer as empty text, since building a std::string from null is undefined.
    Parameter(std::string n, const char* value) : Parameter(std::move(n), std::string(value ? value : "")) {}
    Parameter(std::string n, double value) : name(std::move(n)), valueType(ValueType::Double), valueDouble(value) {}
    Parameter(std::string n, int value) : name(std::move(n)), valueType(ValueType::Integer), valueInt(value) {}
  };

  // A point within a level, with its place in the sequence given by the caller. Nothing checks
  // that First, Middle and Last fit the index.
  struct Checkpoint {
    enum class CheckpointState { First = 0, Middle = 1, Last = 2 };
    int index = 0;
    CheckpointState state = CheckpointState::First;
    Checkpoint() = default;
    Checkpoint(int i, CheckpointState s) : index(i), state(s) {}
    static Checkpoint First(int index) { return {index, CheckpointState::First}; }
    static Checkpoint Middle(int index) { return {index, CheckpointState::Middle}; }
    static Checkpoint Last(int index) { return {index, CheckpointState::Last}; }
  };

  // A level with an optional checkpoint and an optional score. Read hasCheckpoint and hasScore
  // before the values, because the defaults look like real data: checkpoint 0 in state First, and
  // score -1.
  struct Progression {
    int level = 0;
    Checkpoint checkpoint;
    bool hasCheckpoint = false;
    int score = -1;
    bool hasScore = false;
    // An int converts to a progression of that level.
    Progression(int l) : level(l) {}  // NOLINT(google-explicit-constructor)
    // The second int is a score, not a checkpoint: (4, 90) is level 4 with 90 points. A checkpoint
    // has to be passed as a Checkpoint.
    Progression(int l, int s) : level(l), score(s), hasScore(true) {}
    Progression(int l, Checkpoint c) : level(l), checkpoint(c), hasCheckpoint(true) {}
    Progression(int l, Checkpoint c, int s) : level(l), checkpoint(c), hasCheckpoint(true), score(s), hasScore(true) {}
  };

  static bool ElephantSDKEnabled() { return false; }
  static bool FacebookSDKEnabled() { return false; }
  static bool GameAnalyticsSDKEnabled() { return false; }

  void Initialize() {}

  // The text forms take one name or two; the Progression form also accepts a plain int through its
  // implicit constructor.
  void LevelStartedEvent(const std::string&) {}
  void LevelStartedEvent(const std::string&, const std::string&) {}
  void LevelStartedEvent(const Progression&) {}
  void LevelFailedEvent(const std::string&) {}
  void LevelFailedEvent(const std::string&, const std::string&) {}
  void LevelFailedEvent(const Progression&) {}
  void LevelCompletedEvent(const std::string&) {}
  void LevelCompletedEvent(const std::string&, const std::string&) {}
  void LevelCompletedEvent(const Progression&) {}
  // Text names carry no score of their own, so it is a separate argument here, while a Progression
  // holds it inside.
  void LevelFailedEventWithScore(const std::string&, int) {}
  void LevelFailedEventWithScore(const std::string&, const std::string&, int) {}
  void LevelCompletedEventWithScore(const std::string&, int) {}
  void LevelCompletedEventWithScore(const std::string&, const std::string&, int) {}
  void TransactionEvent(const std::string& /*source*/, const std::string& /*currencyType*/, int /*level*/,
                        int64_t /*transactionAmount*/, int64_t /*finalCurrency*/, const std::string& /*eventName*/,
                        const std::string& /*unlockedItemID*/) {}
  // The span only views the caller's parameters, so they must live until the call returns; by
  // default it is empty.
  void DesignEvent(const std::string& /*eventName*/, int /*level*/, std::span<const Parameter> /*parameters*/ = {}) {}

  // "level_" and the number with at least two digits: 7 gives "level_07", 123 "level_123".
  static std::string Progression01(int progression01);
  // "checkpoint_" and the number in the same form.
  static std::string Progression02(int progression02);
};

}  // namespace PlayframeNamespace
