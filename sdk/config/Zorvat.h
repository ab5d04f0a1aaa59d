#pragma once
#include <string>

#include "sdk/config/AdTypes.h"
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

// The SDK's root component, on the persistent object "Zorvat" that the native layer addresses.
class Zorvat : public AutoSingletonMono<Zorvat> {
 public:
  static constexpr const char* kObjectName = "Zorvat";

  // Registers, stays across scene loads, takes the stored or configured log level and fills the
  // configuration's defaults.
  void Awake() override;

  // The configured ad unit of a format; throws std::invalid_argument("Invalid Ad Unit") for any
  // other unit type.
  std::string GetAdUnitId(MediationMode mode, AdUnitType unit) const;
};

}  // namespace zorvat
