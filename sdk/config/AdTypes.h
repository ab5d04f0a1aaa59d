#pragma once

namespace zorvat {

enum class AdUnitType : int { Banner = 0, Interstitial = 1, Rewarded = 2 };

// MediationKit mediates through the advertisement mediation kit; DirectNetwork starts nothing.
enum class MediationMode : int { MediationKit = 0, DirectNetwork = 1 };

}  // namespace zorvat
