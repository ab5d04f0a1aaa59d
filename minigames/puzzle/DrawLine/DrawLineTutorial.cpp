/*
 * Moves the tutorial hand along the demonstrated stroke: Start turns the line's first two points
 * into world positions and starts Demonstrate, which repeats the sweep until the pivot is gone. It
 * counts unscaled time, so the hand keeps moving while the time scale is 0.
 */
#include "minigames/puzzle/DrawLine/DrawLineTutorial.h"

#include <algorithm>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::DrawLine {

using namespace engine;

void DrawLineTutorial::Start() {
  LineRenderer* stroke = line.Get();
  // Without two points or a pivot no routine starts.
  if (!stroke || stroke->PositionCount() < 2 || !handPivot) return;
  Transform* frame = stroke->GetTransform();
  startPos = stroke->useWorldSpace ? stroke->GetPosition(0) : frame->TransformPoint(stroke->GetPosition(0));
  endPos = stroke->useWorldSpace ? stroke->GetPosition(1) : frame->TransformPoint(stroke->GetPosition(1));
  StartRoutine(Demonstrate());
}

Routine DrawLineTutorial::Demonstrate() {
  for (;;) {
    Transform* pivot = handPivot.Get();
    if (!pivot) co_return;
    pivot->SetPosition(startPos);
    if (SpriteRenderer* down = handDownIcon.Get()) down->GetGameObject()->SetActive(true);
    float factor = 0;
    while (factor < 1) {
      co_await NextFrame{};
      // The factor grows by the seconds elapsed, and the clamp makes the last step land exactly on
      // endPos, however long the frame was.
      factor = std::min(1.0f, factor + Time::UnscaledDeltaTime());
      if (Transform* p = handPivot.Get()) p->SetPosition(Vector3::Lerp(startPos, endPos, factor));
    }
    co_await BetterWaitForSeconds::WaitRealtime(PAUSE);
  }
}

}  // namespace Brisko::DrawLine
