// The machine forms in the real window: the HEX copy menu's words, signed values and
// bytes, byte arrays pasted back into HEX and signed numbers pasted into DEC, each against
// Python's own int.to_bytes, int.from_bytes and two's complement.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>
#include <optional>

#include "main_window/main.h"
#include "tests/support/box_closer.h"
#include "tests/support/converter_window.h"

namespace {

using zelvar::testing::OpenContextMenu;

// For each line of stdin, a hexadecimal number ("" is zero), one line of tab-separated
// fields: the three words, the bytes reversed, the six signed values, the C array, the
// Python literal (checked by Python's own reading of it), the HEX and DEC boxes after the
// paste; "-" where an entry is disabled.
const char kCopyReference[] = R"(
import ast, sys
for line in sys.stdin.read().split('\n')[:-1]:
    v = int(line, 16) if line else 0
    b = v.to_bytes(max(1, (v.bit_length() + 7) // 8), 'big')
    out = [format(v, '0%dX' % d) if v < 1 << 4 * d else '-' for d in (16, 32, 64)]
    out.append(b[::-1].hex().upper() if line else '')
    for w in (8, 16, 32, 64, 128, 256):
        out.append(str(int.from_bytes(v.to_bytes(w // 8, 'big'), 'big', signed=True))
                   if v < 1 << w else '-')
    out.append('{' + ', '.join('0x%02x' % x for x in b) + '}')
    py = "b'" + ''.join('\\x%02x' % x for x in b) + "'"
    assert ast.literal_eval(py) == b
    out.append(py)
    out += [format(v, 'X') if v else '', str(v) if v else '']
    print('\t'.join(out))
)";

// For each line "bits value reduce", the number to paste (the value, brought into the
// width's range where reduce is 1), and the DEC box after Paste Signed Number with the HEX
// box, or the refusal.
const char kSignedReference[] = R"(
import sys
for line in sys.stdin.read().split('\n')[:-1]:
    w, v, r = (int(x) for x in line.split())
    lo, hi = -(1 << (w - 1)), (1 << (w - 1)) - 1
    if r:
        v = (v - lo) % (1 << w) + lo
    if lo <= v <= hi:
        u = int.from_bytes(v.to_bytes(w // 8, 'big', signed=True), 'big')
        print('%d\tok\t%s\t%s' % (v, str(u) if u else '', format(u, 'X')))
    else:
        print('%d\tno\t%d does not fit in %d bits: a signed %d-bit number is from %d to %d.'
              % (v, v, w, w, lo, hi))
)";

// Python's answer, one line per input line; none where python3 cannot start. A script that
// fails answers no line, so that a broken reference fails the test rather than skips it.
std::optional<QStringList> Python(const char* script, const QStringList& input) {
  QProcess python;
  python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script)});
  if (!python.waitForStarted()) return std::nullopt;
  python.write((input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  python.closeWriteChannel();
  python.waitForFinished(60000);
  if (python.exitCode() != 0) {
    qWarning("%s", python.readAllStandardError().constData());
    return QStringList();
  }
  QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
  lines.removeLast();
  return lines;
}

// Random hexadecimal numbers as the box holds them, two of every length from 0 to 50.
QStringList RandomHex(quint32 seed) {
  QRandomGenerator rng(seed);
  const QString digits = QStringLiteral("0123456789ABCDEF");
  QStringList numbers;
  for (int length = 0; length <= 50; ++length) {
    for (int i = 0; i < 2; ++i) {
      QString hex;
      for (int d = 0; d < length; ++d) hex += digits[rng.bounded(d == 0 ? 1 : 0, 16)];
      numbers << hex;
    }
  }
  // each width's top bit alone, and all its bits
  for (int digits : {2, 4, 8, 16, 32})
    numbers << QLatin1Char('8') + QString(digits - 1, QLatin1Char('0')) << QString(digits, 'F');
  return numbers;
}

const quint32 kSeed = 20270105;

}  // namespace

class MachineFormsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void copyFormsAgainstPython();
  void byteArraysPastedBackAgainstPython();
  void pasteSignedAgainstPython();
  void entriesByKeyboardAndScreenReader();

 private:
  QLineEdit* Box(const char* name) const {
    return window_->findChild<QLineEdit*>(QLatin1String(name));
  }
  // Sets the HEX box as a user would: the focus in it, the whole text replaced by typing.
  void TypeHex(const QString& hex);
  // Triggers the entry `name` of widget's context menu, found through its submenus.
  void Trigger(QWidget* widget, const QString& name);

  std::unique_ptr<zelvar::testing::LoggedWindow> logged_;
  zelvar::Main* window_ = nullptr;
};

void MachineFormsWindowTest::init() {
  QLocale::setDefault(QLocale::c());
  logged_ = std::make_unique<zelvar::testing::LoggedWindow>();
  window_ = &logged_->window;
  QVERIFY(zelvar::testing::ShowActive(*window_));
}

void MachineFormsWindowTest::cleanup() {
  logged_.reset();
  window_ = nullptr;
  QLocale::setDefault(QLocale::system());
}

void MachineFormsWindowTest::TypeHex(const QString& hex) {
  zelvar::testing::TypeInto(Box("TextHex"), hex);
}

void MachineFormsWindowTest::Trigger(QWidget* widget, const QString& name) {
  QMenu* menu = OpenContextMenu(widget);
  QVERIFY(menu);
  auto* entry = menu->findChild<QAction*>(name);
  QVERIFY2(entry, qPrintable(name));
  menu->close();
  entry->trigger();
}

// Every entry of the three submenus, for two numbers of every length and each width's
// edges: enabled just where Python writes the number at that width, and copying what
// Python writes.
void MachineFormsWindowTest::copyFormsAgainstPython() {
  const QStringList numbers = RandomHex(kSeed);
  const std::optional<QStringList> answer = Python(kCopyReference, numbers);
  if (!answer) QSKIP("python3 cannot run here");
  const QStringList& want = *answer;
  QCOMPARE(want.size(), numbers.size());
  const QStringList names = {"CopyWord64",    "CopyWord128",   "CopyWord256",  "CopyBytesReversed",
                             "CopySigned8",   "CopySigned16",  "CopySigned32", "CopySigned64",
                             "CopySigned128", "CopySigned256", "CopyCArray",   "CopyPythonBytes"};
  auto* const button = window_->findChild<QPushButton*>(QStringLiteral("Command2"));
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    TypeHex(numbers[i]);
    QCOMPARE(Box("TextHex")->text(), numbers[i]);
    const QStringList fields = want[i].split(QLatin1Char('\t'));
    QMenu* menu = OpenContextMenu(button);
    QVERIFY(menu);
    for (qsizetype f = 0; f < names.size(); ++f) {
      const QString trace = "seed " + QString::number(kSeed) + ", \"" + numbers[i] + "\", " +
                            names[f] + ": Python gives " + fields[f];
      auto* entry = menu->findChild<QAction*>(names[f]);
      QVERIFY2(entry, qPrintable(trace));
      QVERIFY2(entry->isEnabled() == (fields[f] != QLatin1String("-")), qPrintable(trace));
      if (!entry->isEnabled()) continue;
      QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
      entry->trigger();
      QVERIFY2(QGuiApplication::clipboard()->text() == fields[f],
               qPrintable(trace + ", the menu " + QGuiApplication::clipboard()->text()));
    }
    menu->close();
  }
}

// The C array and the Python literal that Python writes, pasted into HEX by Paste Number's
// entry, give the number back in both boxes.
void MachineFormsWindowTest::byteArraysPastedBackAgainstPython() {
  const QStringList numbers = RandomHex(kSeed + 1);
  const std::optional<QStringList> answer = Python(kCopyReference, numbers);
  if (!answer) QSKIP("python3 cannot run here");
  const QStringList& want = *answer;
  QCOMPARE(want.size(), numbers.size());
  zelvar::testing::BoxCloser closer;
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    const QStringList fields = want[i].split(QLatin1Char('\t'));
    for (const QString& array : {fields[10], fields[11]}) {
      TypeHex(QStringLiteral("ABC"));
      QGuiApplication::clipboard()->setText(array);
      QMenu* menu = OpenContextMenu(Box("TextHex"));
      QVERIFY(menu);
      QAction* paste = nullptr;
      for (QAction* a : menu->actions())
        if (a->text().startsWith(QStringLiteral("Paste &Number"))) paste = a;
      QVERIFY(paste);
      menu->close();
      paste->trigger();
      QVERIFY2(closer.shown.isEmpty(), qPrintable(array + ": " + closer.shown.value(0).text));
      QCOMPARE(Box("TextHex")->text(), fields[12]);
      QCOMPARE(Box("TextDec")->text(), fields[13]);
    }
  }
}

// Random signed numbers of every length from 1 to 50 digits, and each width's edges,
// pasted at every width the DEC box's menu offers: the box gets the unsigned form Python
// gives, or the message names the range and the boxes keep their numbers.
void MachineFormsWindowTest::pasteSignedAgainstPython() {
  QRandomGenerator rng(kSeed);
  QStringList input;
  for (int bits : {8, 16, 32, 64, 128}) {
    for (int length = 1; length <= 50; ++length) {
      for (int reduce : {0, 1}) {
        QString digits;
        for (int d = 0; d < length; ++d) digits += QChar('0' + rng.bounded(d == 0 ? 1 : 0, 10));
        input << QStringLiteral("%1 %2%3 %4")
                     .arg(bits)
                     .arg(rng.bounded(4) ? "-" : "")
                     .arg(digits)
                     .arg(reduce);
      }
    }
  }
  // -2^(w-1) - 1, -2^(w-1), 2^(w-1) - 1, 2^(w-1), and the example of a Windows error code
  for (const char* edge : {"8 -129",
                           "8 -128",
                           "8 127",
                           "8 128",
                           "8 -1",
                           "8 -0",
                           "16 -32769",
                           "16 -32768",
                           "16 32767",
                           "16 32768",
                           "32 -2147483649",
                           "32 -2147483648",
                           "32 2147483647",
                           "32 2147483648",
                           "32 -2147024891",
                           "64 -9223372036854775809",
                           "64 -9223372036854775808",
                           "64 9223372036854775807",
                           "64 9223372036854775808",
                           "128 -170141183460469231731687303715884105729",
                           "128 -170141183460469231731687303715884105728",
                           "128 170141183460469231731687303715884105727",
                           "128 170141183460469231731687303715884105728"})
    input << QLatin1String(edge) + QStringLiteral(" 0");
  const std::optional<QStringList> answer = Python(kSignedReference, input);
  if (!answer) QSKIP("python3 cannot run here");
  const QStringList& want = *answer;
  QCOMPARE(want.size(), input.size());
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QString bits = input[i].section(QLatin1Char(' '), 0, 0);
    const QStringList fields = want[i].split(QLatin1Char('\t'));
    TypeHex(QStringLiteral("ABC"));
    QGuiApplication::clipboard()->setText(fields[0]);
    zelvar::testing::BoxCloser closer;
    Trigger(Box("TextDec"), "PasteSigned" + bits);
    const QString trace =
        "seed " + QString::number(kSeed) + ", " + bits + " bits: Python gives " + want[i];
    if (fields[1] == QLatin1String("ok")) {
      QVERIFY2(closer.shown.isEmpty(),
               qPrintable(trace + ", refused: " + closer.shown.value(0).text));
      QVERIFY2(Box("TextDec")->text() == fields[2], qPrintable(trace));
      QVERIFY2(Box("TextHex")->text() == fields[3], qPrintable(trace));
    } else {
      QCOMPARE(closer.shown.size(), 1);
      QVERIFY2(closer.shown[0].text == fields[2],
               qPrintable(trace + ", shown: " + closer.shown[0].text));
      QCOMPARE(Box("TextHex")->text(), QStringLiteral("ABC"));
      QCOMPARE(Box("TextDec")->text(), QStringLiteral("2748"));
    }
  }
}

// The submenus open and their entries run from the keyboard, disabled entries passed
// over; a screen reader finds each entry by its words and sees which are disabled.
void MachineFormsWindowTest::entriesByKeyboardAndScreenReader() {
  TypeHex(QStringLiteral("80070005"));
  QMenu* menu = OpenContextMenu(window_->findChild<QPushButton*>(QStringLiteral("Command2")));
  QVERIFY(menu);
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  // "Copy &Signed": S opens it, on its first enabled entry, 32 bits.
  QTest::keyClick(menu, Qt::Key_S);
  auto* signedMenu = menu->findChild<QMenu*>(QStringLiteral("CopySigned"));
  QVERIFY(signedMenu);
  QTRY_VERIFY(signedMenu->isVisible());
  QCOMPARE(signedMenu->activeAction()->text(), QStringLiteral("32-bit: -2147024891"));
  QTest::keyClick(signedMenu, Qt::Key_Down);
  QCOMPARE(signedMenu->activeAction()->text(), QStringLiteral("64-bit: 2147942405"));
  QTest::keyClick(signedMenu, Qt::Key_Up);
  QTest::keyClick(signedMenu, Qt::Key_Return);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-2147024891"));

  menu = OpenContextMenu(window_->findChild<QPushButton*>(QStringLiteral("Command2")));
  QVERIFY(menu);
  auto* bytes = menu->findChild<QMenu*>(QStringLiteral("CopyBytes"));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(bytes);
  QVERIFY(list);
  QStringList names;
  for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
  QCOMPARE(names,
           QStringList({"Reversed (little-endian): 05000780", "C array: {0x80, 0x07, 0x00, 0x05}",
                        QStringLiteral("Python bytes: b'\\x80\\x07\\x00\\x05'")}));
  QAccessibleInterface* signedList =
      QAccessible::queryAccessibleInterface(menu->findChild<QMenu*>(QStringLiteral("CopySigned")));
  QVERIFY(signedList);
  QCOMPARE(signedList->child(0)->text(QAccessible::Name),
           QStringLiteral("8-bit: the number is wider"));
  QVERIFY(signedList->child(0)->state().disabled);
  QVERIFY(!signedList->child(2)->state().disabled);
  menu->close();

  // Paste Signed Number in DEC's menu only, right after Paste Number, each width with its
  // range.
  for (const char* name : {"TextDec", "TextHex"}) {
    QMenu* boxMenu = OpenContextMenu(Box(name));
    QVERIFY(boxMenu);
    QStringList texts;
    for (QAction* a : boxMenu->actions()) texts << a->text();
    auto* paste = boxMenu->findChild<QMenu*>(QStringLiteral("PasteSigned"));
    if (QLatin1String(name) == QLatin1String("TextHex")) {
      QVERIFY(!paste);
      QVERIFY(!texts.contains(QStringLiteral("Paste &Signed Number")));
      boxMenu->close();
      continue;
    }
    QVERIFY(paste);
    QCOMPARE(texts.value(texts.indexOf(QStringLiteral("Paste &Number\tCtrl+Shift+V")) + 1),
             QStringLiteral("Paste &Signed Number"));
    QStringList widths;
    for (QAction* a : paste->actions()) widths << a->text();
    QCOMPARE(widths, QStringList({"8-bit: -128 to 127", "16-bit: -32768 to 32767",
                                  "32-bit: -2147483648 to 2147483647",
                                  "64-bit: -9223372036854775808 to 9223372036854775807",
                                  "128-bit: -2^127 to 2^127 - 1"}));
    boxMenu->close();
  }
}

QTEST_MAIN(MachineFormsWindowTest)
#include "machine_forms_window_test.moc"
