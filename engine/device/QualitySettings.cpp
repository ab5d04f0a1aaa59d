/*
 * Keeps the render quality as plain values in the world's QualityState. Choosing a level copies
 * its row of the table into the live values; the single setters then change those values without
 * touching the table or the level number, so the values may differ from what the level lists. The
 * static calls act on whichever world is current. An index or number out of range is logged as an
 * error and leaves the state as it was.
 */
#include "engine/device/QualitySettings.h"

#include <cmath>
#include <string>

#include "engine/core/world/World.h"

namespace engine {

namespace {
QualityState& State() { return World::Current().Get<QualityState>(); }

// The index must already be checked, since the lookup has no bounds test. Shadow projection and
// the pending flag are not part of a level and keep their values.
void Apply(QualityState& s, int index) {
  const QualityLevel& l = s.levels[static_cast<size_t>(index)];
  s.level = index;
  s.shadowDistance = l.shadowDistance;
  s.shadowCascades = l.shadowCascades;
  s.antiAliasing = l.antiAliasing;
}
}  // namespace

QualityState::QualityState() {
  levels = {
      {"Very Low", 15.0f, 0, 0}, {"Low", 20.0f, 0, 0},  {"Medium", 20.0f, 0, 0},
      {"High", 40.0f, 2, 2},     {"Very High", 70.0f, 2, 2}, {"Ultra", 150.0f, 4, 4},
  };
  // Must follow the filling of the table, which Apply reads: row 3 gives 40 m, 2 cascades and 2
  // samples in place of the zero defaults.
  Apply(*this, 3);  // phones start at High
}

int QualitySettings::Level() { return State().level; }

void QualitySettings::SetLevel(int index, bool applyExpensiveChanges) {
  QualityState& s = State();
  if (index < 0 || index >= static_cast<int>(s.levels.size())) {
    World::Current().Log().Error("QualitySettings::SetLevel: no level " + std::to_string(index));
    return;
  }
  Apply(s, index);
  // Only ever raised here: passing false leaves an earlier request pending.
  if (applyExpensiveChanges) s.expensivePending = true;
}

int QualitySettings::LevelCount() { return static_cast<int>(State().levels.size()); }

const std::string& QualitySettings::LevelName(int index) {
  // Static, so the reference returned for a bad index outlives the call.
  static const std::string none;
  const QualityState& s = State();
  if (index < 0 || index >= static_cast<int>(s.levels.size())) return none;
  return s.levels[static_cast<size_t>(index)].name;
}

bool QualitySettings::ExpensiveChangesPending() { return State().expensivePending; }
void QualitySettings::ClearExpensiveChangesPending() { State().expensivePending = false; }

float QualitySettings::ShadowDistance() { return State().shadowDistance; }

void QualitySettings::SetShadowDistance(float metres) {
  // NaN < 0 is false, so the finite check is what keeps NaN out.
  if (!std::isfinite(metres) || metres < 0.0f) {
    World::Current().Log().Error("QualitySettings::SetShadowDistance: invalid distance refused");
    return;
  }
  State().shadowDistance = metres;
}

ShadowProjection QualitySettings::GetShadowProjection() { return State().shadowProjection; }
void QualitySettings::SetShadowProjection(ShadowProjection projection) { State().shadowProjection = projection; }

int QualitySettings::ShadowCascades() { return State().shadowCascades; }

void QualitySettings::SetShadowCascades(int cascades) {
  if (cascades != 0 && cascades != 1 && cascades != 2 && cascades != 4) {
    World::Current().Log().Error("QualitySettings::SetShadowCascades: " + std::to_string(cascades) +
                                 " is not 0, 1, 2 or 4");
    return;
  }
  State().shadowCascades = cascades;
}

int QualitySettings::AntiAliasing() { return State().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
  if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
    World::Current().Log().Error("QualitySettings::SetAntiAliasing: " + std::to_string(samples) +
                                 " is not 0, 2, 4 or 8");
    return;
  }
  State().antiAliasing = samples;
}

}  // namespace engine
