// A long session with the real window, headless: a seeded random mix of keystrokes,
// deletions, selections, pastes, Paste Number, undo, copy buttons and focus changes in
// both boxes. After every step
// the boxes must hold a clean number and its exact conversion (checked against GMP), no
// report may have been raised, and the focus must be where the user put it.
//
// ZELVAR_SESSION_STEPS sets the number of steps (default 100000), ZELVAR_SESSION_SEED
// the seed (default 20261222); both are printed with the figures.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "main_window/main.h"
#include "tests/fuzz/gmp_reference.h"
#include "tests/support/box_closer.h"
#include "tests/support/counting_report.h"

namespace {

using zelvar::reference::DecText;
using zelvar::reference::DecValue;
using zelvar::reference::HexText;
using zelvar::reference::HexValue;

long long EnvNumber(const char* name, long long fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const long long n = v.toLongLong(&ok);
  return ok ? n : fallback;
}

bool Allowed(QChar c, bool hex) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || (hex && u >= 'A' && u <= 'F');
}

// What one change by the user must leave in its box: the first 50 characters, upper case
// on the hex side, cut at the first character that is not a digit of the base, no
// leading zeros.
QString Expected(const QString& raw, bool hex) {
  QString s = raw.left(50);
  if (hex) {
    for (QChar& c : s) {
      if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    }
  }
  qsizetype run = 0;
  while (run < s.size() && Allowed(s[run], hex)) ++run;
  qsizetype zeros = 0;
  while (zeros < run && s[zeros] == QLatin1Char('0')) ++zeros;
  return s.mid(zeros, run - zeros);
}

bool IsClean(const QString& s, bool hex, qsizetype longest) {
  if (s.size() > longest || s.startsWith(QLatin1Char('0'))) return false;
  for (QChar c : s) {
    if (!Allowed(c, hex)) return false;
  }
  return true;
}

struct Figures {
  long long steps = 0;
  long long keystrokes = 0;
  long long typed = 0;
  long long deletions = 0;
  long long selections = 0;
  long long pastes = 0;
  long long megabytePastes = 0;
  long long emptyPastes = 0;
  long long undos = 0;
  long long pasteNumbers = 0;
  long long refusals = 0;
  long long focusChanges = 0;
  long long copies = 0;
  long long predicted = 0;
  long long gmpChecks = 0;
  long long changes = 0;
  qsizetype longestDec = 0;
  qsizetype longestHex = 0;
};

// Qt warns once per text run for scripts its font engine cannot shape; that says
// nothing about the window, and 100,000 steps would bury the test's own output.
QtMessageHandler previousHandler = nullptr;
void DropShapingWarnings(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (type == QtWarningMsg && msg.contains(QLatin1String("OpenType support missing"))) return;
  previousHandler(type, context, msg);
}

class LongSession : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void randomSession();

 private:
  char32_t Pick(const std::vector<char32_t>& pool) { return pool[rng_() % pool.size()]; }
  QString RandomCharacter();
  QString RandomClipboardText();
  QString RandomWrittenNumber();
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
  void Type(const QString& text);
  QLineEdit* Focused() const;
  void CheckInvariants(long long step);

  std::mt19937_64 rng_;
  zelvar::Main* window_ = nullptr;
  int reports_ = 0;  // mismatches of the round-trip check, counted instead of shown
  QLineEdit* dec_ = nullptr;
  QLineEdit* hex_ = nullptr;
  QWidget* expectedFocus_ = nullptr;
  // The box of the user's last change: its text is the number, the other its conversion.
  QLineEdit* source_ = nullptr;
  QString megabyteDigits_;
  QString megabyteZeros_;
  Figures f_;
};

void LongSession::initTestCase() {
  previousHandler = qInstallMessageHandler(DropShapingWarnings);
  std::mt19937_64 gen(1);
  megabyteDigits_.reserve(1 << 20);
  for (int i = 0; i < (1 << 20); ++i)
    megabyteDigits_ += QLatin1Char(static_cast<char>('0' + gen() % 10));
  megabyteZeros_ = QString(1 << 20, QLatin1Char('0'));
}

QString LongSession::RandomCharacter() {
  static const std::vector<char32_t> digits = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  static const std::vector<char32_t> hexLetters = {'a', 'b', 'c', 'd', 'e', 'f',
                                                   'A', 'B', 'C', 'D', 'E', 'F'};
  static const std::vector<char32_t> others = {'g', 'x', 'X', 'z', 'G', ' ',  '-', '+',
                                               ',', '.', '_', '#', '"', 0xE9, 0xDF};
  // Digits of other scripts: Arabic-Indic, Devanagari, Thai, full-width, and a
  // mathematical digit outside the basic plane (two UTF-16 units).
  static const std::vector<char32_t> scripts = {0x0661, 0x0669, 0x06F5, 0x0967,
                                                0x0E53, 0xFF11, 0xFF10, 0x1D7CF};
  const unsigned r = rng_() % 100;
  char32_t c;
  if (r < 55) {
    c = Pick(digits);
  } else if (r < 75) {
    c = Pick(hexLetters);
  } else if (r < 90) {
    c = Pick(others);
  } else {
    c = scripts[rng_() % scripts.size()];
  }
  return QString::fromUcs4(&c, 1);
}

QString LongSession::RandomClipboardText() {
  static const char kHex[] = "0123456789abcdefABCDEF";
  const unsigned r = rng_() % 1000;
  if (r < 8) {
    ++f_.megabytePastes;
    return (r % 2) ? megabyteDigits_ : megabyteZeros_;
  }
  if (r < 60) {
    ++f_.emptyPastes;
    return QString();
  }
  QString s;
  const int len = static_cast<int>(rng_() % 80);
  if (r < 400) {
    for (int i = 0; i < len; ++i) s += QLatin1Char(static_cast<char>('0' + rng_() % 10));
  } else if (r < 650) {
    for (int i = 0; i < len; ++i) s += QLatin1Char(kHex[rng_() % 22]);
  } else if (r < 750) {
    s = QStringLiteral("0x");
    for (int i = 0; i < len; ++i) s += QLatin1Char(kHex[rng_() % 22]);
  } else if (r < 850) {
    for (int i = 0; i < len; ++i)
      s += (rng_() % 4 == 0) ? QString(QLatin1Char(' ')) : RandomCharacter();
  } else if (r < 930) {
    s = QStringLiteral("12\t34");
    if (len % 2) s = QStringLiteral("5\n6");
  } else {
    for (int i = 0; i < len; ++i) s += RandomCharacter();
  }
  return s;
}

// Numbers as code, logs and documents write them, for Paste Number, and text that is
// none of them.
QString LongSession::RandomWrittenNumber() {
  static const char kHex[] = "0123456789abcdefABCDEF";
  QString digits;
  const int len = 1 + static_cast<int>(rng_() % 30);
  const bool hex = rng_() % 2;
  for (int i = 0; i < len; ++i) {
    digits +=
        hex ? QLatin1Char(kHex[rng_() % 22]) : QLatin1Char(static_cast<char>('0' + rng_() % 10));
  }
  static const char* const kSeparators[] = {",", ".", " ", "_", "'"};
  switch (rng_() % 8) {
    case 0:
      return "0x" + digits;
    case 1:
      return "&h" + digits;
    case 2:
      return "#" + digits;
    case 3:
      return digits + "h";
    case 4: {
      // Grouped in threes from the right.
      const QString sep = QLatin1String(kSeparators[rng_() % 5]);
      QString grouped;
      for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += sep;
        grouped += digits[i];
      }
      return " " + grouped + " ";
    }
    case 5:
      return digits.left(2) + " " + digits.mid(2, 2) + " " + digits.mid(4);
    default:
      return RandomClipboardText();
  }
}

void LongSession::Key(Qt::Key key, Qt::KeyboardModifiers mods) {
  QTest::keyClick(QApplication::focusWidget(), key, mods);
  ++f_.keystrokes;
}

void LongSession::Type(const QString& text) {
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, text,
                      Qt::NoModifier);
  ++f_.keystrokes;
  ++f_.typed;
}

QLineEdit* LongSession::Focused() const { return qobject_cast<QLineEdit*>(expectedFocus_); }

void LongSession::CheckInvariants(long long step) {
  const QString dec = dec_->text();
  const QString hex = hex_->text();
  const auto where = [&] {
    return QStringLiteral("step %1 (seed printed above): DEC \"%2\", HEX \"%3\"")
        .arg(step)
        .arg(dec.left(80), hex.left(80))
        .toStdString();
  };
  if (reports_ != 0) QFAIL(("a report was raised at " + where()).c_str());
  if (QApplication::focusWidget() != expectedFocus_ || window_->focusWidget() != expectedFocus_) {
    QFAIL(("the focus moved at " + where()).c_str());
  }
  if (!source_) {
    if (!dec.isEmpty() || !hex.isEmpty()) QFAIL(("text without a change at " + where()).c_str());
    return;
  }
  const bool fromDec = source_ == dec_;
  // The number the user entered is clean and within the limit; the conversion is checked
  // below (zero written "0" on the hex side, up to 61 digits on the decimal side).
  if (!IsClean(fromDec ? dec : hex, !fromDec, 50) || dec.size() > 61 || hex.size() > 50) {
    QFAIL(("a box is not a clean number at " + where()).c_str());
  }
  const std::string want =
      fromDec ? HexText(DecValue(dec.toStdString())) : DecText(HexValue(hex.toStdString()));
  const QString got = fromDec ? hex : dec;
  ++f_.gmpChecks;
  if (got.toStdString() != want) {
    QFAIL(("the other box is not the exact conversion (GMP: " + want + ") at " + where()).c_str());
  }
}

void LongSession::randomSession() {
  const long long steps = EnvNumber("ZELVAR_SESSION_STEPS", 100000);
  const auto seed = static_cast<unsigned long long>(EnvNumber("ZELVAR_SESSION_SEED", 20261222));
  std::printf("long session: %lld steps, seed %llu\n", steps, seed);
  std::fflush(stdout);
  rng_.seed(seed);

  zelvar::testing::CountingReport report(reports_);
  zelvar::Main w(report);
  window_ = &w;
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  dec_ = w.findChild<QLineEdit*>(QStringLiteral("TextDec"));
  hex_ = w.findChild<QLineEdit*>(QStringLiteral("TextHex"));
  auto* copyDec = w.findChild<QPushButton*>(QStringLiteral("Command1"));
  auto* copyHex = w.findChild<QPushButton*>(QStringLiteral("Command2"));
  QVERIFY(dec_ && hex_ && copyDec && copyHex);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dec_));
  expectedFocus_ = dec_;
  QClipboard* clipboard = QGuiApplication::clipboard();

  QElapsedTimer timer;
  timer.start();
  for (long long step = 1; step <= steps; ++step) {
    const QString decBefore = dec_->text();
    const QString hexBefore = hex_->text();
    QLineEdit* box = Focused();
    if (!box) {
      // After a copy button: back into a box with the mouse.
      box = (rng_() % 2) ? dec_ : hex_;
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
      expectedFocus_ = box;
      ++f_.focusChanges;
      ++f_.steps;
      CheckInvariants(step);
      if (QTest::currentTestFailed()) return;
      continue;
    }
    const bool isHex = box == hex_;
    // When set, the step must leave exactly this in the focused box.
    std::optional<QString> expect;

    const unsigned r = rng_() % 100;
    if (r < 8) {
      // Focus: a click somewhere in a box, or Tab and Shift+Tab between the two.
      QLineEdit* target = (rng_() % 2) ? dec_ : hex_;
      if (rng_() % 3 == 0 && target != box) {
        Key(isHex ? Qt::Key_Backtab : Qt::Key_Tab);
      } else {
        const int x = static_cast<int>(rng_() % static_cast<unsigned>(target->width()));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(x, target->height() / 2));
      }
      expectedFocus_ = target;
      ++f_.focusChanges;
    } else if (r < 28) {
      Type(RandomCharacter());
    } else if (r < 40) {
      // Typed at the end: the result is known in advance.
      const QString c = RandomCharacter();
      Key(Qt::Key_End);
      expect = Expected(box->text() + c, isHex);
      Type(c);
    } else if (r < 50) {
      static const Qt::Key moves[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
      Key(moves[rng_() % 4]);
    } else if (r < 58) {
      static const Qt::Key moves[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
      if (rng_() % 4 == 0) {
        Key(Qt::Key_A, Qt::ControlModifier);
      } else {
        Key(moves[rng_() % 4], Qt::ShiftModifier);
      }
      ++f_.selections;
    } else if (r < 70) {
      static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete};
      if (rng_() % 5 == 0) {
        Key(Qt::Key_X, Qt::ControlModifier);
      } else {
        Key(keys[rng_() % 2]);
      }
      ++f_.deletions;
    } else if (r < 74) {
      // The whole text selected and deleted.
      Key(Qt::Key_A, Qt::ControlModifier);
      Key(Qt::Key_Delete);
      expect = QString();
      ++f_.selections;
      ++f_.deletions;
    } else if (r < 82) {
      clipboard->setText(RandomClipboardText());
      Key(Qt::Key_V, Qt::ControlModifier);
      ++f_.pastes;
    } else if (r < 94) {
      // Paste over the whole text.
      const QString clip = RandomClipboardText();
      clipboard->setText(clip);
      Key(Qt::Key_A, Qt::ControlModifier);
      expect = Expected(clip.left(box->maxLength()), isHex);
      Key(Qt::Key_V, Qt::ControlModifier);
      ++f_.selections;
      ++f_.pastes;
    } else if (r < 96) {
      Key(Qt::Key_Z,
          (rng_() % 3 == 0) ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
      ++f_.undos;
    } else if (r < 98) {
      // Paste Number: the bare digits of a written number, or a refusal that changes
      // nothing.
      clipboard->setText(RandomWrittenNumber());
      zelvar::testing::BoxCloser closer;
      Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
      ++f_.pasteNumbers;
      if (!closer.shown.isEmpty()) {
        ++f_.refusals;
        if (dec_->text() != decBefore || hex_->text() != hexBefore) {
          QFAIL(qPrintable(
              QStringLiteral("step %1: a refused Paste Number changed a box").arg(step)));
        }
        // The offscreen platform does not give the window back its activation after a
        // box, as a window manager does.
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) QFAIL("the window is not active again");
      }
    } else {
      // A copy button: the clipboard holds that box's text exactly.
      const bool copyHexBox = rng_() % 2;
      QTest::mouseClick(copyHexBox ? copyHex : copyDec, Qt::LeftButton);
      const QString want = copyHexBox ? hex_->text() : dec_->text();
      if (clipboard->text() != want) QFAIL(qPrintable(QStringLiteral("copy at step %1").arg(step)));
      expectedFocus_ = copyHexBox ? static_cast<QWidget*>(copyHex) : copyDec;
      ++f_.copies;
    }

    if (dec_->text() != decBefore || hex_->text() != hexBefore) {
      source_ = box;
      ++f_.changes;
      f_.longestDec = std::max(f_.longestDec, dec_->text().size());
      f_.longestHex = std::max(f_.longestHex, hex_->text().size());
    }
    if (expect) {
      ++f_.predicted;
      if (box->text() != *expect) {
        QFAIL(qPrintable(QStringLiteral("step %1: box holds \"%2\", want \"%3\"")
                             .arg(step)
                             .arg(box->text(), *expect)));
      }
    }
    ++f_.steps;
    CheckInvariants(step);
    if (QTest::currentTestFailed()) return;
  }
  const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
  std::printf(
      "long session: %lld steps in %.1f s (%.0f steps/s), seed %llu\n"
      "  %lld keystrokes (%lld characters typed), %lld deletions, %lld selections,\n"
      "  %lld pastes (%lld of 1 MB, %lld empty), %lld Paste Number (%lld refused),\n"
      "  %lld undo/redo, %lld focus changes, %lld copies\n"
      "  %lld steps changed the boxes (longest DEC %lld, HEX %lld characters)\n"
      "  %lld results predicted exactly, %lld conversions checked against GMP, %d reports\n",
      f_.steps, seconds, static_cast<double>(f_.steps) / seconds, seed, f_.keystrokes, f_.typed,
      f_.deletions, f_.selections, f_.pastes, f_.megabytePastes, f_.emptyPastes, f_.pasteNumbers,
      f_.refusals, f_.undos, f_.focusChanges, f_.copies, f_.changes,
      static_cast<long long>(f_.longestDec), static_cast<long long>(f_.longestHex), f_.predicted,
      f_.gmpChecks, reports_);
  QCOMPARE(f_.steps, steps);
}

}  // namespace

QTEST_MAIN(LongSession)
#include "long_session_test.moc"
