#pragma once

// Window tests: the engine's ToDec, made to give a wrong number on request, so that the
// window's round-trip check can be seen to fail. It is linked over the engine's own with
// the linker's --wrap (zelvar_wrap_to_dec in tests/CMakeLists.txt): the window's code is the
// one the program runs, and the engine stays as it is.

namespace zelvar::testing {

// While on, every ToDec the window calls gives "wrong", a text that no decimal box holds.
void SetToDecWrong(bool on);

}  // namespace zelvar::testing
