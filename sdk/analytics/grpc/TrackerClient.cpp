/*
 * Sends events to the Tracker service and repeats a failed call until it succeeds or the client
 * shuts down. A send becomes a job in a map ordered by due time; the timer thread takes due jobs
 * and starts calls, and the completion thread either finishes a job or puts it back with a later
 * due time. One mutex guards the waiting jobs, the calls in flight and the stop flags, and one
 * condition variable signals changes to them. Callers hold a shared outcome, which stays valid
 * after the client is gone.
 */
#include "sdk/analytics/grpc/TrackerClient.h"

#include <sstream>

namespace zorvat {

// One send across all its attempts. batch selects which of the two messages is filled and sent.
struct TrackerClient::Job {
  bool batch = false;
  analyticspb::Event event;
  analyticspb::Events events;
  OutcomePtr outcome = std::make_shared<Outcome>();
  // Counts failed calls; a refusal by the breaker does not raise it.
  int retries = 0;
};

// State of a single attempt. gRPC writes into it until the tag returns, so it must keep its
// address, and a ClientContext cannot serve a second call.
struct TrackerClient::Call {
  std::shared_ptr<Job> job;
  grpc::ClientContext context;
  analyticspb::EventResponse response;
  grpc::Status status;
  std::unique_ptr<grpc::ClientAsyncResponseReader<analyticspb::EventResponse>> reader;
};

namespace {

std::string ThreadId() {
  std::ostringstream out;
  out << std::this_thread::get_id();
  return out.str();
}

std::string CodeName(grpc::StatusCode code) {
  switch (code) {
    case grpc::StatusCode::OK: return "OK";
    case grpc::StatusCode::CANCELLED: return "Cancelled";
    case grpc::StatusCode::UNKNOWN: return "Unknown";
    case grpc::StatusCode::INVALID_ARGUMENT: return "InvalidArgument";
    case grpc::StatusCode::DEADLINE_EXCEEDED: return "DeadlineExceeded";
    case grpc::StatusCode::NOT_FOUND: return "NotFound";
    case grpc::StatusCode::ALREADY_EXISTS: return "AlreadyExists";
    case grpc::StatusCode::PERMISSION_DENIED: return "PermissionDenied";
    case grpc::StatusCode::RESOURCE_EXHAUSTED: return "ResourceExhausted";
    case grpc::StatusCode::FAILED_PRECONDITION: return "FailedPrecondition";
    case grpc::StatusCode::ABORTED: return "Aborted";
    case grpc::StatusCode::OUT_OF_RANGE: return "OutOfRange";
    case grpc::StatusCode::UNIMPLEMENTED: return "Unimplemented";
    case grpc::StatusCode::INTERNAL: return "Internal";
    case grpc::StatusCode::UNAVAILABLE: return "Unavailable";
    case grpc::StatusCode::DATA_LOSS: return "DataLoss";
    case grpc::StatusCode::UNAUTHENTICATED: return "Unauthenticated";
    default: return std::to_string(static_cast<int>(code));
  }
}

}  // namespace

// breaker_ reads options_, which is declared earlier and so is already initialised; the parameter
// has been moved from.
TrackerClient::TrackerClient(Options options) : options_(std::move(options)), breaker_(options_.breaker) {
  auto credentials = options_.credentials ? options_.credentials : grpc::SslCredentials(grpc::SslCredentialsOptions());
  channel_ = grpc::CreateChannel(options_.target, credentials);
  stub_ = analyticspb::Tracker::NewStub(channel_);
  // The threads start last because an attempt uses stub_.
  timer_ = std::thread([this] { TimerLoop(); });
  completions_ = std::thread([this] { CompletionLoop(); });
}

TrackerClient::~TrackerClient() { Shutdown(); }

void TrackerClient::Warn(const std::string& line) const {
  if (options_.warn) options_.warn(line);
}

TrackerClient::OutcomePtr TrackerClient::Track(const analyticspb::Event& event) {
  auto job = std::make_shared<Job>();
  job->event = event;
  return Start(std::move(job));
}

TrackerClient::OutcomePtr TrackerClient::TrackAll(const analyticspb::Events& events) {
  auto job = std::make_shared<Job>();
  job->batch = true;
  job->events = events;
  return Start(std::move(job));
}

TrackerClient::OutcomePtr TrackerClient::Start(std::shared_ptr<Job> job) {
  OutcomePtr outcome = job->outcome;
  Schedule(std::move(job), std::chrono::steady_clock::now());
  return outcome;
}

void TrackerClient::Finish(const std::shared_ptr<Job>& job, bool delivered) {
  // delivered is stored before done, so a reader that sees done also sees the final result.
  job->outcome->delivered = delivered;
  job->outcome->done = true;
}

void TrackerClient::Schedule(std::shared_ptr<Job> job, Due when) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      waiting_.emplace(when, std::move(job));
      // The new job may be due before the one the timer is sleeping for, so the timer must look
      // again.
      wake_.notify_all();
      return;
    }
  }
  Finish(job, false);
}

void TrackerClient::TimerLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (waiting_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto first = waiting_.begin();
    if (first->first > std::chrono::steady_clock::now()) {
      wake_.wait_until(lock, first->first);
      continue;
    }
    std::shared_ptr<Job> job = std::move(first->second);
    waiting_.erase(first);
    // Attempt and Schedule lock mutex_ themselves; calling them with it held would deadlock.
    lock.unlock();
    Attempt(job);
    lock.lock();
  }
}

void TrackerClient::Attempt(const std::shared_ptr<Job>& job) {
  if (!breaker_.TryAcquire()) {
    Warn("[" + ThreadId() + "] RPC: Exception: The circuit is now open and is not allowing calls.");
    Schedule(job, std::chrono::steady_clock::now() + options_.retryWait);
    return;
  }
  auto owned = std::make_unique<Call>();
  Call* call = owned.get();
  call->job = job;
  call->context.set_deadline(std::chrono::system_clock::now() + options_.deadline);
  {
    // The stop check and the insertion share one lock, so Shutdown either sees this call in
    // inFlight_ or the call is not started.
    std::lock_guard lock(mutex_);
    if (stopping_) {
      Finish(job, false);
      return;
    }
    inFlight_.push_back(std::move(owned));
  }
  job->outcome->attempts += 1;
  call->reader = job->batch ? stub_->PrepareAsyncTrackAll(&call->context, job->events, &queue_)
                            : stub_->PrepareAsyncTrack(&call->context, job->event, &queue_);
  call->reader->StartCall();
  // The call's address is the tag. From here the completion thread may destroy the call, so it
  // must not be touched again.
  call->reader->Finish(&call->response, &call->status, call);
}

void TrackerClient::CompletionLoop() {
  void* tag = nullptr;
  bool ok = false;
  // Next blocks for a tag and returns false once the queue is shut down and drained.
  while (queue_.Next(&tag, &ok)) {
    Call* call = static_cast<Call*>(tag);
    // Runs before the call is erased, since it reads the status, and without the lock, since
    // Schedule takes it. Shutdown therefore sees an empty inFlight_ after the outcome or the retry
    // is settled.
    OnCallDone(call->job, call->status);
    std::lock_guard lock(mutex_);
    std::erase_if(inFlight_, [call](const std::unique_ptr<Call>& c) { return c.get() == call; });
    wake_.notify_all();
  }
}

void TrackerClient::OnCallDone(const std::shared_ptr<Job>& job, const grpc::Status& status) {
  // The answer is not inspected: any completed call is a delivery.
  if (status.ok()) {
    breaker_.RecordSuccess();
    Finish(job, true);
    return;
  }
  breaker_.RecordFailure();
  job->retries += 1;
  std::string message = "Status(StatusCode=\"" + CodeName(status.error_code()) + "\", Detail=\"" +
                        status.error_message() + "\")";
  Warn("[" + ThreadId() + "] RPC: Exception: " + CodeName(status.error_code()) + " - " + status.error_message() +
       " - " + message + " - Retrying " + std::to_string(job->retries));
  // Once stopping_ is set, this finishes the job as undelivered instead of queuing it.
  Schedule(job, std::chrono::steady_clock::now() + options_.retryWait);
}

grpc_connectivity_state TrackerClient::ChannelState() const {
  // Passing false reads the state without starting a connection; the channel is null after
  // Shutdown.
  return channel_ ? channel_->GetState(false) : GRPC_CHANNEL_SHUTDOWN;
}

std::string TrackerClient::StateName(grpc_connectivity_state state) {
  switch (state) {
    case GRPC_CHANNEL_IDLE: return "Idle";
    case GRPC_CHANNEL_CONNECTING: return "Connecting";
    case GRPC_CHANNEL_READY: return "Ready";
    case GRPC_CHANNEL_TRANSIENT_FAILURE: return "TransientFailure";
    case GRPC_CHANNEL_SHUTDOWN: return "Shutdown";
  }
  return "Unknown";
}

void TrackerClient::Shutdown() {
  std::multimap<Due, std::shared_ptr<Job>> cancelled;
  {
    std::unique_lock lock(mutex_);
    if (shutDown_) return;
    stopping_ = true;
    cancelled.swap(waiting_);
    wake_.notify_all();
  }
  for (auto& [due, job] : cancelled) Finish(job, false);
  // After this join no new call can enter inFlight_, so waiting for it to empty is final. With the
  // default deadline that wait lasts up to 6 seconds.
  if (timer_.joinable()) timer_.join();
  {
    std::unique_lock lock(mutex_);
    // Calls in flight end by their own deadline; past it (and a margin) they are cancelled so that
    // quitting never hangs on a peer that ignores deadlines.
    if (!wake_.wait_for(lock, options_.deadline + std::chrono::seconds(1), [this] { return inFlight_.empty(); })) {
      // A cancelled call still returns its tag, so the completion thread empties the list.
      for (auto& call : inFlight_) call->context.TryCancel();
      wake_.wait(lock, [this] { return inFlight_.empty(); });
    }
    shutDown_ = true;
  }
  // No call is left to finish: the queue can end, and its thread with it.
  queue_.Shutdown();
  if (completions_.joinable()) completions_.join();
  stub_.reset();
  channel_.reset();
}

}  // namespace zorvat
