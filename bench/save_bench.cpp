// Speed of the save data: preference reads and writes on small and large stores, and whole-file saves
// and loads of 1,000 records.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "game/save/JSONController.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveFileFormat.h"

namespace {

// A store of `records` records: integer preferences, two records each.
void FillStore(int records) {
  // Each integer takes two records, hence half as many names: 50 records give pref0 to pref24, and
  // 5,000 give pref0 to pref2499. An odd count is rounded down.
  for (int i = 0; i < records / 2; ++i) PlayerPrefsSafe::SetInt("pref" + std::to_string(i), i * 7919);
}

void BM_GetInt(benchmark::State& state) {
  engine::World world;
  FillStore(static_cast<int>(state.range(0)));
  // A quarter of the record count is the middle of the names: pref12 of 25, or pref1250 of 2,500.
  // It is always a stored name, so the -1 default is not what gets measured, and building the
  // string stays outside the timed loop.
  const std::string name = "pref" + std::to_string(state.range(0) / 4);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefsSafe::GetInt(name, -1));
}
BENCHMARK(BM_GetInt)->Arg(50)->Arg(5000);

void BM_SetInt(benchmark::State& state) {
  engine::World world;
  FillStore(static_cast<int>(state.range(0)));
  const std::string name = "pref" + std::to_string(state.range(0) / 4);
  int value = 0;
  // The name is already stored and the value differs from the previous write each time.
  for (auto _ : state) PlayerPrefsSafe::SetInt(name, ++value);
}
BENCHMARK(BM_SetInt)->Arg(50)->Arg(5000);

void BM_StringHash(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefsSafe::StringHash("currentNight"));
}
BENCHMARK(BM_StringHash);

// A world whose scene holds a save controller writing into a scratch folder.
class SaveBench {
 public:
  SaveBench() {
    // The process id keeps two runs at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("nightdesk-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    world_.platform().SetPersistentDataPath(folder_.string());
    world_.log().SetKeepLines(false);
    // The builder captures `this` and fills in controller_ when the scene is loaded, so a
    // SaveBench must stay at one address.
    world_.scenes().Register("Bench", [this](engine::Scene& scene) {
      controller_ = &scene.CreateObject("Save").AddComponent<Core::JSONController>();
    });
    world_.scenes().LoadNow("Bench");
    FillStore(1000);
    // This switch is static and outlives the object, so the destructor turns flushing back on for
    // later benchmarks.
    Core::SaveFile::SetFlushToDisk(false);
  }
  ~SaveBench() {
    Core::SaveFile::SetFlushToDisk(true);
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which would end the program from a
    // destructor.
    std::filesystem::remove_all(folder_, ignored);
  }
  Core::JSONController& controller() { return *controller_; }

 private:
  std::filesystem::path folder_;
  engine::World world_;
  // Owned by the scene, so valid only while that scene is loaded.
  Core::JSONController* controller_ = nullptr;
};

void BM_SerialiseStore1000(benchmark::State& state) {
  engine::World world;
  FillStore(1000);
  // Saving_Str() is called inside the loop, so its cost counts too.
  for (auto _ : state)
    benchmark::DoNotOptimize(Core::SaveFileFormat::Write(Core::JsonSafe::Item::Saving_Str()));
}
BENCHMARK(BM_SerialiseStore1000)->Unit(benchmark::kMicrosecond);

void BM_SaveJson1000NoFlush(benchmark::State& state) {
  SaveBench bench;
  for (auto _ : state) bench.controller().Save_JSON();
}
BENCHMARK(BM_SaveJson1000NoFlush)->Unit(benchmark::kMicrosecond);

void BM_LoadJson1000(benchmark::State& state) {
  SaveBench bench;
  // Writes the file that every timed load then reads.
  bench.controller().Save_JSON();
  for (auto _ : state) bench.controller().Load_JSON();
}
BENCHMARK(BM_LoadJson1000)->Unit(benchmark::kMicrosecond);

}  // namespace
