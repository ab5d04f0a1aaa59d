/*
 * Each update passes the counter's average to a label as two digits and takes the label's colour
 * from a list of bands. The counter is looked up on the same game object in Awake; without one,
 * Update does nothing.
 */
#include "template/widgets/FPSDisplay.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/ui/RichText.h"
#include "template/widgets/FPSCounter.h"

namespace PlayframeNamespace {

namespace {
// "00" to "99" back to back: the label takes two characters from here instead of formatting.
constexpr char kStringsFrom00To99[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
}  // namespace

void FPSDisplay::Awake() { _fpsCounter = GetGameObject()->GetComponent<FPSCounter>(); }

void FPSDisplay::Update() {
  if (FPSCounter* counter = _fpsCounter.Get()) Display(_averageFPSLabel.Get(), counter->AverageFPS());
}

void FPSDisplay::Display(engine::RichText* label, int fps) {
  if (!label) return;
  // Two characters per number put 7 at offset 14 ("07"), while 250 clamps to 99 at offset 198.
  label->SetText(kStringsFrom00To99, std::clamp(fps, 0, 99) * 2, 2);
  // The first match wins, so the bands must run from the highest minimum down. If none matches,
  // the colour is left alone.
  for (const FPSColor& band : _coloring) {
    if (band.MinimumFPS <= fps) {
      label->SetColor(band.Color);
      break;
    }
  }
}

}  // namespace PlayframeNamespace
