// The log file on POSIX systems: opened without blocking, written only if it is a regular
// file.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "main_window/fault_report.h"

namespace zelvar {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

bool WriteLogFile(const QString& path, const QByteArray& line, QString& reason) {
  // O_NONBLOCK: a FIFO without a reader would block the open forever. No O_TRUNC until the
  // file is known to be a regular one, so nothing else is touched.
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = SystemReason(errno);
    return false;
  }
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  int error = errno;
  if (ok && !S_ISREG(info.st_mode)) {
    ok = false;
    error = 0;
    reason = S_ISDIR(info.st_mode)    ? QStringLiteral("It is a folder, not a regular file.")
             : S_ISFIFO(info.st_mode) ? QStringLiteral("It is a FIFO, not a regular file.")
                                      : QStringLiteral("It is a device, not a regular file.");
  }
  if (ok) {
    const int flags = ::fcntl(fd, F_GETFL);
    ok = flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1 && ::ftruncate(fd, 0) == 0;
    error = errno;
  }
  for (qsizetype done = 0; ok && done < line.size();) {
    const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    error = n == 0 ? EIO : errno;
    done += n > 0 ? n : 0;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok && error != 0) reason = SystemReason(error);
  return ok;
}

}  // namespace zelvar
