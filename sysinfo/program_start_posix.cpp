// The launcher's file test and program start on POSIX systems: stat for the file, and a
// program started as a path with fork and exec, detached from this program.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "sysinfo/program_start_platform.h"

namespace zelvar::platform {

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool IsOrdinaryFile(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  if (path.compare(name, 1, ".") == 0) return false;
  return IsRegularFile(path);
}

bool IsProgramFile(const std::string& path) {
  // A bare name would be looked for on PATH, a relative path in whatever folder this
  // program was started from.
  if (path.front() != '/') return false;
  return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

bool StartProgram(const std::string& path) {
  // The program's exec failure comes back through the pipe; its exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  // Started by a child that ends at once, so that the program is nobody's child here and
  // leaves no zombie; in a session of its own, so that a terminal's hang-up spares it.
  // Between fork and exec only calls that are safe in a child of a threaded program.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    ::setsid();
    const pid_t program = ::fork();
    if (program > 0) ::_exit(0);
    if (program == 0) {
      ::signal(SIGPIPE, SIG_DFL);
      ::execv(argv[0], argv);
    }
    // The second fork or the exec failed.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
    ::_exit(1);
  }
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    return false;
  }
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  // Nothing to read once both ends in the children are closed: the exec succeeded.
  int error = 0;
  ssize_t failed = 0;
  do {
    failed = ::read(report[0], &error, sizeof error);
  } while (failed < 0 && errno == EINTR);
  ::close(report[0]);
  return failed == 0;
}

}  // namespace zelvar::platform
