// The paste hint in the real converter window: which pastes show it and with what words,
// that the boxes keep what they kept without it, and that it takes no focus, holds back no
// key and goes with a key, a click or its timeout.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "main_window/main.h"
#include "main_window/paste_hint.h"
#include "tests/support/converter_window.h"
#include "tests/support/counting_report.h"
#include "tests/support/menu_paste.h"
#include "tests/support/modal_watch.h"

namespace {

using zelvar::testing::PasteInto;

// Accessibility events of the hint, as the platform's bridge would get them.
QList<QAccessible::Event> hintEvents;
QString hintEventName;

void RecordHintEvents(QAccessibleEvent* event) {
  QObject* object = event->object();
  if (!object || object->objectName() != QLatin1String("PasteHint")) return;
  hintEvents << event->type();
  if (QAccessibleInterface* face = event->accessibleInterface())
    hintEventName = face->text(QAccessible::Name);
}

const QString kSha256 = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// A clipboard owner that serves its text once, as `xclip -loops 1` does: asked again, it
// has nothing.
class ServedOnce : public QMimeData {
 public:
  explicit ServedOnce(const QString& text) : text_(text) {}
  QStringList formats() const override { return {"text/plain"}; }
  bool hasFormat(const QString& type) const override { return formats().contains(type); }

 protected:
  QVariant retrieveData(const QString& type, QMetaType) const override {
    if (served_ || !type.startsWith("text/plain")) return {};
    served_ = true;
    return text_;
  }

 private:
  QString text_;
  mutable bool served_ = false;
};

// The user's language for a row: "de" sets German numbers and Qt's German texts (Strg for
// Ctrl), anything else leaves the test's C locale.
class Language {
 public:
  explicit Language(const QString& name) {
    if (name != "de") return;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (translator_.load(QLocale(QLocale::German), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&translator_);
  }
  ~Language() {
    QCoreApplication::removeTranslator(&translator_);
    QLocale::setDefault(QLocale::c());
  }

 private:
  QTranslator translator_;
};

}  // namespace

class PasteHintTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<zelvar::Main> window_;
  std::unique_ptr<zelvar::FaultReport> report_;
  int reports_ = 0;

  QLineEdit* Box(const QString& name) { return window_->findChild<QLineEdit*>(name); }
  QLineEdit* Dec() { return Box("TextDec"); }
  QLineEdit* Hex() { return Box("TextHex"); }
  QWidget* Hint() { return window_->findChild<QWidget*>("PasteHint"); }
  bool HintShown() { return Hint() && Hint()->isVisible(); }
  QString HintText() { return HintShown() ? Hint()->accessibleName() : QString(); }

  // Brings text into box at its caret the way `how` names, as the user would.
  void Bring(QLineEdit* box, const QString& how, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (how == "Ctrl+V" || how == "Shift+Insert" || how == "menu") clipboard->setText(text);
    if (how == "served once") {
      clipboard->setMimeData(new ServedOnce(text));
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "Ctrl+V") {
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "Shift+Insert") {
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == "menu") {
      QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                             box->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(box, &open);
      QAction* paste = nullptr;
      QTRY_VERIFY((paste = zelvar::testing::MenuPaste()));
      QApplication::activePopupWidget()->close();
      paste->trigger();
    } else if (how == "Ctrl+Shift+Insert") {
      // X11's key scheme pastes the selection with it.
      clipboard->setText("stale");  // not what is pasted
      clipboard->setText(text, QClipboard::Selection);
      QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (how == "middle click") {
      clipboard->setText("stale");  // not what is pasted
      clipboard->setText(text, QClipboard::Selection);
      const QPoint end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 3, end.y()));
    } else if (how == "drop") {
      clipboard->setText("stale");  // not what is dropped
      QMimeData mime;
      mime.setText(text);
      // As a drag ends on the box's end: it enters, moves and is dropped.
      const QPoint at(box->width() - 3, box->height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box, &enter);
      QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box, &move);
      QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box, &drop);
    } else {
      QFAIL(qPrintable("no such way: " + how));
    }
  }

  // A paste of "1,000" into the empty decimal box, which shows the hint.
  bool ShowHint() {
    Bring(Dec(), "Ctrl+V", "1,000");
    return HintShown();
  }

 private slots:
  void init() {
    reports_ = 0;
    report_ = std::make_unique<zelvar::testing::CountingReport>(reports_);
    window_ = std::make_unique<zelvar::Main>(*report_);
    QVERIFY(zelvar::testing::ShowActive(*window_));
  }
  void cleanup() {
    window_.reset();
    QAccessible::installUpdateHandler(nullptr);
  }

  // What the boxes hold after a paste is what they held before the hint was made (the
  // values worked out by hand from the cut at the first character that is no digit of
  // the box's base, the 50-character limit and the leading zeros), and the hint shows
  // exactly where more than leading zeros went.
  void pastes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");  // the box's digits, the caret after them
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<QString>("text");  // checked where not empty
    const QString D = "TextDec", H = "TextHex";
    const QString fifty = "12345678901234567890123456789012345678901234567890";
    const QString fiftyHex = "8727F6369AAF83CA15026747AF8C7F196CE3F0AD2";
    const QString shaKept = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD1";
    const QString shaDec = "1001364817271960937352650724181203453528068933609643873283281";
    const QString shaRefusal = "The number has 64 hexadecimal digits; a box takes at most 50.";
    const QString grouped = "1 000 000 000 000 000 000 000 000 000 000 000";
    QString language = "C";
    auto row = [&language](const char* tag, const QString& box, const QString& before,
                           const QString& how, const QString& pasted, const QString& dec,
                           const QString& hex, bool shows, const QString& text = {}) {
      QTest::newRow(tag) << language << box << before << how << pasted << dec << hex << shows
                         << text;
    };
    const QString sevens(50, '7');
    const QString sevensHex = "3537BC2D8938FA69A3EDCB29371B4DC71C71C71C71";

    // clang-format off
    // nothing but leading zeros goes: no hint
    row("dec: bare digits", D, "", "Ctrl+V", "12345", "12345", "3039", false);
    row("dec: digits after digits", D, "12", "Ctrl+V", "34", "1234", "4D2", false);
    row("dec: leading zeros", D, "", "Ctrl+V", "007", "7", "7", false);
    row("dec: zeros only", D, "", "Ctrl+V", "00", "", "0", false);
    row("dec: sixty zeros", D, "", "Ctrl+V", QString(60, '0'), "", "0", false);
    row("hex: lower case", H, "", "Ctrl+V", "ff", "255", "FF", false);
    row("hex: fifty digits", H, "", "Ctrl+V", QString(50, 'f'),
        "1606938044258990275541962092341162602522202993782792835301375", QString(50, 'F'), false);
    // nothing but blanks and line breaks around the number goes: no hint
    row("dec: a terminal line", D, "", "Ctrl+V", "12345\n", "12345", "3039", false);
    row("dec: a spreadsheet cell", D, "", "Ctrl+V", "12345\r\n", "12345", "3039", false);
    row("dec: blanks and a tab after", D, "", "Ctrl+V", "12345 \t ", "12345", "3039", false);
    row("dec: a line after digits", D, "12", "Ctrl+V", "34\n", "1234", "4D2", false);
    row("dec: fifty digits and a line break", D, "", "Ctrl+V", sevens + "\r\n", sevens, sevensHex,
        false);
    row("dec: zeros and a line break", D, "", "Ctrl+V", "000\n", "", "0", false);
    row("hex: a terminal line", H, "", "Ctrl+V", "ff\n", "255", "FF", false);
    row("dec: a middle click of a line", D, "", "middle click", "12345\n", "12345", "3039", false);
    row("dec: a drop of a line", D, "", "drop", "12345\n", "12345", "3039", false);
    // nothing but a mark of the number or a blank after it goes, as Paste Number reads it:
    // no hint
    row("hex: a suffix h", H, "", "Ctrl+V", "FFh", "255", "FF", false);
    row("hex: a suffix h after digits", H, "12", "Ctrl+V", "34h", "4660", "1234", false);
    row("dec: a BigInt literal", D, "", "Ctrl+V", "12345n", "12345", "3039", false);
    row("dec: a no-break blank after", D, "", "Ctrl+V", "12345\u00A0", "12345", "3039", false);
    // blanks in front: the box keeps nothing of the number
    row("dec: a blank in front", D, "", "Ctrl+V", " 12345", "", "0", true,
        "Nothing was kept: the text was cut at a blank. Ctrl+Shift+V reads \" 12345\" as 12345.");
    row("dec: a line break in front", D, "", "Ctrl+V", "\n12345", "", "0", true,
        "Nothing was kept: the text was cut at a line break. Ctrl+Shift+V reads \" 12345\" as "
        "12345.");
    row("dec: a line break between digits", D, "", "Ctrl+V", "12\n345\n", "12", "C", true,
        "Pasted as 12: the text was cut at a line break. Paste Number reads no number either: "
        "The text holds more than one number: copy just the one to convert.");
    // the cut at a character that is no digit
    row("dec: thousands with commas", D, "", "Ctrl+V", "1,000,000", "1", "1", true,
        "Pasted as 1: the text was cut at \",\". Ctrl+Shift+V reads \"1,000,000\" as 1000000.");
    row("dec: thousands with blanks", D, "", "Ctrl+V", "1 000 000", "1", "1", true);
    row("dec: a long text, its middle left out", D, "", "Ctrl+V", grouped, "1", "1", true,
        "Pasted as 1: the text was cut at a blank. Ctrl+Shift+V reads "
        "\"1 000 000 000 000 000 000 00\u2026000 000 000\" as 1" + QString(33, '0') + ".");
    row("dec: 12 345", D, "", "Ctrl+V", "12 345", "12", "C", true);
    row("dec: a sign", D, "", "Ctrl+V", "-12", "", "0", true);
    row("dec: a tab", D, "", "Ctrl+V", "12\t34", "12", "C", true);
    row("dec: digits of another script", D, "", "Ctrl+V", "12\u0663", "12", "C", true);
    row("dec: a no-break blank", D, "", "Ctrl+V", "1\u00A0000", "1", "1", true,
        "Pasted as 1: the text was cut at the character U+00A0. Ctrl+Shift+V reads \"1\u00A0000\" "
        "as 1000.");
    row("dec: one letter after digits", D, "12", "Ctrl+V", "x", "12", "C", true);
    row("hex: 0xFF", H, "", "Ctrl+V", "0xFF", "", "", true,
        "Nothing was kept: the text was cut at \"x\". Ctrl+Shift+V reads \"0xFF\" as FF.");
    row("hex: bytes with blanks", H, "", "Ctrl+V", "DE AD BE EF", "222", "DE", true);
    row("hex: a GUID", H, "", "Ctrl+V", "{ED7BA470-8E54-465E-825C-99712043E01C}", "", "", true);
    row("hex: 00fz9", H, "", "Ctrl+V", "00fz9", "15", "F", true);
    // the limit of 50 characters
    row("dec: sixty digits", D, "", "Ctrl+V", fifty + "1234567890", fifty, fiftyHex, true);
    row("dec: a digit onto a full box", D, fifty, "Ctrl+V", "5", fifty, fiftyHex, true);
    row("dec: a zero and fifty ones", D, "", "Ctrl+V", "0" + QString(50, '1'), QString(49, '1'),
        "C29FF2059E1234B58AB61A3054811C71C71C71C7", true);
    row("dec: fifty zeros and a seven", D, "", "Ctrl+V", QString(50, '0') + "7", "", "0", true,
        "Nothing was kept: the text was cut after 50 characters. Ctrl+Shift+V reads \"" +
        QString(28, '0') + "\u2026" + QString(10, '0') + "7\" as 7.");
    row("hex: a SHA-256 hash", H, "", "Ctrl+V", kSha256, shaDec, shaKept, true,
        "Pasted as " + shaKept + ": the text was cut after 50 characters. "
        "Paste Number reads no number either: " + shaRefusal);
    row("hex: a hash and a line break", H, "", "Ctrl+V", kSha256 + "\n", shaDec, shaKept, true);
    // the box's own length limit (32,767 characters), beyond which the handler would not
    // see the 5
    const QString partOnly = " The box took in only the first 32767 characters of the paste; "
                             "Paste Number reads a text of up to 64 KiB.";
    row("dec: 32,766 zeros and a 5", D, "", "Ctrl+V", QString(32766, '0') + "5", "", "0", true,
        "Nothing was kept: the text was cut after 50 characters. Ctrl+Shift+V reads \"" +
        QString(28, '0') + "\u2026" + QString(10, '0') + "5\" as 5.");
    row("dec: 32,767 digits and a line break", D, "", "Ctrl+V", QString(32766, '7') + "\n", sevens,
        sevensHex, true,
        "Pasted as " + sevens + ": the text was cut after 50 characters. Paste Number reads no "
        "number either: The number has 32766 decimal digits; a box takes at most 50.");
    row("dec: 32,767 zeros and a 5", D, "", "Ctrl+V", QString(32767, '0') + "5", "", "0", true,
        "Nothing was kept: the text was cut after 50 characters." + partOnly);
    row("dec: 32,767 digits after two", D, "12", "Ctrl+V", QString(32767, '0'), "12" + QString(48, '0'),
        "835F29C3CAB2B060F0D484E09F70C000000000000", true,
        "Pasted as 12" + QString(48, '0') + ": the text was cut after 50 characters. The box "
        "took in only the first 32765 characters of the paste; Paste Number reads a text of up "
        "to 64 KiB.");
    row("dec: 100,000 sevens", D, "", "Ctrl+V", QString(100000, '7'), sevens, sevensHex, true,
        "Pasted as " + sevens + ": the text was cut after 50 characters." + partOnly);
    row("dec: 100,000 zeros", D, "", "Ctrl+V", QString(100000, '0'), "", "0", true,
        "Nothing was kept: the text was cut after 50 characters." + partOnly);
    // the other ways in
    row("dec: Shift+Insert", D, "", "Shift+Insert", "1,000", "1", "1", true);
    row("dec: Shift+Insert of digits", D, "", "Shift+Insert", "1000", "1000", "3E8", false);
    row("dec: the menu's Paste", D, "", "menu", "1,000", "1", "1", true);
    row("hex: the menu's Paste of digits", H, "", "menu", "ABC", "2748", "ABC", false);
    row("dec: a drop", D, "", "drop", "1,000,000", "1", "1", true,
        "Pasted as 1: the text was cut at \",\". Ctrl+Shift+V reads the clipboard; copied there, "
        "the dropped text \"1,000,000\" would give 1000000.");
    row("dec: a drop into digits", D, "12", "drop", "3,4", "123", "7B", true,
        "Pasted as 123: the text was cut at \",\". Paste Number reads no number either: The mark "
        "\",\" makes a fraction: only whole numbers can be pasted.");
    row("hex: a drop of digits", H, "", "drop", "abc", "2748", "ABC", false);
    row("dec: a middle click", D, "", "middle click", "1,000", "1", "1", true,
        "Pasted as 1: the text was cut at \",\". Ctrl+Shift+V reads the clipboard; copied there, "
        "the selected text \"1,000\" would give 1000.");
    row("dec: Ctrl+Shift+Insert", D, "", "Ctrl+Shift+Insert", "1,000", "1", "1", true,
        "Pasted as 1: the text was cut at \",\". Ctrl+Shift+V reads the clipboard; copied there, "
        "the selected text \"1,000\" would give 1000.");
    // a clipboard that serves its text once: the hint reads what the box received
    row("dec: served once", D, "", "served once", "1,000", "1", "1", true,
        "Pasted as 1: the text was cut at \",\". Ctrl+Shift+V reads \"1,000\" as 1000.");
    row("hex: digits served once", H, "", "served once", "ab\n", "171", "AB", false);
    row("dec: after digits, by the menu", D, "12", "menu", "3,000", "123", "7B", true,
        "Pasted as 123: the text was cut at \",\". Ctrl+Shift+V reads \"3,000\" as 3000.");
    // German numbers and Qt's texts: the decimal point is a comma, the keys keep their
    // English names in the English sentence
    language = "de";
    row("de: thousands with dots", D, "", "Ctrl+V", "1.000.000", "1", "1", true,
        "Pasted as 1: the text was cut at \".\". Ctrl+Shift+V reads \"1.000.000\" as 1000000.");
    row("de: a comma before three digits", D, "", "Ctrl+V", "1,000", "1", "1", true,
        "Pasted as 1: the text was cut at \",\". Paste Number reads no number either: The mark "
        "\",\" could make a fraction, as it is the decimal point here: one group of three after it "
        "is not read as thousands.");
    row("de: a middle click", D, "", "middle click", "1.000", "1", "1", true,
        "Pasted as 1: the text was cut at \".\". Ctrl+Shift+V reads the clipboard; copied there, "
        "the selected text \"1.000\" would give 1000.");
    row("de: a spreadsheet cell", D, "", "Ctrl+V", "12345\r\n", "12345", "3039", false);
    row("de: 0xFF", H, "", "Ctrl+V", "0xFF", "", "", true,
        "Nothing was kept: the text was cut at \"x\". Ctrl+Shift+V reads \"0xFF\" as FF.");
    row("dec: a middle click of digits", D, "", "middle click", "1000", "1000", "3E8", false);
    // clang-format on
  }
  void pastes() {
    QFETCH(QString, language);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(QString, pasted);
    QFETCH(QString, dec);
    QFETCH(QString, hex);
    QFETCH(bool, shows);
    QFETCH(QString, text);
    if ((how == "middle click" || how == "Ctrl+Shift+Insert") &&
        !QGuiApplication::clipboard()->supportsSelection())
      QSKIP("this platform has no selection to paste");
    const Language user(language);
    QLineEdit* target = Box(box);
    if (!before.isEmpty()) PasteInto(target, before);  // digits: no hint
    if (how == "drop") target->setCursorPosition(target->text().size());
    QVERIFY(!HintShown());
    Bring(target, how, pasted);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
    QCOMPARE(HintShown(), shows);
    if (!text.isEmpty()) QCOMPARE(HintText(), text);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(reports_, 0);
    // Nothing is put on the user's clipboard for the balloon.
    if (how == "middle click" || how == "Ctrl+Shift+Insert" || how == "drop")
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("stale"));
  }

  // Typing, one character at a time, never shows the hint, whatever the box drops.
  void typingShowsNone_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString fifty = QString(50, '9');
    QTest::newRow("12x") << "TextDec"
                         << ""
                         << "12x"
                         << "12";
    QTest::newRow("1,000") << "TextDec"
                           << ""
                           << "1,000"
                           << "1000";
    QTest::newRow("a 51st digit") << "TextDec" << fifty << "7" << fifty;
    QTest::newRow("0x1F into HEX") << "TextHex"
                                   << ""
                                   << "0x1F"
                                   << "1F";
    QTest::newRow("a blank into HEX") << "TextHex"
                                      << "AB"
                                      << " "
                                      << "AB";
  }
  void typingShowsNone() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QLineEdit* target = Box(box);
    if (!before.isEmpty()) PasteInto(target, before);  // digits: no hint
    for (QChar c : typed) {
      QTest::keyClicks(target, QString(c));
      QVERIFY2(!HintShown(), qPrintable("after typing " + QString(c)));
    }
    QCOMPARE(target->text(), kept);
  }

  // A text that an input method commits at once is typing too.
  void inputMethodShowsNone() {
    Dec()->setFocus(Qt::MouseFocusReason);
    QInputMethodEvent commit;
    commit.setCommitString("1,000");
    QApplication::sendEvent(Dec(), &commit);
    QCOMPARE(Dec()->text(), QString("1"));
    QVERIFY(!HintShown());
  }

  // The hint lies at the box, its tail at the caret, on the screen; it takes no focus and
  // the window stays active.
  void atTheBoxWithoutFocus() {
    QVERIFY(ShowHint());
    QWidget* hint = Hint();
    const QRect box(Dec()->mapToGlobal(QPoint(0, 0)), Dec()->size());
    const QPoint caret =
        Dec()->mapToGlobal(Dec()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    const QRect at = hint->frameGeometry();
    QVERIFY2(qAbs(at.top() - box.bottom()) <= 3 || qAbs(at.bottom() - box.top()) <= 3,
             qPrintable(QString("hint at %1,%2, box from %3 to %4")
                            .arg(at.left())
                            .arg(at.top())
                            .arg(box.top())
                            .arg(box.bottom())));
    QVERIFY(at.left() <= caret.x() && caret.x() <= at.right());
    QVERIFY(Dec()->screen()->availableGeometry().contains(at));
    QTest::qWait(200);  // for what the window system does about the new window
    QVERIFY(HintShown());
    QCOMPARE(QApplication::focusWidget(), Dec());
    QVERIFY(window_->isActiveWindow());
    QVERIFY(!hint->isActiveWindow());
  }

  // The next key or click in the window ends the hint, and reaches its control; a key
  // that only modifies others (the Ctrl of Ctrl+Shift+V) leaves it.
  void goesWithKeyOrClick_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("dec");  // the boxes' texts afterwards
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("stays");
    QTest::newRow("a digit") << "digit"
                             << "15"
                             << "F" << false;
    QTest::newRow("Backspace") << "Backspace"
                               << ""
                               << "0" << false;
    QTest::newRow("Ctrl+Shift+V") << "Paste Number"
                                  << "1000"
                                  << "3E8" << false;
    QTest::newRow("Ctrl alone") << "Ctrl"
                                << "1"
                                << "1" << true;
    QTest::newRow("Shift alone") << "Shift"
                                 << "1"
                                 << "1" << true;
    QTest::newRow("Alt alone") << "Alt"
                               << "1"
                               << "1" << true;
    QTest::newRow("Ctrl, Shift, then V") << "Ctrl Shift V"
                                         << "1000"
                                         << "3E8" << false;
    QTest::newRow("a click in the other box") << "click"
                                              << "1"
                                              << "1" << false;
    QTest::newRow("a click on a button") << "button"
                                         << "1"
                                         << "1" << false;
  }
  void goesWithKeyOrClick() {
    QFETCH(QString, what);
    QFETCH(QString, dec);
    QFETCH(QString, hex);
    QFETCH(bool, stays);
    QVERIFY(ShowHint());
    if (what == "digit") {
      QTest::keyClick(Dec(), Qt::Key_5);
    } else if (what == "Backspace") {
      QTest::keyClick(Dec(), Qt::Key_Backspace);
    } else if (what == "Paste Number") {
      QTest::keyClick(Dec(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (what == "Ctrl") {
      QTest::keyClick(Dec(), Qt::Key_Control, Qt::ControlModifier);
    } else if (what == "Shift") {
      QTest::keyClick(Dec(), Qt::Key_Shift, Qt::ShiftModifier);
    } else if (what == "Alt") {
      QTest::keyClick(Dec(), Qt::Key_Alt, Qt::AltModifier);
    } else if (what == "Ctrl Shift V") {
      // As fingers press them: the balloon is still there when V comes.
      QTest::keyPress(Dec(), Qt::Key_Control, Qt::ControlModifier);
      QTest::keyPress(Dec(), Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
      QVERIFY(HintShown());
      QTest::keyClick(Dec(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
      QTest::keyRelease(Dec(), Qt::Key_Shift, Qt::ControlModifier);
      QTest::keyRelease(Dec(), Qt::Key_Control, Qt::NoModifier);
    } else if (what == "click") {
      QTest::mouseClick(Hex(), Qt::LeftButton);
      QCOMPARE(QApplication::focusWidget(), Hex());
    } else {
      QTest::mouseClick(window_->findChild<QPushButton*>("Command1"), Qt::LeftButton);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("1"));
    }
    QCOMPARE(HintShown(), stays);
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
  }

  // A click where the balloon lies does what it does without it, and ends the balloon: the
  // window system sends it to the control under the balloon. Only a real window system
  // routes a click by where it lands.
  void clickLandsUnderIt_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("the HEX box") << "TextHex";
    QTest::newRow("the HEX Copy button") << "Command2";
    QTest::newRow("Exit") << "Command4";
  }
  void clickLandsUnderIt() {
    QFETCH(QString, control);
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (QGuiApplication::platformName() != "xcb" || xdotool.isEmpty())
      QSKIP("needs X11 and xdotool to click where the balloon lies");
    // A long text, so that the balloon reaches over the buttons on the right.
    Bring(Dec(), "Ctrl+V", "1 000 000 000 000 000 000 000 000 000 000 000");
    QVERIFY(HintShown());
    auto* target = window_->findChild<QWidget*>(control);
    QVERIFY(target);
    // A spot that the balloon's body covers (not its tail's corners).
    const QRect balloon = Hint()->geometry().adjusted(0, 12, 0, 0);
    const QRect under(target->mapToGlobal(QPoint(0, 0)), target->size());
    const QRect both = balloon.intersected(under.adjusted(2, 2, -2, -2));
    QVERIFY2(!both.isEmpty(), "the balloon does not cover the control");
    QTest::qWait(100);  // for the window system to map the balloon
    QCOMPARE(QProcess::execute(xdotool, {"mousemove", "--sync", QString::number(both.center().x()),
                                         QString::number(both.center().y()), "click", "1"}),
             0);
    if (control == "TextHex") {
      QTRY_COMPARE(QApplication::focusWidget(), Hex());
    } else if (control == "Command2") {
      QTRY_COMPARE(QGuiApplication::clipboard()->text(), Hex()->text());
    } else {
      QTRY_VERIFY(!window_->isVisible());
    }
    QVERIFY(!HintShown());
  }

  // On the screen wherever the window is, a box beyond an edge of it included (a window
  // dragged up to y=-30 leaves the decimal box above the screen).
  void onTheScreen_data() {
    QTest::addColumn<QPoint>("at");  // the window's frame, from the screen's corners
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<bool>("fromBottom");
    QTest::newRow("dragged up to y=-30") << QPoint(100, -30) << false << false;
    QTest::newRow("past the left edge") << QPoint(-200, 100) << false << false;
    QTest::newRow("at the right edge") << QPoint(100, 100) << true << false;
    QTest::newRow("at the bottom") << QPoint(100, -20) << false << true;
    QTest::newRow("past the bottom") << QPoint(100, 40) << false << true;
  }
  void onTheScreen() {
    QFETCH(QPoint, at);
    QFETCH(bool, fromRight);
    QFETCH(bool, fromBottom);
    const QRect room = window_->screen()->availableGeometry();
    QPoint to(room.left() + at.x(), room.top() + at.y());
    if (fromRight) to.setX(room.right() + 1 - window_->frameGeometry().width() + at.x());
    if (fromBottom) to.setY(room.bottom() + 1 - window_->frameGeometry().height() + at.y());
    window_->move(to);
    QTest::qWait(50);
    // The offscreen platform keeps the frame's edge on the screen, 2 pixels in.
    if ((window_->frameGeometry().topLeft() - to).manhattanLength() > 4)
      QSKIP("the window manager keeps the window on the screen");
    QVERIFY(ShowHint());
    const QRect hint = Hint()->frameGeometry();
    QVERIFY2(room.contains(hint), qPrintable(QString("balloon at %1,%2 %3x%4")
                                                 .arg(hint.left())
                                                 .arg(hint.top())
                                                 .arg(hint.width())
                                                 .arg(hint.height())));
    QCOMPARE(QApplication::focusWidget(), Dec());
  }

  // Left alone, the hint goes after its timeout (ten seconds in the program).
  void goesAfterItsTimeout() {
    // Ten seconds in the program: waited for in the test, it would be ten seconds lost.
    QVERIFY(ShowHint());
    auto* timer = Hint()->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 10000);
    QTest::keyClick(Dec(), Qt::Key_A, Qt::ControlModifier);
    window_->findChild<zelvar::PasteHint*>()->SetTimeout(100);
    QVERIFY(ShowHint());
    QTest::qWait(20);
    QVERIFY(HintShown());
    QTRY_VERIFY_WITH_TIMEOUT(!HintShown(), 2000);
    QCOMPARE(QApplication::focusWidget(), Dec());
    QCOMPARE(Dec()->text(), QString("1"));
  }

  // A screen reader learns of each hint as a notification that starts showing, named by
  // its text, and of its end.
  void toldToScreenReaders() {
    QVERIFY(ShowHint());
    const QString first = HintText();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Hint());
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), first);
    QTest::keyClick(Dec(), Qt::Key_A, Qt::ControlModifier);

    // The events need a platform with a bridge to screen readers (not the offscreen one).
    QAccessible::setActive(true);
    if (!QAccessible::isActive()) QSKIP("no accessibility bridge on this platform");
    QAccessible::installUpdateHandler(RecordHintEvents);
    hintEvents.clear();
    Bring(Dec(), "Ctrl+V", "1,000");
    QVERIFY2(hintEvents.contains(QAccessible::ObjectShow), "no ObjectShow");
    QCOMPARE(hintEventName, first);

    hintEvents.clear();
    QTest::keyClick(Dec(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!HintShown());
    QVERIFY(hintEvents.contains(QAccessible::ObjectHide));
    hintEvents.clear();
    Bring(Dec(), "Ctrl+V", "2.5");
    QVERIFY(HintShown());
    QVERIFY(hintEvents.contains(QAccessible::ObjectShow));
    QCOMPARE(hintEventName, HintText());
    QVERIFY(hintEventName.startsWith("Pasted as 2: the text was cut at \".\"."));
  }
};

QTEST_MAIN(PasteHintTest)
#include "paste_hint_test.moc"
