#pragma once

namespace zorvat {

// The SDK's preferences keys.
struct Constants {
  static constexpr const char* GDPRPrefKey = "Zorvat.GDPR";
  static constexpr const char* VIPUserKey = "Vesk.VIPUser";
  static constexpr const char* AnalyticsData = "Zorvat.AnalyticsUserData";
  static constexpr const char* EventData = "Zorvat.EventData";
  static constexpr const char* EventDatagRPC = "Zorvat.EventData.gRPC";
  static constexpr const char* ConfigLogLevel = "Zorvat.Config.LogLevel";
  static constexpr const char* DebugPanelKey = "Zorvat.DebugPanel";
  static constexpr const char* CrossPromotionData = "Zorvat.CrossPromo";
  static constexpr const char* CrossPromotionCacheTime = "Zorvat.CrossPromoCacheTime";
  static constexpr const char* AppVersion = "Zorvat.AppVersion";
  static constexpr const char* RateUs = "Zorvat.RateUsShown";
  static constexpr const char* ConversionValueData = "Zorvat.ConversionValueData";
  static constexpr const char* WasStepbackSamplingUser = "Zorvat.StepbackSamplingUser";
  // Appended to a key whose stored text could not be read, to keep that text once for inspection.
  static constexpr const char* UnreadableSuffix = ".Unreadable";
};

}  // namespace zorvat
