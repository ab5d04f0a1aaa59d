// Starts over hostile data folders: a 50 MB endpoints file is refused unread, and a full offline
// event buffer is read and rewritten within its bound.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/storage/FileSystem.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "sdk/analytics/IAnalyticsServer.h"
#include "sdk/analytics/events/EventBuffer.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/net/ServiceEndpoints.h"

namespace {

// Sets only the data folder. Games started one after another with the same folder therefore find
// the files left by the earlier ones.
engine::testing::TestGame::Options InFolder(const std::string& folder) {
  engine::testing::TestGame::Options options;
  options.dataDir = folder;
  return options;
}

// The file is built and written once, outside the loop. Each iteration then times a whole game
// over that folder, its construction and its teardown.
void BM_StartWithHugeEndpointsFile(benchmark::State& state) {
  engine::testing::TempDir folder{"bench-endpoints"};
  std::string text = "{\"consent\":\"https://consent.example.com\"";
  // Appends distinct keys until the text reaches 52,428,800 bytes, so the file ends slightly above
  // that. The closing brace is added at the write, which keeps the JSON well formed.
  for (int i = 0; text.size() < (50u << 20); ++i) text += ",\"key" + std::to_string(i) + "\":\"value\"";
  engine::FileSystem::WriteTextAtomic(folder.Join(zorvat::ServiceEndpoints::kFileName), text + "}");
  for (auto _ : state) {
    engine::testing::TestGame game({}, InFolder(folder.Path()));
    benchmark::DoNotOptimize(zorvat::ServiceEndpoints::Current().consent.size());
  }
}
BENCHMARK(BM_StartWithHugeEndpointsFile)->Unit(benchmark::kMillisecond);

void BM_StartWithFullEventBuffer(benchmark::State& state) {
  engine::testing::TempDir folder{"bench-events"};
  {
    // This game exists only to fill the storage. The block ends its life before the measured loop
    // starts another on the same folder.
    engine::testing::TestGame game({}, InFolder(folder.Path()));
    std::vector<zorvat::EventBase> events;
    // Fills the buffer exactly to its limit, with a different name for each event.
    for (size_t i = 0; i < zorvat::kMaxBufferedEvents; ++i) {
      events.push_back(zorvat::GenericEvent("level_complete_" + std::to_string(i)));
    }
    zorvat::PreferencesStorage::Instance().SetString(zorvat::Constants::EventData, zorvat::EventBuffer::Write(events));
  }
  for (auto _ : state) {
    // The start: the preferences load, the buffer is read back and written once.
    engine::testing::TestGame game({}, InFolder(folder.Path()));
    zorvat::PreferencesStorage& storage = zorvat::PreferencesStorage::Instance();
    // A new, empty list each time, so events from one iteration don't pile up in the next.
    std::vector<zorvat::EventBase> events;
    zorvat::EventBuffer::Read(zorvat::Constants::EventData, storage.GetString(zorvat::Constants::EventData), events);
    // Stores what was just read under the same key, so the following iteration works on this
    // result rather than on the first buffer.
    storage.SetString(zorvat::Constants::EventData, zorvat::EventBuffer::Write(events));
    benchmark::DoNotOptimize(events.size());
  }
}
BENCHMARK(BM_StartWithFullEventBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
