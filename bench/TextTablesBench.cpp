#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "text/TextLookup.h"
#include "text/tables/TextTable.h"
#include "text/tables/TextTables.h"

namespace {

// The first lookup in a language builds its table, within the frame that asks
// for it: it should take well under one frame (2 ms). One iteration, since
// only the first lookup builds. When a benchmark before this one has already
// looked the language up, the same build is timed again from the table's own
// entries, so every run reports each table.
void BM_FirstLookup(benchmark::State& state, std::string code) {
  if (TextTableBuilds(code) == 0) {
    for (auto _ : state) benchmark::DoNotOptimize(&TextLookup::Translate(code, "LANG_NAME"));
    return;
  }
  std::vector<TextEntry> entries;
  for (const TextDict::Entry& entry : *FindTextTable(code)) entries.push_back({entry.key, entry.text});
  for (auto _ : state) {
    TextDict again = MakeTextDict(entries);
    benchmark::DoNotOptimize(&again);
  }
  state.SetLabel("built again");
}

// Every later lookup reads the built table.
void BM_WarmLookup(benchmark::State& state, std::string code) {
  TextLookup::Translate(code, "LANG_NAME");
  for (auto _ : state) benchmark::DoNotOptimize(&TextLookup::Translate(code, "MSG_TUTORIAL_MOVE_SCREEN"));
}

// One pair per registered table, the first lookups before any warm one.
const bool kRegistered = [] {
  for (std::string_view code : TextTableCodes()) {
    benchmark::RegisterBenchmark(("BM_FirstLookup/" + std::string(code)).c_str(), BM_FirstLookup, std::string(code))
        ->Iterations(1)
        ->Unit(benchmark::kMicrosecond);
  }
  for (std::string_view code : TextTableCodes()) {
    benchmark::RegisterBenchmark(("BM_WarmLookup/" + std::string(code)).c_str(), BM_WarmLookup, std::string(code));
  }
  return true;
}();

}  // namespace
