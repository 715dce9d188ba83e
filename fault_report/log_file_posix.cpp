// The log file on POSIX systems: opened without blocking, written only if it is a regular
// file, and left as it was, or gone, when the line cannot be written.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "fault_report/fault_report.h"

namespace zelvar {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A limit on the size of the user's files (ulimit -f) would end the program at the write
// with SIGXFSZ, leaving an empty log; ignored while the log is written, the write fails
// with EFBIG instead, which the warning names, and the empty file goes.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    restore_ = ::sigaction(SIGXFSZ, &ignore, &saved_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (restore_) ::sigaction(SIGXFSZ, &saved_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction saved_ {};
  bool restore_ = false;
};

}  // namespace

bool WriteLogFile(const QString& path, const QByteArray& line, QString& reason) {
  const FileSizeSignalIgnored fileSizeSignal;
  const QByteArray name = QFile::encodeName(path);
  // O_NONBLOCK: a FIFO without a reader would block the open forever. No O_TRUNC: nothing
  // is cut before the file is known to be a regular one, and an older report stays whole
  // until the new line is in.
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(name.constData(), flags | O_EXCL, 0666);
  const bool created = fd >= 0;
  if (!created && errno == EEXIST) fd = ::open(name.constData(), flags, 0666);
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
  const bool regular = ok;
  if (ok) {
    const int status = ::fcntl(fd, F_GETFL);
    ok = status != -1 && ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != -1;
    error = errno;
  }
  // The line over the start of the file, then the file cut to its length.
  qsizetype done = 0;
  while (ok && done < line.size()) {
    const ssize_t n = ::pwrite(fd, line.constData() + done, size_t(line.size() - done), done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    error = n == 0 ? EIO : errno;
    done += n > 0 ? n : 0;
  }
  if (ok && ::ftruncate(fd, line.size()) != 0) {
    ok = false;
    error = errno;
  }
  // A failed write (a full disk) leaves no empty or half-written log of its own: where
  // the path names the file itself, not through a link, the file goes.
  if (!ok && regular && (created || done > 0)) {
    struct stat named {};
    if (::ftruncate(fd, 0) == 0 && ::lstat(name.constData(), &named) == 0 &&
        S_ISREG(named.st_mode) && named.st_dev == info.st_dev && named.st_ino == info.st_ino)
      ::unlink(name.constData());
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok && error != 0) reason = SystemReason(error);
  return ok;
}

}  // namespace zelvar
