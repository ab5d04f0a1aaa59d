#pragma once
#include "sdk/analytics/IAnalyticsServer.h"

namespace zorvat {

// The gRPC transport: maps each event to its protobuf form and hands it to ZorvatGRPC.
class AnalyticsServergRPCImpl : public IAnalyticsServer {
 public:
  void Init() override;
  // Pause and resume change nothing here: every event is stored until delivered.
  void OnPauseChanged(bool) override {}
  void Send(const EventBase& item) override;
};

}  // namespace zorvat
