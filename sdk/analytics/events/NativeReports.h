/*
 * Plain records for the reports on expired ads, single fill attempts and completed loads, from
 * which the event constructors in Events.h copy their values. Each Visit lists a record's fields
 * under names equal to the members, so renaming a member alone would break that match.
 */
#pragma once
#include <cstdint>
#include <string>

namespace zorvat {

// The JSON reports of the native ad waterfall. Their "ad_type" is "BANNER", "INTERSTITIAL" or
// "REWARDED_VIDEO"; any other text counts as a banner.
struct AdExpired {
  std::string line;
  std::string network;
  // Numbers and flags have defaults, so a freshly made record never holds indeterminate values.
  int stepback = 0;
  bool is_lat = false;
  // Stays text here; AdUnitTypeOfReport turns it into the enum.
  std::string ad_type;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("line", self.line);
    v("network", self.network);
    v("stepback", self.stepback);
    v("is_lat", self.is_lat);
    v("ad_type", self.ad_type);
  }
};

struct StepbackFillEvent {
  std::string ad_type;
  int stepback = 0;
  int fill_index = 0;
  int previous_fill_index = 0;
  bool is_lat = false;
  std::string network;
  std::string line;
  std::string current_floor;
  std::string previous_floor;
  // Time of this single attempt, sent as "duration".
  int64_t duration = 0;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("ad_type", self.ad_type);
    v("stepback", self.stepback);
    v("fill_index", self.fill_index);
    v("previous_fill_index", self.previous_fill_index);
    v("is_lat", self.is_lat);
    v("network", self.network);
    v("line", self.line);
    v("current_floor", self.current_floor);
    v("previous_floor", self.previous_floor);
    v("duration", self.duration);
  }
};

// Has the same fields as StepbackFillEvent except for the last: total_duration replaces duration,
// in the JSON name too. AdLoadEvent sends it as "load_time".
struct StepbackAdLoad {
  std::string ad_type;
  int stepback = 0;
  int fill_index = 0;
  int previous_fill_index = 0;
  bool is_lat = false;
  std::string network;
  std::string line;
  std::string current_floor;
  std::string previous_floor;
  int64_t total_duration = 0;

  template <class Self, class V>
  static void Visit(Self& self, V&& v) {
    v("ad_type", self.ad_type);
    v("stepback", self.stepback);
    v("fill_index", self.fill_index);
    v("previous_fill_index", self.previous_fill_index);
    v("is_lat", self.is_lat);
    v("network", self.network);
    v("line", self.line);
    v("current_floor", self.current_floor);
    v("previous_floor", self.previous_floor);
    v("total_duration", self.total_duration);
  }
};

}  // namespace zorvat
