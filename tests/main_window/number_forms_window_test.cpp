// The number forms in the real window: Paste Number from the box's menu and its keys,
// the copy buttons' menus and the boxes' size tooltips.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "main_window/main.h"
#include "tests/support/box_closer.h"
#include "tests/support/converter_window.h"

namespace {

using zelvar::testing::OpenContextMenu;

// 16^50 - 1: fifty hex digits F, 61 decimal digits.
const QString kHex50(50, QLatin1Char('F'));
// The decimal box shows this number when the hexadecimal box is full, though it refuses the same
// 61 digits as a paste of its own: "hex fifty F grouped" expects it there and "dec 61 digits of a
// full hex box" expects the refusal.
const QString kDec61 =
    QStringLiteral("1606938044258990275541962092341162602522202993782792835301375");

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1 where there is none.
long StatusKib(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  // Where the file can't be opened, as on a system without /proc, the result is the same -1 as for
  // a field that isn't listed. The memory test takes a negative value as its sign to skip.
  if (!status.open(QIODevice::ReadOnly)) return -1;
  // The file is read in one go because the kernel reports a size of 0 for it, so a loop that stops
  // at the end by size would read nothing.
  for (const QByteArray& line : status.readAll().split('\n')) {
    // The colon is part of the match, so a field whose name is the start of a longer one isn't
    // mistaken for it. For "VmHWM:   1234 kB" the 5 letters and the colon are cut off, trimming
    // leaves "1234 kB", and the part before the blank gives 1234.
    if (line.startsWith(field + ':'))
      return line.mid(field.size() + 1).trimmed().split(' ')[0].toLong();
  }
  return -1;
}

// Starts the peak resident set size afresh from the current one (Linux's clear_refs).
bool ResetPeakRss() {
  QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
  // The byte leaves QFile's buffer at the latest when clearRefs is destroyed at the return, so the
  // peak is already reset when the caller takes its first reading.
  return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// The boxes' own accessible descriptions, which follow the size.
const QHash<QString, QString> kFixedDescription = {
    {QStringLiteral("TextDec"),
     QStringLiteral("Whole number in decimal, up to 50 digits; the hexadecimal box follows it")},
    {QStringLiteral("TextHex"),
     QStringLiteral("Whole number in hexadecimal; the decimal box follows it")},
};

}  // namespace

class NumberFormsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pasteNumber_data();
  void pasteNumber();
  void pasteRefused_data();
  void pasteRefused();
  void pasteHugeTextInLittleMemory_data();
  void pasteHugeTextInLittleMemory();
  void pasteNumberOfUtf8Bytes();
  void pasteNumberUndone_data();
  void pasteNumberUndone();
  void keyAfterPasteNumber_data();
  void keyAfterPasteNumber();
  void pasteNumberByLocale_data();
  void pasteNumberByLocale();
  void pasteNumberWithoutText_data();
  void pasteNumberWithoutText();
  void pasteNumberEntryBesidePaste();
  void menusByKeyboard_data();
  void menusByKeyboard();
  void copyMenu_data();
  void copyMenu();
  void toolTip_data();
  void toolTip();

 private:
  QLineEdit* Box(const QString& name) const { return window_->findChild<QLineEdit*>(name); }
  // Puts text into a box as a user would: focus in it, the whole text replaced by typing.
  void Type(const QString& name, const QString& text);
  // Runs Paste Number on the box, through its menu entry or its keys.
  void PasteNumber(const QString& name, bool byMenu);

  std::unique_ptr<zelvar::testing::LoggedWindow> logged_;
  zelvar::Main* window_ = nullptr;
};

void NumberFormsWindowTest::init() {
  // Paste Number reads a lone comma or dot group by the user's decimal point: the rows
  // are written for ".", whatever the locale the test runs in.
  QLocale::setDefault(QLocale::c());
  logged_ = std::make_unique<zelvar::testing::LoggedWindow>();
  window_ = &logged_->window;
  QVERIFY(zelvar::testing::ShowActive(*window_));
  QGuiApplication::clipboard()->clear();
}

void NumberFormsWindowTest::cleanup() {
  logged_.reset();
  window_ = nullptr;
  QLocale::setDefault(QLocale::system());
}

void NumberFormsWindowTest::Type(const QString& name, const QString& text) {
  zelvar::testing::TypeInto(Box(name), text);
}

void NumberFormsWindowTest::PasteNumber(const QString& name, bool byMenu) {
  QLineEdit* box = Box(name);
  if (!byMenu) {
    // A closed message box hands the activation back to the window.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    return;
  }
  QMenu* menu = OpenContextMenu(box);
  QVERIFY(menu);
  QAction* entry = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().startsWith(QStringLiteral("Paste &Number"))) entry = a;
  QVERIFY(entry);
  menu->close();
  entry->trigger();
}

void NumberFormsWindowTest::pasteNumber_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("dec");
  QTest::addColumn<QString>("hex");

  QTest::newRow("dec commas by three") << "TextDec"
                                       << ""
                                       << "1,000"
                                       << "1000"
                                       << "3E8";
  QTest::newRow("dec blanks around") << "TextDec"
                                     << ""
                                     << " \t255\r\n"
                                     << "255"
                                     << "FF";
  QTest::newRow("dec no-break blanks") << "TextDec"
                                       << "" << QStringLiteral("1\u00A0234\u202F567") << "1234567"
                                       << "12D687";
  QTest::newRow("dec replaces the whole text") << "TextDec"
                                               << "99"
                                               << "7"
                                               << "7"
                                               << "7";
  QTest::newRow("dec leading zeros cleaned") << "TextDec"
                                             << ""
                                             << "0'007"
                                             << "7"
                                             << "7";
  // the limit of 50 counts significant digits only
  QTest::newRow("hex 256-bit word zero-padded") << "TextHex"
                                                << "AB"
                                                << "0x" + QString(62, QLatin1Char('0')) + "ff"
                                                << "255"
                                                << "FF";
  QTest::newRow("dec 82 characters zero-padded") << "TextDec"
                                                 << "5" << QString(79, QLatin1Char('0')) + "123"
                                                 << "123"
                                                 << "7B";
  QTest::newRow("dec 50 nines padded")
      << "TextDec"
      << ""
      << "000_" + QString(50, QLatin1Char('9')) << QString(50, QLatin1Char('9'))
      << "446C3B15F9926687D2C40534FDB563FFFFFFFFFFFF";
  QTest::newRow("hex 50 digits padded")
      << "TextHex"
      << ""
      << "0x" + QString(14, QLatin1Char('0')) + kHex50 << kDec61 << kHex50;
  // zero, however long, as the boxes show it when it is typed
  QTest::newRow("dec zeros") << "TextDec"
                             << "12" << QString(70, QLatin1Char('0')) << ""
                             << "0";
  QTest::newRow("hex zeros") << "TextHex"
                             << "AB"
                             << "0x" + QString(64, QLatin1Char('0')) << ""
                             << "";
  QTest::newRow("hex 0x") << "TextHex"
                          << ""
                          << "0xff"
                          << "255"
                          << "FF";
  QTest::newRow("hex css colour") << "TextHex"
                                  << "1"
                                  << "#FFFFFF"
                                  << "16777215"
                                  << "FFFFFF";
  QTest::newRow("hex h suffix") << "TextHex"
                                << ""
                                << "0FFh"
                                << "255"
                                << "FF";
  QTest::newRow("hex bytes") << "TextHex"
                             << ""
                             << "DE AD BE EF"
                             << "3735928559"
                             << "DEADBEEF";
  QTest::newRow("hex fifty F grouped")
      << "TextHex"
      << ""
      << "FF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF" << kDec61 << kHex50;
  // forms copied from network equipment and JavaScript
  QTest::newRow("hex dotted MAC") << "TextHex"
                                  << "AB"
                                  << "0011.2233.4455"
                                  << "73588229205"
                                  << "1122334455";
  QTest::newRow("hex BigInt") << "TextHex"
                              << ""
                              << "0xffn"
                              << "255"
                              << "FF";
  QTest::newRow("dec BigInt") << "TextDec"
                              << "5"
                              << "123n"
                              << "123"
                              << "7B";
  QTest::newRow("dec grouped by three") << "TextDec"
                                        << ""
                                        << "1 234 567 890"
                                        << "1234567890"
                                        << "499602D2";
}

void NumberFormsWindowTest::pasteNumber() {
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(QString, clipboard);
  QFETCH(QString, dec);
  QFETCH(QString, hex);
  for (bool byMenu : {true, false}) {
    // Takes away the number that the menu pass left, so that keys which did nothing in the second
    // pass can't succeed on old text.
    Type(QStringLiteral("TextDec"), QString());
    Type(box, before);
    QGuiApplication::clipboard()->setText(clipboard);
    PasteNumber(box, byMenu);
    QCOMPARE(Box(QStringLiteral("TextDec"))->text(), dec);
    QCOMPARE(Box(QStringLiteral("TextHex"))->text(), hex);
    // The focus stays in the box that got the number and the cursor stands behind its last digit,
    // so the user can type on from there.
    QCOMPARE(window_->focusWidget(), Box(box));
    QCOMPARE(Box(box)->cursorPosition(), Box(box)->text().size());
  }
}

void NumberFormsWindowTest::pasteRefused_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("message");

  QTest::newRow("empty clipboard") << "TextDec"
                                   << "12"
                                   << ""
                                   << "There is no number to paste: the text is empty.";
  QTest::newRow("sign") << "TextDec"
                        << "12"
                        << "-5"
                        << "The sign \"-\" is not understood: only whole numbers without a sign "
                           "can be pasted.";
  QTest::newRow("fraction") << "TextDec"
                            << "12"
                            << "1,5"
                            << "The mark \",\" makes a fraction: only whole numbers can be pasted.";
  QTest::newRow("groups not of three")
      << "TextDec"
      << "12"
      << "12,34,567"
      << "The commas do not split the digits into groups of three.";
  QTest::newRow("two numbers")
      << "TextDec"
      << "12"
      << "255 = 0xFF"
      << "The text holds more than one number: copy just the one to convert.";
  QTest::newRow("hex on the decimal side")
      << "TextDec"
      << ""
      << "0xFF"
      << "\"0x\" marks a hexadecimal number: paste it into the HEX box.";
  QTest::newRow("letter outside hex") << "TextHex"
                                      << "AB"
                                      << "0x1G"
                                      << "The letter \"G\" is not a hexadecimal digit.";
  QTest::newRow("hex fraction")
      << "TextHex"
      << "AB"
      << "FF.8"
      << "The mark \".\" makes a fraction: only whole numbers can be pasted.";
  // more than 50 significant digits: refused, never cut into another number
  QTest::newRow("sha-256 hash")
      << "TextHex"
      << "AB"
      << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
      << "The number has 64 hexadecimal digits; a box takes at most 50.";
  QTest::newRow("hex 51 digits padded")
      << "TextHex"
      << "AB"
      << "0x00" + QString(51, QLatin1Char('F'))
      << "The number has 51 hexadecimal digits; a box takes at most 50.";
  QTest::newRow("dec 51 digits") << "TextDec"
                                 << "5"
                                 << "1" + QString(50, QLatin1Char('0'))
                                 << "The number has 51 decimal digits; a box takes at most 50.";
  QTest::newRow("dec 61 digits of a full hex box")
      << "TextDec"
      << "5" << kDec61 << "The number has 61 decimal digits; a box takes at most 50.";
  // texts with a second reading, or none that is exact
  QTest::newRow("hex binary literal")
      << "TextHex"
      << "AB"
      << "0b1010"
      << "\"0b\" marks a binary number, which is not read here; if the digits are "
         "hexadecimal, write \"0x\" in front of them.";
  QTest::newRow("dec binary literal")
      << "TextDec"
      << "12"
      << "0B11"
      << "\"0B\" marks a binary number, which is not read here: only decimal and hexadecimal "
         "numbers can be pasted.";
  QTest::newRow("hex decimal groups")
      << "TextHex"
      << "AB"
      << "1 234 567 890"
      << "The digits are grouped by three, as decimal numbers are written: paste it into the "
         "DEC box.";
  QTest::newRow("hex decimal BigInt")
      << "TextHex"
      << "AB"
      << "123n"
      << "A BigInt's \"n\" ends the number, and without \"0x\" its digits are decimal: paste "
         "it into the DEC box.";
  QTest::newRow("spreadsheet scientific")
      << "TextDec"
      << "12"
      << "1.23457E+19"
      << "The number is written in scientific notation, which may be rounded to its first "
         "digits: copy it with all its digits.";
  QTest::newRow("zero width space") << "TextDec"
                                    << "12" << QStringLiteral("1\u200B000")
                                    << "The invisible character U+200B (zero width space) is "
                                       "not part of a decimal number.";
  QTest::newRow("text over 64 KiB")
      << "TextHex"
      << "AB" << QString(64 * 1024, QLatin1Char('0')) + "1"
      << "The text is too long to be a number: a box takes at most 50 digits.";
}

void NumberFormsWindowTest::pasteRefused() {
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(QString, clipboard);
  QFETCH(QString, message);
  for (bool byMenu : {true, false}) {
    Type(box, before);
    // The table gives just the text of the box typed into, so both texts are read from the window
    // here, before the paste, to be compared after it.
    const QString dec = Box(QStringLiteral("TextDec"))->text();
    const QString hex = Box(QStringLiteral("TextHex"))->text();
    QGuiApplication::clipboard()->setText(clipboard);

    // Set up before the paste, which opens the message box, and anew in each pass, so its list
    // holds the boxes of this one paste.
    zelvar::testing::BoxCloser closer;
    PasteNumber(box, byMenu);

    // One refusal shows one box. A failed comparison ends the function, so the lines below index
    // the list just when it has an entry.
    QCOMPARE(closer.shown.size(), 1);
    QCOMPARE(closer.shown[0].title, QStringLiteral("Zelvar"));
    QCOMPARE(closer.shown[0].icon, QMessageBox::Warning);
    QCOMPARE(closer.shown[0].text, message);
    QCOMPARE(Box(QStringLiteral("TextDec"))->text(), dec);
    QCOMPARE(Box(QStringLiteral("TextHex"))->text(), hex);
  }
}

void NumberFormsWindowTest::pasteHugeTextInLittleMemory_data() {
  QTest::addColumn<bool>("utf8");
  QTest::newRow("text") << false;
  // as X11 and Wayland programs offer it, read as bytes
  QTest::newRow("UTF-8 bytes") << true;
}

// A clipboard of 100 MB costs Paste Number no copy of it: the peak resident set size
// during the paste stays within a few MB of what it was, while reading the whole text
// would take several times its size. The bound is generous, for the sanitizer build.
void NumberFormsWindowTest::pasteHugeTextInLittleMemory() {
  QFETCH(bool, utf8);
  Type(QStringLiteral("TextHex"), QStringLiteral("AB"));
  if (utf8) {
    // The clipboard takes ownership of the object in setMimeData, so the test must not delete it.
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("text/plain;charset=utf-8"),
                     QByteArray(100 * 1024 * 1024, '7'));
    QGuiApplication::clipboard()->setMimeData(offered);
  } else {
    // A QString takes two bytes a character, so this row puts 200 MiB on the clipboard while the
    // row of bytes puts 100 MiB there.
    QGuiApplication::clipboard()->setText(QString(100 * 1024 * 1024, QLatin1Char('7')));
  }
  // The clipboard is filled before the peak is reset, so the cost of making the text isn't counted
  // as the paste's. Where the peak can't be reset or read there is nothing to measure, and the row
  // is skipped instead of failed.
  if (!ResetPeakRss() || StatusKib("VmHWM") < 0) QSKIP("no peak resident set size to read here");
  const long before = StatusKib("VmRSS");

  zelvar::testing::BoxCloser closer;
  PasteNumber(QStringLiteral("TextHex"), false);
  // The peak is read straight after the paste, before the checks and the clearing below can add to
  // it. It is compared with the current size from just before the paste, which the reset made the
  // peak's starting point.
  const long growthKib = StatusKib("VmHWM") - before;
  // Lets go of the huge text before the checks, as a failed one would leave the function here and
  // keep the memory in use.
  QGuiApplication::clipboard()->clear();

  qInfo("peak resident set size grew by %ld KiB during the paste of 100 MB", growthKib);
  // The bound is 32768 KiB. A single copy of the 100 MiB of bytes would add 102400 KiB and one as
  // a QString 204800 KiB, so even one full copy goes well over it.
  QVERIFY2(growthKib < 32 * 1024, qPrintable(QString::number(growthKib) + " KiB"));
  QCOMPARE(closer.shown.size(), 1);
  QCOMPARE(closer.shown[0].text,
           QStringLiteral("The text is too long to be a number: a box takes at most 50 digits."));
  QCOMPARE(Box(QStringLiteral("TextHex"))->text(), QStringLiteral("AB"));
}

// Offered as UTF-8 bytes only, as other programs on X11 and Wayland offer text, the
// clipboard reads as the same text.
void NumberFormsWindowTest::pasteNumberOfUtf8Bytes() {
  // The first three bytes are U+202F, a narrow no-break space, in UTF-8. The blank, braces,
  // hyphens and line end all have to fall away, leaving the 32 hexadecimal digits of the
  // identifier.
  auto* offered = new QMimeData;
  offered->setData(QStringLiteral("text/plain;charset=utf-8"),
                   QByteArrayLiteral("\xE2\x80\xAF{ED7BA470-8E54-465E-825C-99712043E01C}\n"));
  QGuiApplication::clipboard()->setMimeData(offered);
  zelvar::testing::BoxCloser closer;
  PasteNumber(QStringLiteral("TextHex"), false);
  // value(0) also works on an empty list, where it gives a default entry, so the message can be
  // built when no box was shown.
  QVERIFY2(closer.shown.isEmpty(), qPrintable(closer.shown.value(0).text));
  QCOMPARE(Box(QStringLiteral("TextHex"))->text(),
           QStringLiteral("ED7BA4708E54465E825C99712043E01C"));
  QCOMPARE(Box(QStringLiteral("TextDec"))->text(),
           QStringLiteral("315669022747402799620586786208465805340"));
}

void NumberFormsWindowTest::pasteNumberUndone_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("other");  // the other box's text while the box holds before
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("pasted");

  // In these rows the text on the clipboard differs from what the box shows afterwards. If the
  // paste put the raw text in and then cleaned it as a second edit, one Ctrl+Z would bring back
  // "0xff" and not "ABC".
  QTest::newRow("hex lower case") << "TextHex"
                                  << "ABC"
                                  << "2748"
                                  << "0xff"
                                  << "FF";
  QTest::newRow("hex lower-case bytes") << "TextHex"
                                        << "ABC"
                                        << "2748"
                                        << "de:ad:be:ef"
                                        << "DEADBEEF";
  // Here the paste leaves the box empty, so undo has to bring back a text from nothing and redo
  // has to empty the box again.
  QTest::newRow("hex zero") << "TextHex"
                            << "ABC"
                            << "2748"
                            << "0x0000"
                            << "";
  QTest::newRow("dec leading zeros") << "TextDec"
                                     << "12"
                                     << "C"
                                     << "0'007"
                                     << "7";
}

// Paste Number is one edit: Ctrl+Z gives back the box's text before it, whatever the case
// and the zeros of what was pasted, and Ctrl+Y the pasted number again; the other box
// follows each.
void NumberFormsWindowTest::pasteNumberUndone() {
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(QString, other);
  QFETCH(QString, clipboard);
  QFETCH(QString, pasted);
  QLineEdit* const edited = Box(box);
  QLineEdit* const follows =
      Box(box == QLatin1String("TextHex") ? QStringLiteral("TextDec") : QStringLiteral("TextHex"));
  for (bool byMenu : {true, false}) {
    Type(box, before);
    // Makes sure that the other box really followed the typing, as its text is what the undo must
    // bring back: ABC is 10*256 + 11*16 + 12, or 2748.
    QCOMPARE(follows->text(), other);
    QGuiApplication::clipboard()->setText(clipboard);
    PasteNumber(box, byMenu);
    QCOMPARE(edited->text(), pasted);
    // The table has no column for this text, so it is noted after the paste and compared after the
    // redo. For "0xff" the boxes go from ABC and 2748 to FF and 255, back with one Ctrl+Z, and to
    // FF and 255 again with one Ctrl+Y.
    const QString pastedOther = follows->text();
    QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edited->text(), before);
    QCOMPARE(follows->text(), other);
    QTest::keyClick(edited, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edited->text(), pasted);
    QCOMPARE(follows->text(), pastedOther);
  }
}

void NumberFormsWindowTest::keyAfterPasteNumber_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("typed");
  // Both boxes, DEC then HEX, after the key, after one Ctrl+Z and after the second.
  QTest::addColumn<QStringList>("afterKey");
  QTest::addColumn<QStringList>("undoneOnce");
  QTest::addColumn<QStringList>("undoneTwice");

  QTest::newRow("dec") << "TextDec"
                       << "5"
                       << "1 000"
                       << "7" << QStringList{"10007", "2717"} << QStringList{"1000", "3E8"}
                       << QStringList{"5", "5"};
  QTest::newRow("hex") << "TextHex"
                       << "A"
                       << "0xff"
                       << "7" << QStringList{"4087", "FF7"} << QStringList{"255", "FF"}
                       << QStringList{"10", "A"};
  QTest::newRow("dec, two keys") << "TextDec"
                                 << "12"
                                 << "3,000"
                                 << "45" << QStringList{"300045", "4940D"}
                                 << QStringList{"3000", "BB8"} << QStringList{"12", "C"};
}

// The key typed after Paste Number is an edit of its own: the first Ctrl+Z takes back the
// key only, the second the paste.
void NumberFormsWindowTest::keyAfterPasteNumber() {
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(QString, clipboard);
  QFETCH(QString, typed);
  QFETCH(QStringList, afterKey);
  QFETCH(QStringList, undoneOnce);
  QFETCH(QStringList, undoneTwice);
  QLineEdit* const dec = Box(QStringLiteral("TextDec"));
  QLineEdit* const hex = Box(QStringLiteral("TextHex"));
  QLineEdit* const edited = Box(box);
  for (bool byMenu : {true, false}) {
    Type(box, before);
    QGuiApplication::clipboard()->setText(clipboard);
    PasteNumber(box, byMenu);
    QCOMPARE(QApplication::focusWidget(), edited);
    QTest::keyClicks(edited, typed);
    QCOMPARE((QStringList{dec->text(), hex->text()}), afterKey);
    QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE((QStringList{dec->text(), hex->text()}), undoneOnce);
    QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE((QStringList{dec->text(), hex->text()}), undoneTwice);
  }
}

void NumberFormsWindowTest::pasteNumberByLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("dec");      // the decimal box after the paste, or
  QTest::addColumn<QString>("refusal");  // the message that refuses it

  const auto point = [](const char* mark) {
    return QStringLiteral("The mark \"") + QLatin1String(mark) +
           QStringLiteral(
               "\" could make a fraction, as it is the decimal point here: one group "
               "of three after it is not read as thousands.");
  };
  QTest::newRow("C 1,000") << "C"
                           << "1,000"
                           << "1000" << QString();
  QTest::newRow("C 3.141") << "C"
                           << "3.141" << QString() << point(".");
  QTest::newRow("English 1.000") << "en_US"
                                 << "1.000" << QString() << point(".");
  QTest::newRow("English 1,000") << "en_GB"
                                 << "1,000"
                                 << "1000" << QString();
  QTest::newRow("German 1,000") << "de_DE"
                                << "1,000" << QString() << point(",");
  QTest::newRow("German 1.000") << "de_DE"
                                << "1.000"
                                << "1000" << QString();
  QTest::newRow("French 3,141") << "fr_FR"
                                << "3,141" << QString() << point(",");
  QTest::newRow("French 3.141") << "fr_FR"
                                << "3.141"
                                << "3141" << QString();
  QTest::newRow("German two groups") << "de_DE"
                                     << "1,000,000"
                                     << "1000000" << QString();
  // where the decimal point is U+066B, a lone group after either mark may be a fraction
  const auto neither = [](const char* mark) {
    return QStringLiteral("The mark \"") + QLatin1String(mark) +
           QStringLiteral(
               "\" could make a fraction where the number was written, as the decimal point "
               "here is \"\u066B\": one group of three after it is not read as thousands.");
  };
  QTest::newRow("Egyptian Arabic 3.141") << "ar_EG"
                                         << "3.141" << QString() << neither(".");
  QTest::newRow("Egyptian Arabic 1,000") << "ar_EG"
                                         << "1,000" << QString() << neither(",");
  QTest::newRow("Persian 1.000") << "fa_IR"
                                 << "1.000" << QString() << neither(".");
  QTest::newRow("Persian two groups") << "fa_IR"
                                      << "1,000,000"
                                      << "1000000" << QString();
}

// The user's decimal point reaches Paste Number in the window: the locale's numbers decide
// a lone comma or dot group, for text and for UTF-8 bytes offered alone.
void NumberFormsWindowTest::pasteNumberByLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, clipboard);
  QFETCH(QString, dec);
  QFETCH(QString, refusal);
  // The window was built in init() under the C locale, so the decimal point must be looked up at
  // the time of the paste; one remembered from the window's start would fail the German and French
  // rows. cleanup() puts the default back.
  QLocale::setDefault(QLocale(locale));
  for (bool utf8 : {false, true}) {
    // 12 is no result of any row, so a refused paste is seen to leave the text alone and an
    // accepted one to replace it.
    Type(QStringLiteral("TextDec"), QStringLiteral("12"));
    if (utf8) {
      auto* offered = new QMimeData;
      offered->setData(QStringLiteral("text/plain;charset=utf-8"), clipboard.toUtf8());
      QGuiApplication::clipboard()->setMimeData(offered);
    } else {
      QGuiApplication::clipboard()->setText(clipboard);
    }
    zelvar::testing::BoxCloser closer;
    PasteNumber(QStringLiteral("TextDec"), false);
    if (refusal.isEmpty()) {
      QCOMPARE(closer.shown.size(), 0);
      QCOMPARE(Box(QStringLiteral("TextDec"))->text(), dec);
    } else {
      QCOMPARE(closer.shown.size(), 1);
      QCOMPARE(closer.shown[0].text, refusal);
      QCOMPARE(Box(QStringLiteral("TextDec"))->text(), QStringLiteral("12"));
    }
  }
}

void NumberFormsWindowTest::pasteNumberWithoutText_data() {
  QTest::addColumn<QString>("offered");  // the one format on the clipboard, or none
  QTest::addColumn<QString>("message");
  const QString noText =
      QStringLiteral("There is no number to paste: the clipboard holds no text.");
  QTest::newRow("image only") << "image/png" << noText;
  QTest::newRow("nothing at all") << QString() << noText;
  // an empty text is a text
  QTest::newRow("empty text") << "text/plain"
                              << "There is no number to paste: the text is empty.";
  QTest::newRow("empty UTF-8 text") << "text/plain;charset=utf-8"
                                    << "There is no number to paste: the text is empty.";
}

// A clipboard that holds no text is told apart from one whose text is empty.
void NumberFormsWindowTest::pasteNumberWithoutText() {
  QFETCH(QString, offered);
  QFETCH(QString, message);
  Type(QStringLiteral("TextDec"), QStringLiteral("12"));
  auto* data = new QMimeData;
  if (!offered.isEmpty())
    data->setData(offered, offered.startsWith(QLatin1String("image/"))
                               ? QByteArrayLiteral("\x89PNG\r\n\x1A\n")
                               : QByteArray());
  QGuiApplication::clipboard()->setMimeData(data);
  zelvar::testing::BoxCloser closer;
  PasteNumber(QStringLiteral("TextDec"), false);
  QCOMPARE(closer.shown.size(), 1);
  QCOMPARE(closer.shown[0].text, message);
  QCOMPARE(Box(QStringLiteral("TextDec"))->text(), QStringLiteral("12"));
}

void NumberFormsWindowTest::pasteNumberEntryBesidePaste() {
  for (const char* name : {"TextDec", "TextHex"}) {
    QMenu* menu = OpenContextMenu(Box(QLatin1String(name)));
    QVERIFY(menu);
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    const qsizetype paste = texts.indexOf(QStringLiteral("&Paste\tCtrl+V"));
    QVERIFY2(paste >= 0, qPrintable(texts.join('|')));
    QCOMPARE(texts.value(paste + 1), QStringLiteral("Paste &Number\tCtrl+Shift+V"));
    // Each access key picks one entry.
    QStringList keys;
    for (const QString& text : texts) {
      const qsizetype mark = text.indexOf(QLatin1Char('&'));
      if (mark >= 0) keys << text.mid(mark + 1, 1).toLower();
    }
    QVERIFY2(keys.removeDuplicates() == 0, qPrintable(texts.join('|')));
    // the standard entries stay
    for (const char* standard :
         {"&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "Delete", "Select All\tCtrl+A"})
      QVERIFY2(texts.contains(QLatin1String(standard)), standard);
    menu->close();
  }
}

void NumberFormsWindowTest::menusByKeyboard_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("DEC box") << "TextDec";
  QTest::newRow("HEX box") << "TextHex";
  QTest::newRow("DEC Copy") << "Command1";
  QTest::newRow("HEX Copy") << "Command2";
}

// Shift+F10 on the control with the focus opens the menu that a right click opens; in a
// box's menu N then picks Paste Number.
void NumberFormsWindowTest::menusByKeyboard() {
  QFETCH(QString, control);
  auto* widget = window_->findChild<QWidget*>(control);
  QVERIFY(widget);
  QMenu* byMouse = OpenContextMenu(widget);
  QVERIFY(byMouse);
  QStringList entries;
  for (QAction* a : byMouse->actions()) entries << a->text();
  byMouse->close();
  QTRY_VERIFY(!QApplication::activePopupWidget());

  widget->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(window_->focusWidget(), widget);
  QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = nullptr;
  QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
  QStringList byKey;
  for (QAction* a : menu->actions()) byKey << a->text();
  QCOMPARE(byKey, entries);
  auto* box = qobject_cast<QLineEdit*>(widget);
  if (!box) {
    menu->close();
    return;
  }
  // Read as 1000 in either box; a plain paste would keep nothing before the blank.
  QGuiApplication::clipboard()->setText(QStringLiteral(" 1000 "));
  QTest::keyClick(menu, Qt::Key_N);
  QTRY_COMPARE(box->text(), QStringLiteral("1000"));
  QVERIFY(!QApplication::activePopupWidget());
}

// The number is typed into the hexadecimal box for both buttons, since that is the way to reach 61
// decimal digits. Command1 copies the decimal side and Command2 the hexadecimal one.
void NumberFormsWindowTest::copyMenu_data() {
  QTest::addColumn<QString>("hexTyped");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("clipboard");

  // Groups of three are counted from the right: 61 digits make twenty groups and one leading
  // digit.
  const QString grouped61 = QStringLiteral(
      "1 606 938 044 258 990 275 541 962 092 341 162 602 522 202 993 782 792 835 301 375");
  // Hexadecimal digits go in groups of four from the right, so 50 digits make twelve groups and a
  // leading pair.
  const QString groupedHex50 =
      QStringLiteral("FF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF");
  // empty boxes
  QTest::newRow("empty dec copy") << ""
                                  << "Command1"
                                  << "Copy"
                                  << "";
  QTest::newRow("empty dec grouped") << ""
                                     << "Command1"
                                     << "Copy grouped"
                                     << "";
  // Empty boxes stand for zero where the entry writes a prefix or an equation, while the plain and
  // grouped copies stay empty.
  QTest::newRow("empty dec both") << ""
                                  << "Command1"
                                  << "Copy both"
                                  << "0 = 0x0";
  QTest::newRow("empty hex copy") << ""
                                  << "Command2"
                                  << "Copy"
                                  << "";
  QTest::newRow("empty hex 0x") << ""
                                << "Command2"
                                << "Copy with 0x"
                                << "0x0";
  QTest::newRow("empty hex grouped") << ""
                                     << "Command2"
                                     << "Copy grouped"
                                     << "";
  QTest::newRow("empty hex both") << ""
                                  << "Command2"
                                  << "Copy both"
                                  << "0 = 0x0";
  // one digit
  QTest::newRow("one dec copy") << "7"
                                << "Command1"
                                << "Copy"
                                << "7";
  QTest::newRow("one dec grouped") << "7"
                                   << "Command1"
                                   << "Copy grouped"
                                   << "7";
  // The letter is typed in lower case and copied in upper case, the form in which the box shows
  // it; "Copy lower case" is the entry that gives small letters.
  QTest::newRow("one hex 0x") << "a"
                              << "Command2"
                              << "Copy with 0x"
                              << "0xA";
  QTest::newRow("one hex both") << "a"
                                << "Command2"
                                << "Copy both"
                                << "10 = 0xA";
  // the longest values: 61 decimal digits from fifty hex digits
  QTest::newRow("61 dec copy") << kHex50 << "Command1"
                               << "Copy" << kDec61;
  QTest::newRow("61 dec grouped") << kHex50 << "Command1"
                                  << "Copy grouped" << grouped61;
  QTest::newRow("61 dec both") << kHex50 << "Command1"
                               << "Copy both" << kDec61 + " = 0x" + kHex50;
  QTest::newRow("50 hex copy") << kHex50 << "Command2"
                               << "Copy" << kHex50;
  QTest::newRow("50 hex 0x") << kHex50 << "Command2"
                             << "Copy with 0x"
                             << "0x" + kHex50;
  QTest::newRow("50 hex grouped") << kHex50 << "Command2"
                                  << "Copy grouped" << groupedHex50;
  // lower case, whole bytes and binary: empty as the plain copy, odd and even digit
  // counts, and fifty digits (200 bits)
  QTest::newRow("empty hex lower case") << ""
                                        << "Command2"
                                        << "Copy lower case"
                                        << "";
  QTest::newRow("empty hex whole bytes") << ""
                                         << "Command2"
                                         << "Copy whole bytes"
                                         << "";
  QTest::newRow("empty hex binary") << ""
                                    << "Command2"
                                    << "Copy binary"
                                    << "";
  QTest::newRow("fff lower case") << "fff"
                                  << "Command2"
                                  << "Copy lower case"
                                  << "fff";
  // Three digits are one and a half bytes, so a zero is put in front to make two whole ones.
  QTest::newRow("fff whole bytes") << "fff"
                                   << "Command2"
                                   << "Copy whole bytes"
                                   << "0FFF";
  QTest::newRow("fff binary") << "fff"
                              << "Command2"
                              << "Copy binary"
                              << "111111111111";
  // The first digit is 3, or 0011, and its two leading zeros are dropped: 3E8 gives 10 binary
  // digits, not 12.
  QTest::newRow("3E8 binary") << "3E8"
                              << "Command2"
                              << "Copy binary"
                              << "1111101000";
  // Eight digits are already four whole bytes, so no zero is added.
  QTest::newRow("DEADBEEF whole bytes") << "DEADBEEF"
                                        << "Command2"
                                        << "Copy whole bytes"
                                        << "DEADBEEF";
  QTest::newRow("50 hex lower case") << kHex50 << "Command2"
                                     << "Copy lower case" << QString(50, QLatin1Char('f'));
  QTest::newRow("50 hex whole bytes") << kHex50 << "Command2"
                                      << "Copy whole bytes" << kHex50;
  QTest::newRow("50 hex binary") << kHex50 << "Command2"
                                 << "Copy binary" << QString(200, QLatin1Char('1'));
  // A 1 and 48 zeros are 16^48, which is 2^192: a one and 192 zeros.
  QTest::newRow("49 hex binary") << "1" + QString(48, QLatin1Char('0')) << "Command2"
                                 << "Copy binary"
                                 << "1" + QString(192, QLatin1Char('0'));
  // 49 digits are odd in number, so the added zero makes 50 characters, or 25 bytes.
  QTest::newRow("49 hex whole bytes") << "1" + QString(48, QLatin1Char('0')) << "Command2"
                                      << "Copy whole bytes"
                                      << "01" + QString(48, QLatin1Char('0'));
}

void NumberFormsWindowTest::copyMenu() {
  QFETCH(QString, hexTyped);
  QFETCH(QString, button);
  QFETCH(QString, entry);
  QFETCH(QString, clipboard);
  if (!hexTyped.isEmpty()) Type(QStringLiteral("TextHex"), hexTyped);
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

  QMenu* menu = OpenContextMenu(window_->findChild<QPushButton*>(button));
  QVERIFY(menu);
  QStringList entries;
  for (QAction* a : menu->actions()) entries << a->text();
  const QStringList expected = button == QLatin1String("Command2")
                                   ? QStringList{"Copy",
                                                 "Copy with 0x",
                                                 "Copy grouped",
                                                 "Copy both",
                                                 "Copy lower case",
                                                 "Copy whole bytes",
                                                 "Copy binary",
                                                 "",
                                                 "Copy as &Word",
                                                 "Copy &Signed",
                                                 "Copy as &Bytes"}
                                   : QStringList{"Copy", "Copy grouped", "Copy both"};
  QCOMPARE(entries, expected);
  QAction* action = menu->actions().at(entries.indexOf(entry));
  menu->close();
  action->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void NumberFormsWindowTest::toolTip_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("decTip");
  QTest::addColumn<QString>("hexTip");

  QTest::newRow("empty") << "TextDec"
                         << ""
                         << "0 decimal digits, 0 bits, 0 bytes"
                         << "0 hex digits, 0 bits, 0 bytes";
  // 5 and then Backspace: the decimal box is empty again, but the hexadecimal one now shows "0",
  // which counts as one digit of 0 bits. In the row before, nothing was typed and both boxes are
  // empty.
  QTest::newRow("decimal emptied") << "TextDec"
                                   << "5\b"
                                   << "0 decimal digits, 0 bits, 0 bytes"
                                   << "1 hex digit, 0 bits, 0 bytes";
  // 8 is 1000 in binary, the smallest one-digit number that needs 4 bits. The row also checks the
  // singular "digit" and "byte".
  QTest::newRow("one digit") << "TextDec"
                             << "8"
                             << "1 decimal digit, 4 bits, 1 byte"
                             << "1 hex digit, 4 bits, 1 byte";
  // The value has 42 hexadecimal digits and the first is 4, or 100 in binary, so it takes 41*4 + 3
  // = 167 bits. Bytes are rounded up: 167/8 is 20.9, hence 21.
  QTest::newRow("50 decimal digits")
      << "TextDec" << QString(50, QLatin1Char('9')) << "50 decimal digits, 167 bits, 21 bytes"
      << "42 hex digits, 167 bits, 21 bytes";
  QTest::newRow("50 hex digits") << "TextHex" << kHex50 << "61 decimal digits, 200 bits, 25 bytes"
                                 << "50 hex digits, 200 bits, 25 bytes";
}

void NumberFormsWindowTest::toolTip() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, decTip);
  QFETCH(QString, hexTip);
  // A first tooltip before the numbers change, so the one checked must be worked out anew.
  for (const char* name : {"TextDec", "TextHex"}) {
    QHelpEvent early(QEvent::ToolTip, QPoint(4, 4),
                     Box(QLatin1String(name))->mapToGlobal(QPoint(4, 4)));
    // sendEvent delivers the event before it returns and doesn't take ownership, so an event on
    // the stack will do.
    QApplication::sendEvent(Box(QLatin1String(name)), &early);
  }
  Box(box)->setFocus(Qt::TabFocusReason);
  // Typed character by character, so that "\b" in the table can stand for the Backspace key.
  // Type() isn't used because it would first select and replace the whole text.
  for (QChar c : text) {
    if (c == QLatin1Char('\b'))
      QTest::keyClick(Box(box), Qt::Key_Backspace);
    else
      QTest::keyClicks(Box(box), QString(c));
  }
  const std::pair<const char*, QString> expected[] = {{"TextDec", decTip}, {"TextHex", hexTip}};
  for (const auto& [name, tip] : expected) {
    QLineEdit* b = Box(QLatin1String(name));
    // What a screen reader reads: the size, at once, without a tooltip shown, then the
    // box's own description.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
    QVERIFY(face);
    // For 8 in the decimal box this reads "1 decimal digit, 4 bits, 1 byte. " and then the fixed
    // description. It is checked before a new tooltip is asked for, so the description has to
    // follow the number without one.
    QCOMPARE(face->text(QAccessible::Description), tip + ". " + kFixedDescription.value(name));
    QHelpEvent event(QEvent::ToolTip, QPoint(4, 4), b->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(b, &event);
    QCOMPARE(b->toolTip(), tip);
    // Shift+F1, the keyboard's way to it: the same text, at the box.
    QToolTip::hideText();
    // hideText may take the tip away after a short delay. Without this wait the tip of the event
    // above could pass for the one that Shift+F1 has to show.
    QTRY_VERIFY(!QToolTip::isVisible());
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_F1, Qt::ShiftModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    QWidget* tipLabel = nullptr;
    // QToolTip doesn't hand out its window, so the tip is found by the class name of Qt's own
    // label. Labels that are already hidden may still be listed, hence the check for visible ones.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) tipLabel = w;
    QVERIFY(tipLabel);
    const QRect boxArea(b->mapToGlobal(QPoint(0, 0)), b->size());
    const QRect tipArea = tipLabel->geometry();
    // Qt sets the tip a little off the point it is given, so the check allows some room: its top
    // may lie from the box's top to 32 pixels below the box, its left edge from 8 pixels left of
    // the box to the box's right edge. A tip at the mouse pointer elsewhere on the screen would
    // fail.
    QVERIFY2(tipArea.top() >= boxArea.top() && tipArea.top() <= boxArea.bottom() + 32 &&
                 tipArea.left() >= boxArea.left() - 8 && tipArea.left() <= boxArea.right(),
             qPrintable(QStringLiteral("tip at %1,%2, box at %3,%4 %5x%6")
                            .arg(tipArea.left())
                            .arg(tipArea.top())
                            .arg(boxArea.left())
                            .arg(boxArea.top())
                            .arg(boxArea.width())
                            .arg(boxArea.height())));
    // It goes with the next key.
    QTest::keyClick(b, Qt::Key_End);
    // Waiting here also leaves no tip behind for the round with the other box.
    QTRY_VERIFY(!QToolTip::isVisible());
  }
}

// The class with Q_OBJECT is defined in this source, so its meta-object code has to be included
// after it, below. The macro writes a main() that creates the QApplication which the widgets need
// and runs the private slots.
QTEST_MAIN(NumberFormsWindowTest)
#include "number_forms_window_test.moc"
