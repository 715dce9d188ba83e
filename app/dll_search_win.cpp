// Where zelvar.exe loads DLLs from on Windows: the system folder, and nowhere else.
//
// A program started from a Downloads folder would otherwise load a DLL of a system name
// left beside it (or in the current folder) in place of the system's own. The DLLs that
// are not among the system's known DLLs are delay-loaded (app/CMakeLists.txt), so none is
// loaded before this has run; DLLs loaded at any later time follow the same rule.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// Before main() and before every other static initializer of the program and of Qt: 101
// is the first priority a program may give.
__attribute__((constructor(101))) void LoadDllsFromTheSystemFolderOnly() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace
