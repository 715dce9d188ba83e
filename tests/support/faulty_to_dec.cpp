// Window tests: ToDec wrapped by the linker, wrong while a test says so.

#include "tests/support/faulty_to_dec.h"

#include <string>
#include <string_view>

#include "engine/engine.h"

// ZELVAR_TODEC_SYMBOL: the engine's ToDec as the linker names it, from the CMake file that
// asks for the wrap.
std::string RealToDec(std::string_view S,
                      const zelvar::Tables& t) __asm__("__real_" ZELVAR_TODEC_SYMBOL);
std::string WrappedToDec(std::string_view S,
                         const zelvar::Tables& t) __asm__("__wrap_" ZELVAR_TODEC_SYMBOL);

namespace {
bool toDecWrong = false;
}  // namespace

void zelvar::testing::SetToDecWrong(bool on) { toDecWrong = on; }

std::string WrappedToDec(std::string_view S, const zelvar::Tables& t) {
  return toDecWrong ? std::string("wrong") : RealToDec(S, t);
}
