// The clipboard held by another program (xclip on a private X server): the window pastes
// what that owner serves, its copy buttons take the clipboard over, and an owner that
// never answers or has gone leaves the boxes as they were. Clicks and pastes are real X
// input (xdotool): the X server orders clipboard owners by the time of the user's input,
// which synthetic Qt events do not carry.

#include <signal.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "main_window/main.h"
#include "tests/support/counting_report.h"
#include "tests/support/modal_watch.h"

namespace {

// Another program that owns the clipboard and serves `text`, as `type`, until it loses it.
class ForeignOwner {
 public:
  explicit ForeignOwner(const QByteArray& text, const QString& type = "UTF8_STRING") {
    process_.start("xclip", {"-quiet", "-selection", "clipboard", "-t", type, "-i"});
    if (!process_.waitForStarted()) return;
    process_.write(text);
    process_.closeWriteChannel();
  }
  ~ForeignOwner() {
    if (process_.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
    process_.kill();
    process_.waitForFinished();
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
};

// What another program reads from the clipboard. The window answers its request from
// the event loop, so the loop keeps running while the reader waits.
QString ReadAsAnotherProgram() {
  QProcess reader;
  reader.start("xclip", {"-o", "-selection", "clipboard"});
  QElapsedTimer timer;
  timer.start();
  while (reader.state() != QProcess::NotRunning && timer.elapsed() < 10000) QTest::qWait(20);
  if (reader.state() != QProcess::NotRunning) {
    reader.kill();
    reader.waitForFinished();
    return QStringLiteral("(no answer)");
  }
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// Real X input to the window that has the focus.
void Xdotool(const QStringList& args) { QProcess::execute("xdotool", args); }

// A real click in the middle of `w`.
void RealClick(QWidget* w) {
  const QPoint p = w->mapTo(w->window(), w->rect().center());
  Xdotool({"mousemove", "--window", QString::number(w->window()->winId()), QString::number(p.x()),
           QString::number(p.y()), "click", "1"});
}

}  // namespace

class ClipboardOwnerTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pastesWhatAnotherOwnerServes();
  void copyButtonsTakeTheClipboardOver();
  void ownerThatNeverAnswers();
  void ownerThatHasGone();
  void ownerWithoutText();

 private:
  void TypeInto(QLineEdit* box, const QString& text);
  // The boxes, the focus and the reports are as `dec` and `hex` say.
  void ExpectUnchanged(const QString& dec, const QString& hex);

  std::unique_ptr<zelvar::Main> window_;
  int reports_ = 0;  // mismatches of the round-trip check, counted instead of shown
  zelvar::testing::CountingReport report_{reports_};
  QLineEdit* dec_ = nullptr;
  QLineEdit* hex_ = nullptr;
};

void ClipboardOwnerTest::init() {
  reports_ = 0;
  window_ = std::make_unique<zelvar::Main>(report_);
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  dec_ = window_->findChild<QLineEdit*>("TextDec");
  hex_ = window_->findChild<QLineEdit*>("TextHex");
  QVERIFY(dec_ && hex_);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dec_));
}

void ClipboardOwnerTest::cleanup() { window_.reset(); }

void ClipboardOwnerTest::TypeInto(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, text);
}

void ClipboardOwnerTest::ExpectUnchanged(const QString& dec, const QString& hex) {
  QCOMPARE(dec_->text(), dec);
  QCOMPARE(hex_->text(), hex);
  QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(dec_));
  QCOMPARE(reports_, 0);
}

void ClipboardOwnerTest::pastesWhatAnotherOwnerServes() {
  ForeignOwner owner("12x34");
  QClipboard* clipboard = QGuiApplication::clipboard();
  QTRY_COMPARE(clipboard->text(), QString("12x34"));
  QVERIFY(!clipboard->ownsClipboard());
  Xdotool({"key", "ctrl+v"});
  QTRY_COMPARE(dec_->text(), QString("12"));
  ExpectUnchanged("12", "C");
}

void ClipboardOwnerTest::copyButtonsTakeTheClipboardOver() {
  ForeignOwner owner("999");
  QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString("999"));
  TypeInto(dec_, "255");
  RealClick(window_->findChild<QPushButton*>("Command1"));
  QTRY_VERIFY(QGuiApplication::clipboard()->ownsClipboard());
  QCOMPARE(ReadAsAnotherProgram(), QString("255"));
  // The former owner lost the clipboard and ends.
  QVERIFY(owner.process().state() == QProcess::NotRunning || owner.process().waitForFinished(5000));
  RealClick(window_->findChild<QPushButton*>("Command2"));
  QTRY_COMPARE(ReadAsAnotherProgram(), QString("FF"));
}

void ClipboardOwnerTest::ownerThatNeverAnswers() {
  TypeInto(dec_, "255");
  ForeignOwner owner("42");
  QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard() &&
              QGuiApplication::clipboard()->text() == "42");
  // Stopped, it still owns the clipboard but answers no request.
  QVERIFY(::kill(static_cast<pid_t>(owner.process().processId()), SIGSTOP) == 0);
  QElapsedTimer waited;
  waited.start();
  // The paste waits for the owner and gives up; the "1" typed after it then arrives.
  Xdotool({"key", "ctrl+v", "1"});
  QTRY_COMPARE_WITH_TIMEOUT(dec_->text(), QString("2551"), 20000);
  std::printf("a paste from an owner that never answers gave up after about %lld ms\n",
              static_cast<long long>(waited.elapsed()));
  ExpectUnchanged("2551", "9F7");
}

void ClipboardOwnerTest::ownerThatHasGone() {
  TypeInto(dec_, "255");
  {
    ForeignOwner owner("42");
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString("42"));
  }
  Xdotool({"key", "ctrl+v", "1"});
  QTRY_COMPARE(dec_->text(), QString("2551"));
  ExpectUnchanged("2551", "9F7");
}

// An owner that serves only HTML: Ctrl+V leaves the text and its selection alone.
void ClipboardOwnerTest::ownerWithoutText() {
  TypeInto(dec_, "255");
  Xdotool({"key", "ctrl+a"});
  QTRY_COMPARE(dec_->selectedText(), QString("255"));
  ForeignOwner owner("<b>42</b>", "text/html");
  QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard() &&
              QGuiApplication::clipboard()->mimeData()->hasHtml());
  QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
  // Shift+Left after the paste shows that the paste has been handled and that the
  // selection it found was the whole text.
  Xdotool({"key", "ctrl+v", "shift+Left"});
  QTRY_COMPARE(dec_->selectedText(), QString("25"));
  ExpectUnchanged("255", "FF");
}

QTEST_MAIN(ClipboardOwnerTest)
#include "clipboard_owner_test.moc"
