/*
 * Accepts analytics events, keeps them in preferences and sends them to a tracker service over one
 * gRPC client. Send records an event and stores it before a coroutine starts the call; the event
 * leaves storage when a call reports it delivered. pending_ is the accepted but undelivered list
 * that gets stored, while _failedEvents is the batch that goes out ahead of the next event. Awake
 * has to run before a call can leave, because it creates the client. InitFromProtocol queues what
 * an earlier launch left behind, and the next online Send carries it out.
 */
#include "sdk/analytics/ZorvatGRPC.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/core/world/World.h"
#include "sdk/analytics/IAnalyticsServer.h"
#include "sdk/analytics/grpc/EventMapping.h"
#include "sdk/config/Constants.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/net/ServiceEndpoints.h"

namespace zorvat {
namespace {

std::string MapText(const google::protobuf::Map<std::string, std::string>& map) {
  std::string out = "{";
  for (const auto& [key, value] : map) {
    // The text starts as one brace, so a length above 1 means an entry is already written and
    // needs a separator.
    if (out.size() > 1) out += ", ";
    out += key + ": " + value;
  }
  return out + "}";
}

// An unreadable or empty bundle is logged and leaves pem_root_certs empty, which makes gRPC use
// its default roots, so a bad path does not stop the channel from being created.
std::shared_ptr<grpc::ChannelCredentials> TlsCredentials() {
  grpc::SslCredentialsOptions options;
  const std::string& bundle = ServiceEndpoints::Current().caBundlePath;
  if (!bundle.empty()) {
    // A named path may be anything: read without blocking and within a bound, as data-folder files are.
    const engine::FileSystem::DataFileRead read = engine::FileSystem::ReadDataFile(bundle, 4u << 20);
    if (read.Ok() && !read.bytes.empty()) {
      options.pem_root_certs = read.Text();
    } else {
      Log::Error("Cannot read the trusted certificates " + bundle + " (" + (read.Ok() ? "empty" : read.Reason()) +
                     "); using the system's",
                 "ConnectToTracker");
    }
  }
  return grpc::SslCredentials(options);
}

}  // namespace

void ZorvatGRPC::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
  Log::Debug("Initializing ZorvatGRPC");
  _sessionEvents.clear();
  _failedEvents.clear();
  // Set before ConnectToTracker, which copies the target into the client's options.
  _analyticsUrl = ServiceEndpoints::Current().GrpcTargetWithPort();
  ConnectToTracker();
}

void ZorvatGRPC::ConnectToTracker() {
  // A client with a usable channel is kept. One that is shut down, or whose channel is in
  // transient failure, is replaced below.
  if (_trackerClient && !_trackerClient->IsShutDown()) {
    grpc_connectivity_state state = _trackerClient->ChannelState();
    if (state != GRPC_CHANNEL_SHUTDOWN && state != GRPC_CHANNEL_TRANSIENT_FAILURE) return;
    _trackerClient->Shutdown();
  }
  // These values are copied into the client, so changing them later has no effect on an open
  // channel; the buffer bound is read anew at each save.
  GrpcTransportSettings& settings = engine::World::Current().Get<GrpcTransportSettings>();
  TrackerClient::Options options;
  options.target = _analyticsUrl;
  options.credentials = settings.credentials ? settings.credentials : TlsCredentials();
  options.deadline = settings.deadline;
  options.retryWait = settings.retryWait;
  options.breaker.threshold = CircuitBreakerThreshold;
  options.breaker.openTime = settings.circuitOpenTime;
  options.breaker.onClose = [] { Log::Warn("RPC: Closing the circuit"); };
  options.breaker.onHalfOpen = [] { Log::Warn("RPC: Half-open: Next call decides if we continue"); };
  options.warn = [](const std::string& line) { Log::Warn(line); };
  _trackerClient = std::make_unique<TrackerClient>(std::move(options));
}

void ZorvatGRPC::InitFromProtocol() {
  TakeStoredEvents();
  if (!storedAtStart_) return;
  // Events that met an offline device before this call stay queued behind the stored ones.
  std::vector<analyticspb::Event> offline = std::move(_failedEvents);
  // With A and B stored and C met offline, the queue becomes A, B, C. Nothing is sent here; the
  // batch waits for the next Send.
  _failedEvents = *storedAtStart_;
  for (const analyticspb::Event& ev : offline) AddFailedEvent(ev);
}

void ZorvatGRPC::TakeStoredEvents() {
  if (storedTaken_) return;
  // A second read would find the list this launch wrote itself, so the flag is set whatever the
  // load returns.
  storedTaken_ = true;
  storedAtStart_ = LoadFailedEventsFromPreviousSession();
  if (!storedAtStart_) return;
  // Older than anything accepted in this launch: they go first.
  std::vector<analyticspb::Event> merged = *storedAtStart_;
  for (const analyticspb::Event& ev : pending_) {
    auto same = [&](const analyticspb::Event& p) { return p.id() == ev.id(); };
    // On equal ids the stored copy wins: stored A, B and pending B, C give A, B, C.
    if (std::none_of(merged.begin(), merged.end(), same)) merged.push_back(ev);
  }
  pending_ = std::move(merged);
}

// Returns nullopt for a missing key or text that is no array. An array with some unreadable
// entries still yields the others, and the rejected ones are kept aside.
std::optional<std::vector<analyticspb::Event>> ZorvatGRPC::LoadFailedEventsFromPreviousSession() {
  PreferencesStorage& storage = PreferencesStorage::Instance();
  if (!storage.HasKey(Constants::EventDatagRPC)) return std::nullopt;
  std::string text = storage.GetString(Constants::EventDatagRPC);
  std::string rejected;
  auto events = ReadProtoBuffer(text, &rejected);
  if (!events) {
    storage.KeepUnreadable(Constants::EventDatagRPC, text, "not a JSON array of events");
    return std::nullopt;
  }
  if (!rejected.empty()) storage.KeepUnreadable(Constants::EventDatagRPC, rejected, "unreadable events");
  // The key stays until these events are delivered, so a kill before that keeps them.
  Log::Info("Loaded " + std::to_string(events->size()) + " in failed requests from offline buffer");
  return events;
}

// True once Send has accepted the id in this launch, even if the event is not delivered yet.
bool ZorvatGRPC::AlreadySent(const analyticspb::Event& ev) const { return _sessionEvents.count(ev.id()) > 0; }

void ZorvatGRPC::Send(const analyticspb::Event& ev) {
  if (AlreadySent(ev)) return;
  Log::Debug("Sending event: " + ev.type() + " Data: " + MapText(ev.eventdata()) + " ID: " + ev.id());
  // Recorded before the routine starts, so a second Send of the same id is dropped while the first
  // still waits.
  _sessionEvents.insert(ev.id());
  // Stored before the first attempt leaves.
  auto same = [&](const analyticspb::Event& p) { return p.id() == ev.id(); };
  if (std::none_of(pending_.begin(), pending_.end(), same)) pending_.push_back(ev);
  SavePending();
  StartRoutine(SendRoutine(ev));
}

void ZorvatGRPC::AddFailedEvent(const analyticspb::Event& ev) {
  auto same = [&](const analyticspb::Event& p) { return p.id() == ev.id(); };
  if (std::any_of(_failedEvents.begin(), _failedEvents.end(), same)) return;
  _failedEvents.push_back(ev);
  Log::Debug("Added failed event " + ev.id());
}

void ZorvatGRPC::RemoveFailedEvent(const std::string& id) {
  std::erase_if(_failedEvents, [&](const analyticspb::Event& p) { return p.id() == id; });
}

void ZorvatGRPC::RemovePending(const std::string& id) {
  std::erase_if(pending_, [&](const analyticspb::Event& p) { return p.id() == id; });
}

void ZorvatGRPC::SavePending() {
  // The key may still hold an earlier launch's events (a send before InitFromProtocol): take them in
  // before it is overwritten.
  TakeStoredEvents();
  const size_t bound = engine::World::Current().Get<GrpcTransportSettings>().maxBufferedEvents;
  if (pending_.size() > bound) {
    // The oldest accepted events go first; a retry of one dropped here is not stored again.
    const size_t excess = pending_.size() - bound;
    for (size_t i = 0; i < excess; ++i) RemoveFailedEvent(pending_[i].id());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(excess));
    // dropped_ is still zero at the first overflow only, so the warning appears once.
    if (dropped_ == 0) {
      Log::Warn("The offline event buffer is full (" + std::to_string(bound) + " events); the oldest are dropped");
    }
    dropped_ += static_cast<int>(excess);
  }
  PreferencesStorage& storage = PreferencesStorage::Instance();
  if (pending_.empty()) {
    if (storage.HasKey(Constants::EventDatagRPC)) storage.Delete(Constants::EventDatagRPC);
    return;
  }
  storage.SetString(Constants::EventDatagRPC, WriteProtoBuffer(pending_));
}

// Takes the event by value because the coroutine can outlive the reference given to Send.
engine::Routine ZorvatGRPC::SendRoutine(analyticspb::Event ev) {
  // Locals live at function scope with distinct names, and the waits capture only plain pointers to
  // them: this compiler mishandles same-named nested coroutine locals and owning captures in a
  // co_await expression.
  TrackerClient::OutcomePtr batchOutcome;
  TrackerClient::OutcomePtr singleOutcome;
  std::vector<analyticspb::Event> batchCopy;
  if (!InternetConnectionUtils::IsConnected() || !_trackerClient || _trackerClient->IsShutDown()) {
    // Offline, the event joins the batch that a later Send flushes.
    AddFailedEvent(ev);
    SavePending();
    Log::Debug("Found " + std::to_string(_failedEvents.size()) + " failed events. Saving...");
    co_return;
  }
  if (!_failedEvents.empty()) {
    // Emptying the queue before the wait keeps another routine that starts meanwhile from sending
    // the same batch.
    batchCopy.swap(_failedEvents);
    Log::Debug("Sending " + std::to_string(batchCopy.size()) + " events");
    analyticspb::Events batch;
    for (const analyticspb::Event& failed : batchCopy) *batch.add_events() = failed;
    batchOutcome = _trackerClient->TrackAll(batch);
    // The raw pointer stays valid because batchOutcome lives in the coroutine frame across the
    // wait.
    co_await engine::WaitUntil([outcome = batchOutcome.get()] { return outcome->done.load(); });
    // Cancelled at quit: the batch stays stored for the next launch.
    if (!batchOutcome->delivered) co_return;
    Log::Debug("Sent " + std::to_string(batchCopy.size()) + " events!");
    for (const analyticspb::Event& failed : batchCopy) RemovePending(failed.id());
    SavePending();
  }
  // Checked again because the client may have been shut down or reset during the wait.
  if (!_trackerClient || _trackerClient->IsShutDown()) co_return;
  singleOutcome = _trackerClient->Track(ev);
  co_await engine::WaitUntil([outcome = singleOutcome.get()] { return outcome->done.load(); });
  // An undelivered event stays in pending_, and so in storage.
  if (!singleOutcome->delivered) co_return;
  Log::Debug("Sent event " + ev.id());
  RemoveFailedEvent(ev.id());
  RemovePending(ev.id());
  SavePending();
}

void ZorvatGRPC::DisconnectFromTracker() {
  if (!_trackerClient) return;
  // The channel state decides the log lines only; both branches shut the client down.
  grpc_connectivity_state state = _trackerClient->ChannelState();
  if (state == GRPC_CHANNEL_READY || state == GRPC_CHANNEL_IDLE) {
    Log::Debug("Disconnecting from Tracker");
    _trackerClient->Shutdown();
    Log::Debug("Done");
  } else {
    Log::Warn("Couldnt disconnect because channel state was " + TrackerClient::StateName(state));
    // Still end the workers: a process must not hang, nor a worker outlive the world.
    _trackerClient->Shutdown();
  }
  _trackerClient.reset();
}

void ZorvatGRPC::OnApplicationQuit() {
  DisconnectFromTracker();
  AutoSingletonMono::OnApplicationQuit();
}

void ZorvatGRPC::OnDestroy() {
  // After a quit the pointer is already null, so this acts when the object is destroyed without
  // one.
  if (_trackerClient) {
    _trackerClient->Shutdown();
    _trackerClient.reset();
  }
}

}  // namespace zorvat
