#pragma once
#include <cstdint>

#include "engine/core/routine/Waits.h"

// Pooled waits for routines, on the scaled game clock and on the real-time clock:
//   co_await BetterWaitForSeconds::Wait(0.5f);
//   co_await BetterWaitForSeconds::WaitRealtime(1.0f);
// A wait goes back onto its stack at the poll that ends it, or when the routine waiting on it is
// stopped, so a caller awaits it once and keeps no reference to it.
struct BetterWaitForSeconds {
  static constexpr int POOL_INITIAL_SIZE = 4;

  // The shared shape of both waits; Clock reads "now" on its clock.
  template <class Self, float (*Clock)()>
  class PooledWait {
   public:
    float waitUntil = 0;

    void Initialize(float seconds) { waitUntil = Clock() + seconds; }
    // The still-waiting query: true while the clock is below waitUntil; the answer that ends the
    // wait also puts it back on its stack. NaN ends at once, +infinity never.
    bool KeepWaiting() {
      if (Clock() < waitUntil) return true;
      if (handedOut_) BetterWaitForSeconds::Pool(static_cast<Self&>(*this));
      return false;
    }
    bool IsHandedOut() const { return handedOut_; }

    struct Awaiter {
      Self* wait;
      uint32_t ticket;
      Awaiter(Self* w, uint32_t t) : wait(w), ticket(t) {}
      Awaiter(const Awaiter&) = delete;
      Awaiter& operator=(const Awaiter&) = delete;
      // A routine stopped mid-wait destroys its frame, and with it this awaiter: give the wait back.
      ~Awaiter() {
        if (wait && wait->handedOut_ && wait->ticket_ == ticket) BetterWaitForSeconds::Pool(*wait);
      }
      bool await_ready() const noexcept { return false; }
      void await_suspend(engine::Routine::Handle h) {
        Self* w = wait;
        uint32_t t = ticket;
        engine::detail::SuspendOnPredicate(h.promise().wait, [w, t] {
          // A ticket that moved on means the wait was given back and handed out again elsewhere.
          return w->ticket_ != t || !w->handedOut_ || !w->KeepWaiting();
        });
      }
      void await_resume() const noexcept {}
    };
    Awaiter operator co_await() { return Awaiter(static_cast<Self*>(this), ticket_); }

   private:
    friend struct BetterWaitForSeconds;
    bool handedOut_ = false;
    uint32_t ticket_ = 0;
  };

  static float ScaledNow();
  static float RealNow();

  class WaitForSeconds : public PooledWait<WaitForSeconds, &BetterWaitForSeconds::ScaledNow> {};
  class WaitForSecondsRealtime : public PooledWait<WaitForSecondsRealtime, &BetterWaitForSeconds::RealNow> {};

  // A wait ending `seconds` from now on the scaled clock (frozen at time scale 0).
  static WaitForSeconds& Wait(float seconds);
  // The same on the real-time clock (the unscaled time at the frame's start).
  static WaitForSecondsRealtime& WaitRealtime(float seconds);
  // Back onto its stack; a wait that is already there is left alone.
  static void Pool(WaitForSeconds& wait);
  static void Pool(WaitForSecondsRealtime& wait);

  // Idle waits on each stack (for tests and diagnostics).
  static int PooledCount();
  static int PooledRealtimeCount();
};
