// The Windows side of the launcher: the test for an ordinary file, and the start of a
// program file through CreateProcessW with the path as the program.
#include "sysinfo/program_start_platform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace zelvar::platform {

namespace {

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (n <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), n);
  return wide;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// "X:\..." or "\\server\share\...". "\x" (the root of the current drive), "X:x" (the
// drive's current folder) and "x" depend on where this program stands; the device
// namespaces "\\.\" and "\\?\" name no plain file.
bool IsFullPath(const std::wstring& p) {
  if (p.size() < 3) return false;
  if (IsLetter(p[0]) && p[1] == L':' && IsSeparator(p[2])) return true;
  return IsSeparator(p[0]) && IsSeparator(p[1]) && !IsSeparator(p[2]) && p[2] != L'.' &&
         p[2] != L'?';
}

// Windows picks the way it starts a file by its extension: only ".exe" is run as a
// program image of its own (".bat" and ".cmd" go to cmd). A colon past the drive would
// name a stream of another file.
bool IsExeName(const std::wstring& p) {
  if (p.size() < 4 || p.find(L':', 2) != std::wstring::npos) return false;
  return CompareStringOrdinal(p.c_str() + p.size() - 4, 4, L".exe", 4, TRUE) == CSTR_EQUAL;
}

// Whether `p` names a file with none of the attributes in `refused`, folders and devices
// always refused.
bool IsFileWithout(const std::wstring& p, DWORD refused) {
  const DWORD attributes = GetFileAttributesW(p.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | refused)) == 0;
}

}  // namespace

bool IsOrdinaryFile(const std::string& path) {
  return IsFileWithout(Wide(path), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

bool IsProgramFile(const std::string& path) {
  const std::wstring program = Wide(path);
  return IsFullPath(program) && IsExeName(program) && IsFileWithout(program, 0);
}

bool StartProgram(const std::string& path) {
  const std::wstring program = Wide(path);
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace zelvar::platform
