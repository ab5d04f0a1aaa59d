/*
 * Forwards to ZorvatGRPC, looked up on every call; while Instance() gives null, Init does nothing
 * and Send discards the event.
 */
#include "sdk/analytics/AnalyticsServergRPCImpl.h"

#include "sdk/analytics/ZorvatGRPC.h"
#include "sdk/analytics/grpc/EventMapping.h"

namespace zorvat {

void AnalyticsServergRPCImpl::Init() {
  if (ZorvatGRPC* grpc = ZorvatGRPC::Instance()) grpc->InitFromProtocol();
}

void AnalyticsServergRPCImpl::Send(const EventBase& item) {
  if (ZorvatGRPC* grpc = ZorvatGRPC::Instance()) grpc->Send(ToProto(item));
}

}  // namespace zorvat
