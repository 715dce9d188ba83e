// A stand-in for the System Information program: when started, it writes its own full
// path into a file beside it named after it with ".started" appended, so a test can
// tell that it ran and which copy ran.
#include <windows.h>

#include <cstdio>

int main() {
  char self[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return 1;
  char marker[MAX_PATH + 16];
  std::snprintf(marker, sizeof marker, "%s.started", self);
  std::FILE* f = std::fopen(marker, "w");
  if (!f) return 2;
  std::fputs(self, f);
  return std::fclose(f) == 0 ? 0 : 3;
}
