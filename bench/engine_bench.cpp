// Engine benchmarks: the conversions, one full decimal keystroke and the table building,
// with GMP's own decimal-to-hex-to-decimal round trip of the same number as the yardstick.
#include "engine/engine.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Built on the first call and then shared, so the conversions read ready tables; BM_BuildTables
// calls zelvar::BuildTables itself to time the building.
const zelvar::Tables& T() {
  static const zelvar::Tables t = zelvar::BuildTables();
  return t;
}

// Below 16^42 but not below 16^41, so ToHex starts at position 41 and yields 42 hexadecimal
// digits.
const std::string kNines(50, '9');

// The fixed seed gives the same list on each call, so the random benchmarks all work on the same
// numbers.
std::vector<std::string> RandomDecimals(std::size_t count) {
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> digit(0, 9);
  std::vector<std::string> out(count, std::string(50, '0'));
  for (auto& s : out) {
    // ToHex throws on a leading 0, so the first digit is folded into 1 to 9: a draw of 0 gives 1,
    // 8 gives 9, and 9 wraps round to 1.
    s[0] = static_cast<char>('1' + digit(rng) % 9);
    for (std::size_t i = 1; i < s.size(); ++i) s[i] = static_cast<char>('0' + digit(rng));
  }
  return out;
}

// What the decimal box does on every keystroke: clean, convert, convert back.
void Keystroke(const std::string& typed) {
  // CleanDec cuts the string it is given in place, so it gets a copy.
  std::string text = typed;
  const std::string clean = zelvar::CleanDec(text);
  const std::string hex = zelvar::ToHex(clean, T());
  std::string back = zelvar::ToDec(hex, T());
  benchmark::DoNotOptimize(back);
}

void BM_KeystrokeNines(benchmark::State& state) {
  for (auto _ : state) Keystroke(kNines);
}
BENCHMARK(BM_KeystrokeNines);

void BM_KeystrokeRandom(benchmark::State& state) {
  const auto inputs = RandomDecimals(64);
  std::size_t i = 0;
  for (auto _ : state) Keystroke(inputs[i++ % inputs.size()]);
}
BENCHMARK(BM_KeystrokeRandom);

void BM_ToHexNines(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zelvar::ToHex(kNines, T()));
}
BENCHMARK(BM_ToHexNines);

void BM_ToHexRandom(benchmark::State& state) {
  const auto inputs = RandomDecimals(64);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(zelvar::ToHex(inputs[i++ % inputs.size()], T()));
}
BENCHMARK(BM_ToHexRandom);

void BM_ToDecFiftyF(benchmark::State& state) {
  // The value is 16^50 - 1: ToDec sums fifty terms of 15 times a power of 16, up to 61 decimal
  // digits.
  const std::string hex(50, 'F');
  for (auto _ : state) benchmark::DoNotOptimize(zelvar::ToDec(hex, T()));
}
BENCHMARK(BM_ToDecFiftyF);

void BM_ToDecRandom(benchmark::State& state) {
  std::vector<std::string> inputs;
  // Converted before the timed loop, so ToHex's cost stays out of ToDec's figure.
  for (const auto& d : RandomDecimals(64)) inputs.push_back(zelvar::ToHex(d, T()));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(zelvar::ToDec(inputs[i++ % inputs.size()], T()));
}
BENCHMARK(BM_ToDecRandom);

void BM_BuildTables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zelvar::BuildTables());
}
BENCHMARK(BM_BuildTables);

// GMP's round trip of fifty "9": decimal text to number to hex text to number to decimal text.
void BM_GmpRoundTripNines(benchmark::State& state) {
  mpz_t v;
  mpz_init(v);
  // mpz_get_str does not check the room: it needs the digits plus two, for a sign and the ending
  // zero, so 52 for the decimal text. A longer kNines may need larger buffers.
  char hex[64];
  char dec[64];
  for (auto _ : state) {
    mpz_set_str(v, kNines.c_str(), 10);
    // Base -16 asks GMP for upper-case digits, as ToHex writes them.
    mpz_get_str(hex, -16, v);
    mpz_set_str(v, hex, 16);
    mpz_get_str(dec, 10, v);
    benchmark::DoNotOptimize(dec);
  }
  mpz_clear(v);
}
BENCHMARK(BM_GmpRoundTripNines);

// The console output, followed by the keystroke's time over GMP's round trip, both read
// in this run (medians when the run repeats, else the single figures).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) {
        // Repetitions overwrite the false slot, while their median goes to the true slot. The
        // figure is in the benchmark's own time unit, so the "ns" printed by Finalize relies on
        // both benchmarks keeping the default.
        times_[run.run_name.function_name][median] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double keystroke = Pick("BM_KeystrokeNines");
    const double gmp = Pick("BM_GmpRoundTripNines");
    // A benchmark left out by a filter reads as 0, which skips the line and avoids dividing by
    // zero.
    if (keystroke > 0 && gmp > 0) {
      std::printf("keystroke on fifty 9: %.0f ns = %.1f x GMP's round trip (%.0f ns)\n", keystroke,
                  keystroke / gmp, gmp);
    }
  }

 private:
  double Pick(const std::string& name) {
    const auto it = times_.find(name);
    if (it == times_.end()) return 0;
    const auto median = it->second.find(true);
    // The inner map is created together with its first entry, so begin() is valid here.
    return median != it->second.end() ? median->second : it->second.begin()->second;
  }
  std::map<std::string, std::map<bool, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows from argv, so whatever remains is refused.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
