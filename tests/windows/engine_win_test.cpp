// The engine built for Windows, where long is 32 bits and the C library is another:
// conversions checked against the machine's own 64-bit arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "engine/engine.h"

namespace {

std::string HexOf(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
  return buf;
}

TEST(EngineOnWindows, ConvertsLikeTheMachine) {
  const zelvar::Tables t = zelvar::BuildTables();
  std::mt19937_64 rng(20261222);
  for (int i = 0; i < 2000; ++i) {
    // every length from 1 to 64 bits
    const std::uint64_t v = rng() >> (i % 64);
    const std::string dec = std::to_string(v);
    const std::string hex = HexOf(v);
    SCOPED_TRACE(dec);
    EXPECT_EQ(zelvar::ToDec(hex, t), v == 0 ? "" : dec);
    EXPECT_EQ(zelvar::ToHex(v == 0 ? "" : dec, t), hex);
  }
}

TEST(EngineOnWindows, FiftyHexDigitsRoundTrip) {
  const zelvar::Tables t = zelvar::BuildTables();
  std::mt19937 rng(5);
  for (int i = 0; i < 200; ++i) {
    std::string hex(1, t.HexDigits[1 + rng() % 15][0]);
    while (hex.size() < 50) hex += t.HexDigits[rng() % 16];
    SCOPED_TRACE(hex);
    EXPECT_EQ(zelvar::ToHex(zelvar::ToDec(hex, t), t), hex);
  }
}

}  // namespace
