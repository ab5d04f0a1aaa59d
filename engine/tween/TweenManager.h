#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world/Subsystem.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

// The world's tweens: a pool of records, updated in creation order in the frame's tween phase.
// Game code goes through Tween, Sequence and Tweens; this class is their back end.
class TweenManager : public Subsystem {
 public:
  static constexpr int priority = 0;

  TweenManager() = default;
  ~TweenManager() override;

  void OnTweens() override;

  // --- records ---
  uint32_t Allocate(TweenKind kind);
  // The live record of a handle (killed ones included until they are recycled), or nullptr.
  TweenRecord* Find(uint32_t index, uint32_t serial);
  TweenRecord& At(uint32_t index) { return *records_[index]; }
  // Grows the pool up front; never shrinks it.
  void Reserve(int count);

  // --- control of one record ---
  void Kill(TweenRecord& record, bool fireCallbacks);
  void Complete(TweenRecord& record);
  // Moves a fresh top-level record into a sequence; false (logged) when that is not possible.
  bool Adopt(uint32_t sequenceIndex, uint32_t childIndex, uint32_t childSerial, double time);

  // --- control by id or target (top-level tweens only); each returns how many matched ---
  int Kill(const TweenId& id, bool complete);
  int Complete(const TweenId& id);
  int Pause(const TweenId& id);
  int Play(const TweenId& id);
  int KillAll(bool complete);
  int PauseAll();
  int PlayAll();
  bool IsTweening(const TweenId& id) const;
  int ActiveCount() const;
  int PoolSize() const { return static_cast<int>(records_.size()); }

  double FullDuration(const TweenRecord& record) const;

 private:
  bool Matches(const TweenRecord& record, const TweenId& id) const;
  bool TargetAlive(const TweenRecord& record) const;
  // Plays the record to `time` seconds (delay included), firing what it passes.
  void GotoTime(TweenRecord& record, double time);
  void Capture(TweenRecord& record);
  void ApplyAt(TweenRecord& record, int loop, double fraction);
  void ApplySequence(TweenRecord& sequence, double innerTime);
  void RewindItems(TweenRecord& sequence);
  void FinishKill(TweenRecord& record);
  void Compact();
  void Release(uint32_t index);
  template <class F>
  int ForEachMatch(const TweenId& id, F&& action);

  std::vector<std::unique_ptr<TweenRecord>> records_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;  // creation order; killed records leave at the next compaction
  uint32_t nextSerial_ = 1;
  bool updating_ = false;
  bool needsCompaction_ = false;
};

}  // namespace engine
