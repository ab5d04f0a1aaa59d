/*
 * Holds the version text that Zorvat::InitInternal writes to the log.
 */
#pragma once

namespace zorvat {

struct Version {
  static constexpr const char* Number = "3.0.6";
};

}  // namespace zorvat
