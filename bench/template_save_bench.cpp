// Saving and loading "configuration.dat" with 500 unlocked identifiers, through the real file
// layer (temp file, fsync, rename) in a scratch data folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/testing/TestGame.h"
#include "template/save/NrbfReader.h"
#include "template/save/NrbfWriter.h"
#include "template/save/SaveFile.h"
#include "template/shop/ShopModule.h"

namespace {

using namespace PlayframeNamespace;

// Measures the shop's save record in two ways: a full save and load through SaveFile, and the
// encoder and decoder alone in memory. Both start from the same Record500 data, turned into
// SaveValues before the loop so that the conversion isn't timed. The difference between the two
// results is roughly the cost of the file layer.
ShopModule::SaveData Record500() {
  ShopModule::SaveData data;
  data.coins = 123456;
  for (int i = 0; i < 500; ++i) data.unlockedItems.push_back("category_" + std::to_string(i) + "_item");
  // Multiples of 7 up to 35, so each equipped identifier is also among the unlocked ones.
  for (int i = 0; i < 6; ++i) data.equippedItems.push_back("category_" + std::to_string(i * 7) + "_item");
  data.nextFreeUnlock = std::string("category_77_item");
  data.nextFreeUnlockProgress = 9;
  return data;
}

// The process id in the name keeps benchmark processes running at the same time out of each
// other's folder.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("brisko_save_bench_" + std::to_string(::getpid()));
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(path, ignored);
  }
};

void BM_SaveAndLoad500Identifiers(benchmark::State& state) {
  // Declared before the game, so it is destroyed after it and the folder outlives its user.
  ScratchFolder folder;
  engine::testing::TestGame::Options options;
  options.dataDir = folder.path.string();
  engine::testing::TestGame game({}, options);
  SaveFile file(ShopModule::SAVE_FILE_NAME, ShopModule::SaveData::Class());
  const SaveValues values = Record500().ToValues();
  for (auto _ : state) {
    if (!file.Save(values)) {
      // SkipWithError doesn't leave the loop by itself, hence the break.
      state.SkipWithError("save failed");
      break;
    }
    auto loaded = file.Load();
    if (!loaded) {
      state.SkipWithError("load failed");
      break;
    }
    // Keeps the compiler from dropping a result nobody reads.
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_SaveAndLoad500Identifiers)->Unit(benchmark::kMicrosecond);

// The codec alone, without the disk.
void BM_EncodeDecode500Identifiers(benchmark::State& state) {
  engine::testing::TestGame game;
  const SaveClass& saveClass = ShopModule::SaveData::Class();
  const SaveValues values = Record500().ToValues();
  for (auto _ : state) {
    auto bytes = EncodeSaveRecord(saveClass, values);
    auto decoded = DecodeSaveRecord(saveClass, bytes);
    if (!decoded.Ok()) {
      state.SkipWithError(decoded.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(decoded);
  }
}
BENCHMARK(BM_EncodeDecode500Identifiers)->Unit(benchmark::kMicrosecond);

}  // namespace
