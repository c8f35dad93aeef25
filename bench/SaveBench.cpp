// The save path: the game saves after nearly every action, so the compact
// text, its cipher, the game thread's share of a save, the writer thread's
// durable write and a first start are measured on a mid-game record. The float cut is measured both ways: by hand (what the game runs)
// and by the regular expression it stands in for.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <regex>
#include <string>

#include "../tests/persistence/SampleRecords.h"
#include "engine/DurableFile.h"
#include "engine/Engine.h"
#include "persistence/ConfigManager.h"
#include "persistence/SaveJson.h"
#include "persistence/SaveKeys.h"
#include "persistence/SaveSettings.h"
#include "persistence/SaveText.h"
#include "shell/GameManager.h"
#include "BenchGame.h"

namespace {

// The mid-game record of the tests: gear, kept fish, statistics, a running
// tournament. The run's one engine, on a private data folder: the
// new player's record asks it for the device's language, and the saves write
// into its folder.
ConfigData BenchRecord() {
  qmbench::Headless();
  return persistence::samples::MidGame();
}

std::string PlainText(const ConfigData& data) {
  persistence::SaveWriter writer({.compact = true, .blankGearTexts = true});
  writer.Write(data);
  return writer.Take();
}

void BM_ZipData(benchmark::State& state) {
  const ConfigData data = BenchRecord();
  for (auto _ : state) benchmark::DoNotOptimize(ConfigManager::ZipData(data));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(ConfigManager::ZipData(data).size()));
}
BENCHMARK(BM_ZipData);

void BM_UnZipData(benchmark::State& state) {
  const std::string text = ConfigManager::ZipData(BenchRecord());
  for (auto _ : state) benchmark::DoNotOptimize(ConfigManager::UnZipData(text));
}
BENCHMARK(BM_UnZipData);

void BM_EncryptString(benchmark::State& state) {
  const std::string text = ConfigManager::ZipData(BenchRecord());
  for (auto _ : state) benchmark::DoNotOptimize(ConfigManager::EncryptString(text));
}
BENCHMARK(BM_EncryptString);

void BM_FloatCutsByHand(benchmark::State& state) {
  const std::string text = PlainText(BenchRecord());
  for (auto _ : state) {
    std::string cut = text;
    for (const auto& c : persistence::kFloatCuts) cut = persistence::ShortFloats(cut, c.key, c.length);
    benchmark::DoNotOptimize(cut);
  }
}
BENCHMARK(BM_FloatCutsByHand);

void BM_FloatCutsByRegex(benchmark::State& state) {
  const std::string text = PlainText(BenchRecord());
  std::vector<std::regex> patterns;
  for (const auto& c : persistence::kFloatCuts) {
    patterns.emplace_back("\"" + std::string(c.key) + "\":+?\\d{0,9}.+?\\d{0,2},");
  }
  for (auto _ : state) {
    std::string cut = text;
    for (size_t i = 0; i < patterns.size(); ++i) {
      std::string out;
      auto last = cut.cbegin();
      for (std::sregex_iterator it(cut.begin(), cut.end(), patterns[i]), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        const std::string match = it->str();
        std::string kept = match.substr(0, match.find('.') + static_cast<size_t>(persistence::kFloatCuts[i].length));
        if (kept.find(',') == std::string::npos) kept += ',';
        out += kept;
        last = (*it)[0].second;
      }
      out.append(last, cut.cend());
      cut = std::move(out);
    }
    benchmark::DoNotOptimize(cut);
  }
}
BENCHMARK(BM_FloatCutsByRegex);

// What a save costs the game thread: the compact text built into a reused
// buffer and handed to the writer thread, which enciphers, encodes and writes
// it meanwhile (newest wins); its outcomes are taken as a frame would. Goals: a usual mid-game record (40 kept fish, a dozen gear
// items, tasks, a tournament: about 6,000 compact characters) within 40 us,
// the 600 kept fish the rules allow within 120 us.
void BM_SaveConfig(benchmark::State& state, ConfigData (*record)()) {
  BenchRecord();
  GameManager::gUserData = record();
  engine::Engine& app = engine::Engine::Current();
  for (auto _ : state) {
    ConfigManager::SaveConfig();
    app.Writer().DeliverFinished();
  }
  ConfigManager::WaitForSave();
  state.counters["compact_chars"] = static_cast<double>(PlainText(GameManager::gUserData).size());
}
BENCHMARK_CAPTURE(BM_SaveConfig, MidGame_goal_40us, &persistence::samples::MidGameFortyFish)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveConfig, SixHundredFish_goal_120us, &persistence::samples::SixHundredFish)
    ->Unit(benchmark::kMicrosecond);

// What the writer thread does with each save: temporary file, flush, backup
// link, rename, folder flush; with and without the flushes.
void BM_DurableWrite(benchmark::State& state) {
  BenchRecord();
  const std::filesystem::path folder = engine::Engine::Current().DataFolder();
  const std::string bytes = ConfigManager::EncryptString(ConfigManager::ZipData(BenchRecord())) + "\n";
  engine::ReplaceOptions options;
  options.backup = folder / "bench.ini.bak";
  options.sync = state.range(0) != 0;
  for (auto _ : state) engine::ReplaceFileDurably(folder / "bench.ini", bytes, options);
  state.SetLabel(options.sync ? "with fsync" : "without fsync");
}
BENCHMARK(BM_DurableWrite)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A first start: the key derived from the pass phrase, the cipher set up, the
// new player's record made and written to disk.
void BM_FirstStart(benchmark::State& state) {
  BenchRecord();
  engine::Engine& app = engine::Engine::Current();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(app.DataFolder() / "config.ini");
    std::filesystem::remove(app.DataFolder() / "config.ini.bak");
    state.ResumeTiming();
    const persistence::CipherKey key = persistence::DeriveKey(persistence::settings::kSavePassPhrase);
    persistence::CipherSession cipher(key, persistence::IvFromString(persistence::settings::kSaveIv));
    benchmark::DoNotOptimize(ConfigManager::LoadOrCreateConfig());
    ConfigManager::WaitForSave();
  }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMicrosecond);

}  // namespace
