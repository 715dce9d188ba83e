// Drives the real converter window headless: typing, pasting, dropping, the buttons, when
// a failed check is reported, and the painted background. The report's warnings and log
// are tests/fault_report's.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <string>

#include "fault_report/fault_report.h"
#include "look/window_look.h"
#include "main_window/main.h"
#include "tests/support/checked_window.h"
#include "tests/support/converter_window.h"
#include "tests/support/counting_report.h"
#include "tests/support/ink.h"
#include "tests/support/menu_paste.h"
#include "tests/support/modal_watch.h"

#ifdef Q_OS_WIN
#include "tests/support/window_frame_win.h"
#endif

using zelvar::testing::PasteInto;

class MainWindowTest : public QObject, zelvar::testing::CheckedWindow {
  Q_OBJECT

 private:
  int reports_ = 0;  // mismatches that the window reported through a counting report

  // Opens a window whose reports are counted in reports_ instead of shown.
  bool OpenCounting(bool failBack) {
    return Open(std::make_unique<zelvar::testing::CountingReport>(reports_), failBack);
  }

 private slots:
  void init() {
    reports_ = 0;
    QVERIFY(OpenCounting(false));
  }
  void cleanup() { Close(); }

  void startUp() {
    QCOMPARE(Dec()->text(), QString());
    QCOMPARE(Hex()->text(), QString());  // not "0": nothing is converted at load
    QCOMPARE(window_->focusWidget(), Dec());
    QTRY_COMPARE(QApplication::focusWidget(), Dec());
    QCOMPARE(window_->windowTitle(), QString("Zelvar"));
#ifdef Q_OS_WIN
    QCOMPARE(zelvar::FaultReport::DefaultLogFolder(), QString("C:/"));
#else
    QCOMPARE(zelvar::FaultReport::DefaultLogFolder(), QDir::homePath() + "/");
#endif
    QCOMPARE(window_->size(), QSize(366, 57));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
#ifdef Q_OS_WIN
    // A fixed single border: no sizing frame, Size greyed in the system menu; minimise and
    // close but no maximise box.
    const zelvar::testing::NativeFrame frame = zelvar::testing::FrameOf(*window_);
    const QString seen = zelvar::testing::Describe(frame);
    QVERIFY2(zelvar::testing::IsFixedSingleBorder(frame, *window_), qPrintable(seen));
    QVERIFY2((frame.style & WS_MINIMIZEBOX) && !(frame.style & WS_MAXIMIZEBOX), qPrintable(seen));
#endif
    const QRect screen = window_->screen()->availableGeometry();
    // Within the few pixels of the window's frame.
    QVERIFY2((window_->frameGeometry().center() - screen.center()).manhattanLength() <= 6,
             "the window opens centred");
  }

  // "Always on Top" in the window menu on Windows, just above Close and a separator:
  // unchecked in a new window; its command, as the menu sends it, puts the window above the
  // others and checks the entry, and the next one undoes both.
  void alwaysOnTop() {
#ifndef Q_OS_WIN
    QSKIP("the window manager's own window menu offers it");
#else
    const auto hwnd = reinterpret_cast<HWND>(window_->winId());
    const HMENU menu = GetSystemMenu(hwnd, FALSE);
    QVERIFY(menu);
    QStringList entries;
    int close = -1;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t text[64] = {};
      GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
      entries << QString::fromWCharArray(text);
      if (GetMenuItemID(menu, i) == SC_CLOSE) close = i;
    }
    const QString seen = entries.join(QLatin1Char('|'));
    QVERIFY2(close >= 2 && entries[close - 2] == QLatin1String("Always on &Top"), qPrintable(seen));
    QVERIFY2(GetMenuState(menu, close - 1, MF_BYPOSITION) & MF_SEPARATOR, qPrintable(seen));
    QCOMPARE(entries.count(QStringLiteral("Always on &Top")), 1);
    const UINT command = GetMenuItemID(menu, close - 2);
    const auto onTop = [hwnd] {
      return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    };
    const auto checked = [menu, command] {
      return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    QVERIFY(!onTop());
    QVERIFY(!checked());
    for (bool want : {true, false, true}) {
      SendMessageW(hwnd, WM_SYSCOMMAND, command, 0);
      QCOMPARE(onTop(), want);
      QCOMPARE(checked(), want);
      QVERIFY(window_->isVisible());
    }
#endif
  }

  // The window's bold font stays its own: the application's font is still the desktop's,
  // for tooltips, menus and the About box's description.
  void applicationFontKept() {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    zelvar::Main another(*report_);
    for (const QFont& font : {QGuiApplication::font(), QFont()}) QCOMPARE(font, desktop);
  }

  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");  // invalid: transparent
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("accessibleName");
    const QColor red(255, 0, 0), yellow(255, 255, 0), green(0, 255, 0);
    QTest::newRow("Label1") << "Label1" << QRect(120, 120, 615, 255) << "DEC:" << QColor() << 9.75
                            << "";
    QTest::newRow("Label2") << "Label2" << QRect(120, 480, 615, 255) << "HEX:" << QColor() << 9.75
                            << "";
    // The boxes are named by their labels (desktop_test reads the names).
    QTest::newRow("TextDec") << "TextDec" << QRect(720, 120, 2895, 285) << "" << red << 8.25 << "";
    QTest::newRow("TextHex") << "TextHex" << QRect(720, 480, 2895, 285) << "" << yellow << 8.25
                             << "";
    QTest::newRow("Command1") << "Command1" << QRect(3690, 90, 735, 300) << "Copy" << red << 8.25
                              << "Copy the decimal number";
    QTest::newRow("Command2") << "Command2" << QRect(3720, 435, 735, 300) << "Copy" << yellow
                              << 8.25 << "Copy the hexadecimal number";
    QTest::newRow("Command3") << "Command3" << QRect(4680, 90, 735, 300) << "About" << green << 8.25
                              << "About Zelvar";
    QTest::newRow("Command4") << "Command4" << QRect(4680, 450, 735, 300) << "Exit" << green << 8.25
                              << "Exit Zelvar";
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(qreal, points);
    QFETCH(QString, accessibleName);
    auto* w = window_->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    QCOMPARE(w->font().pointSizeF(), points);
    const QFontInfo font(w->font());
    QVERIFY(font.bold());
    QVERIFY2(font.family() == "Tahoma" || font.family() == "DejaVu Sans Condensed" ||
                 font.family() == "DejaVu Sans",
             qPrintable(font.family()));
    // The controls draw from their own font alone, with no other for a missing character:
    // it holds every character they show (a box, the digits of either base).
    const QFontMetrics metrics(w->font());
    for (QChar c : caption.isEmpty() ? QStringLiteral("0123456789ABCDEF") : caption)
      QVERIFY2(metrics.inFont(c), qPrintable(QString("%1 lacks '%2'").arg(font.family(), c)));
    QCOMPARE(w->accessibleName(), accessibleName);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      QCOMPARE(label->text(), caption);
      QVERIFY(!label->autoFillBackground());
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      QCOMPARE(button->text(), caption);
      // The face of the button is painted in its own colour.
      const QImage face = button->grab().toImage();
      QCOMPARE(face.pixelColor(face.width() / 2, 4), colour);
    } else {
      const QImage box = w->grab().toImage();
      QCOMPARE(box.pixelColor(box.width() - 4, box.height() / 2), colour);
    }
  }

  // Each control's text is drawn bold, not only asked for in bold: in the window, its bold
  // face leaves at least a quarter more ink than the same face not bold.
  void boldIsBold_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("inset");  // the frame that boxes and buttons draw
    for (const char* label : {"Label1", "Label2"}) QTest::newRow(label) << label << 0;
    for (const char* box : {"TextDec", "TextHex"}) QTest::newRow(box) << box << 3;
    for (const char* button : {"Command1", "Command2", "Command3", "Command4"})
      QTest::newRow(button) << button << 3;
  }
  void boldIsBold() {
    QFETCH(QString, name);
    QFETCH(int, inset);
    PasteInto(Dec(), "1234567890");
    QCOMPARE(Hex()->text(), QString("499602D2"));
    window_->setFocus(Qt::OtherFocusReason);  // no caret and no focus line in the pictures
    auto* w = window_->findChild<QWidget*>(name);
    QVERIFY(w);
    QVERIFY(w->font().bold());
    const double ratio = zelvar::testing::BoldInkRatio(w, inset);
#ifdef Q_OS_WIN
    if (zelvar::testing::UnderWine() && QFontInfo(w->font()).family() == "Tahoma" &&
        QFontInfo(w->font()).pixelSize() == 13) {
      QEXPECT_FAIL("", "Wine's own Tahoma draws its bold at 13 pixels as its regular face",
                   Continue);
    }
#endif
    QVERIFY2(ratio >= 1.25, qPrintable(QString("%1: bold has %2 times the ink, in %3")
                                           .arg(name)
                                           .arg(ratio, 0, 'f', 2)
                                           .arg(QFontInfo(w->font()).family())));
  }

  // Each button as classic Windows draws it: the face in its colour inside a raised 2-pixel
  // edge (white, then the face, above and left; grey, then dark grey, below and right), the
  // edge turned while the button is pressed, and the focused button, which Enter presses,
  // framed in black around the edge, with a dotted focus line on its face.
  void buttonEdges_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::newRow("Command1") << "Command1" << QColor(255, 0, 0);
    QTest::newRow("Command2") << "Command2" << QColor(255, 255, 0);
    QTest::newRow("Command3") << "Command3" << QColor(0, 255, 0);
    QTest::newRow("Command4") << "Command4" << QColor(0, 255, 0);
  }
  void buttonEdges() {
    QFETCH(QString, name);
    QFETCH(QColor, face);
    auto* button = window_->findChild<QPushButton*>(name);
    QVERIFY(button);
    const QColor white(255, 255, 255), grey(160, 160, 160), dark(105, 105, 105), black(0, 0, 0);
    // The outer and the inner pixel of each side, in the middle of the side, `offset`
    // pixels in from the button's rim: left, top, right, bottom.
    auto edges = [](const QImage& image, int offset) {
      const int w = image.width(), h = image.height(), o = offset;
      QStringList sides;
      for (QPoint at : {QPoint(o, h / 2), QPoint(o + 1, h / 2), QPoint(w / 2, o),
                        QPoint(w / 2, o + 1), QPoint(w - 1 - o, h / 2), QPoint(w - 2 - o, h / 2),
                        QPoint(w / 2, h - 1 - o), QPoint(w / 2, h - 2 - o)})
        sides << image.pixelColor(at).name();
      return sides.join(' ');
    };
    auto expect = [](const QList<QColor>& colours) {
      QStringList names;
      for (const QColor& c : colours) names << c.name();
      return names.join(' ');
    };

    window_->setFocus(Qt::OtherFocusReason);
    QVERIFY(!button->hasFocus());
    const QImage raised = button->grab().toImage();
    QCOMPARE(edges(raised, 0), expect({white, face, white, face, dark, grey, dark, grey}));
    QCOMPARE(raised.pixelColor(raised.width() / 2, 3), face);

    button->setDown(true);
    const QImage pressed = button->grab().toImage();
    button->setDown(false);
    QCOMPARE(edges(pressed, 0), expect({dark, grey, dark, grey, white, face, white, face}));

    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    button->clearFocus();
    // The black frame, then the same raised edge inside it.
    const QStringList rim = edges(focused, 0).split(' ');
    for (int side = 0; side < 8; side += 2) QCOMPARE(rim[side], QColor(black).name());
    QCOMPARE(edges(focused, 1), expect({white, face, white, face, dark, grey, dark, grey}));
    // The focus line: pixels off the face inside the edge where the unfocused button has
    // its face, along at least a quarter of the face's rim.
    int marked = 0;
    const QRect inside = focused.rect().adjusted(3, 3, -4, -4);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x)
        if (raised.pixelColor(x, y) == face && focused.pixelColor(x, y) != face) ++marked;
    QVERIFY2(marked >= (inside.width() + inside.height()) / 2,
             qPrintable(QString("%1 pixels marked").arg(marked)));
  }

  // The digits of a full decimal box in view from its first one: the caret after the last
  // of them still lies within the box's text area while the box shows the text from its
  // start.
  int DigitsInView() {
    PasteInto(Dec(), QString(50, '9'));
    Dec()->setCursorPosition(0);
    window_->grab();  // the box scrolls to its caret as it paints
    // Less the frame and the margin that the box keeps around its text.
    const QRect inside = Dec()->rect().adjusted(4, 0, -4, 0);
    int shown = 0;
    for (int n = 1; n <= 50; ++n) {
      Dec()->setCursorPosition(n);  // not painted: the text stays where it was
      const QRect caret = Dec()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      if (caret.center().x() > inside.right()) break;
      shown = n;
    }
    return shown;
  }

  // A full box shows at least 24 digits from its first one.
  void fullBoxShowsTwentyFourDigits() {
    const int shown = DigitsInView();
    qInfo("%d digits in view in %s", shown, qPrintable(QFontInfo(Dec()->font()).family()));
    QVERIFY2(shown >= 24 && shown < 50, qPrintable(QString::number(shown)));
  }

#ifndef Q_OS_WIN
  // Off Windows the boxes' font is DejaVu Sans Condensed Bold where it is installed, else
  // DejaVu Sans Bold, never Wine's Tahoma; a full box shows 26 digits in the first and 24
  // in the second, as the README says.
  void fullBoxDigitsByFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("digits");
    QTest::newRow("DejaVu Sans Condensed Bold") << "DejaVu Sans Condensed" << 26;
    QTest::newRow("DejaVu Sans Bold") << "DejaVu Sans" << 24;
  }
  void fullBoxDigitsByFont() {
    QFETCH(QString, family);
    QFETCH(int, digits);
    const QStringList installed = QFontDatabase::families();
    QVERIFY2(!QFontInfo(Dec()->font()).family().contains("Tahoma"),
             qPrintable(QFontInfo(Dec()->font()).family()));
    if (!installed.contains(family)) QSKIP(qPrintable(family + " is not installed"));
    const bool condensedInstalled = installed.contains("DejaVu Sans Condensed");
    if (family == "DejaVu Sans Condensed" || !condensedInstalled) {
      // The window's own choice.
      QCOMPARE(QFontInfo(Dec()->font()).family(), family);
    } else {
      // The box as it is where the condensed face is missing.
      QFont plain = Dec()->font();
      plain.setFamilies({family});
      Dec()->setFont(plain);
      QCOMPARE(QFontInfo(Dec()->font()).family(), family);
    }
    QVERIFY(QFontInfo(Dec()->font()).bold());
    QCOMPARE(DigitsInView(), digits);
  }

  // Where neither DejaVu face is installed: the system's own bold sans-serif.
  void fallbackIsBoldSansSerif() {
    const QFontInfo font(zelvar::LookFont({"No Such Family", "Nor This One"}, 8.25, true));
    QVERIFY(font.bold());
    QCOMPARE(font.family(), QFontInfo(QFont("sans-serif")).family());
  }

  // A Tahoma that the system offers, as Wine's fonts would be, is not taken.
  void tahomaNotTaken() {
    QList<int> added;
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
      if (QFileInfo::exists(file)) added << QFontDatabase::addApplicationFont(file);
    struct Remove {
      QList<int>& ids;
      ~Remove() {
        for (int id : ids) QFontDatabase::removeApplicationFont(id);
      }
    } remove{added};
    if (!QFontDatabase::families().contains("Tahoma")) QSKIP("no Tahoma to offer (fonts-wine)");
    zelvar::Main another(*report_);
    const QString family = QFontInfo(another.findChild<QLineEdit*>("TextDec")->font()).family();
    QVERIFY2(family != "Tahoma", qPrintable(family));
  }
#else
  // On Windows every control of the window is in bold Tahoma.
  void controlsInBoldTahoma() {
    for (const char* name : {"Label1", "Label2", "TextDec", "TextHex", "Command1", "Command2",
                             "Command3", "Command4"}) {
      auto* w = window_->findChild<QWidget*>(name);
      QVERIFY2(w, name);
      const QFontInfo font(w->font());
      QVERIFY2(font.family() == "Tahoma" && font.bold(),
               qPrintable(QString(name) + ": " + font.family()));
    }
  }
#endif

  void tabOrder_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("TextDec to TextHex") << "TextDec"
                                        << "TextHex";
    QTest::newRow("TextHex to Command1") << "TextHex"
                                         << "Command1";
    QTest::newRow("Command1 to Command3") << "Command1"
                                          << "Command3";
    QTest::newRow("Command3 to Command2") << "Command3"
                                          << "Command2";
    QTest::newRow("Command2 to Command4") << "Command2"
                                          << "Command4";
    QTest::newRow("Command4 to TextDec") << "Command4"
                                         << "TextDec";
  }
  void tabOrder() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    PasteInto(Dec(), "255");
    QCOMPARE(Hex()->text(), QString("FF"));
    auto* start = window_->findChild<QWidget*>(from);
    start->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(start)) box->deselect();
    QTest::keyClick(start, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), to);
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
      QVERIFY(!box->text().isEmpty());
      QCOMPARE(box->selectedText(), box->text());  // GotFocus selects the whole text
    }
  }

  // Focus that comes from the program, not from Tab, selects the whole text too.
  void gotFocusSelectsAll() {
    PasteInto(Dec(), "255");
    for (QLineEdit* box : {Hex(), Dec()}) {
      box->setFocus(Qt::OtherFocusReason);
      QCOMPARE(box->selectedText(), box->text());
    }
  }

  // After a change, the box typed into shows the end of its number with the caret there,
  // and the other box its number from the first digit: both too long for their box here.
  void fullBoxesShowTheirEnds_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("fifty decimal digits") << "TextDec" << QString(50, '9');
    QTest::newRow("fifty hexadecimal digits") << "TextHex" << QString(50, 'F');
  }
  void fullBoxesShowTheirEnds() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QLineEdit* target = Box(box);
    QLineEdit* other = target == Dec() ? Hex() : Dec();
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(target, typed);
    QCOMPARE(target->text(), typed);
    QVERIFY2(other->text().size() > 40, qPrintable(other->text()));
    // Qt keeps the caret in view, scrolling the text as it paints the box: where the caret
    // stands shows which end of the text is seen.
    window_->grab();
    auto caretInView = [](QLineEdit* b) {
      const QRect caret = b->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      return !caret.isEmpty() && b->rect().contains(caret.center());
    };
    QVERIFY2(QFontMetrics(other->font()).horizontalAdvance(other->text()) > other->width(),
             "the other box is not full: the test shows nothing");
    QCOMPARE(target->cursorPosition(), typed.size());
    QVERIFY(caretInView(target));
    QCOMPARE(other->cursorPosition(), 0);
    QVERIFY(caretInView(other));
  }

  void editing_data() {
    QTest::addColumn<QString>("prepBox");  // the box that gets prepText pasted first
    QTest::addColumn<QString>("prepText");
    QTest::addColumn<QString>("box");   // the box the user then acts in
    QTest::addColumn<QString>("clip");  // on the clipboard for a paste among the events
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("hex");
    auto row = [](const char* tag, const QString& prepBox, const QString& prepText,
                  const QString& box, const QString& clip, const QTestEventList& events,
                  const QString& dec, const QString& hex) {
      QTest::newRow(tag) << prepBox << prepText << box << clip << events << dec << hex;
    };
    auto keys = [](std::initializer_list<QKeyCombination> moves, const QString& text = "") {
      QTestEventList e;
      for (QKeyCombination k : moves) e.addKeyClick(k.key(), k.keyboardModifiers());
      e.addKeyClicks(text);
      return e;
    };
    const QKeyCombination paste(Qt::ControlModifier, Qt::Key_V);
    const QKeyCombination all(Qt::ControlModifier, Qt::Key_A);
    const QString D = "TextDec", H = "TextHex";
    const QString fifty = "12345678901234567890123456789012345678901234567890";
    const QString fiftyHex = "8727F6369AAF83CA15026747AF8C7F196CE3F0AD2";
    const QString fiftyF(50, 'F');
    const QString max61 = "1606938044258990275541962092341162602522202993782792835301375";

    // decimal box: leading zeros go at once
    row("dec: type 0", "", "", D, "", keys({}, "0"), "", "0");
    row("dec: type 1 then 0", "", "", D, "", keys({}, "10"), "10", "A");
    row("dec: paste 00", "", "", D, "00", keys({paste}), "", "0");
    row("dec: paste 007", "", "", D, "007", keys({paste}), "7", "7");
    row("dec: delete the 1 of 1005", D, "1005", D, "", keys({Qt::Key_Home, Qt::Key_Delete}), "5",
        "5");
    // decimal box: cut at the first character that is not a digit
    row("dec: 12x", "", "", D, "", keys({}, "12x"), "12", "C");
    row("dec: paste 12 345", "", "", D, "12 345", keys({paste}), "12", "C");
    row("dec: paste 0x1F", "", "", D, "0x1F", keys({paste}), "", "0");
    row("dec: paste -12", "", "", D, "-12", keys({paste}), "", "0");
    row("dec: paste other digits", "", "", D, QString::fromUtf8("12\u0663\uff14"), keys({paste}),
        "12", "C");
    row("dec: paste control characters", "", "", D, "12\t34\r\n5", keys({paste}), "12", "C");
    row("dec: 255", "", "", D, "", keys({}, "255"), "255", "FF");
    row("dec: emptied", D, "255", D, "", keys({all, Qt::Key_Delete}), "", "0");
    row("dec: insert in the middle", D, "1234", D, "", keys({Qt::Key_Home, Qt::Key_Right}, "5"),
        "15234", "3B82");
    // decimal box: the length limit
    row("dec: 51st typed at the end", D, fifty, D, "", keys({Qt::Key_End}, "7"), fifty, fiftyHex);
    row("dec: 51st typed in the middle", D, fifty, D, "",
        keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
              Qt::Key_Right},
             "9"),
        "12345967890123456789012345678901234567890123456789",
        "8728C58D7AF06DE942951962935F03828AE398115");
    row("dec: paste 60", "", "", D, fifty + "1234567890", keys({paste}), fifty, fiftyHex);
    row("dec: paste a megabyte", "", "", D, QString(1 << 20, '7'), keys({paste}), QString(50, '7'),
        "3537BC2D8938FA69A3EDCB29371B4DC71C71C71C71");

    // hexadecimal box
    row("hex: ff", "", "", H, "", keys({}, "ff"), "255", "FF");
    row("hex: type 0", "", "", H, "", keys({}, "0"), "", "");
    row("hex: paste 00fz9", "", "", H, "00fz9", keys({paste}), "15", "F");
    row("hex: paste g1 over the text", H, "ABC", H, "g1", keys({all, paste}), "", "");
    row("hex: insert in the middle", H, "AB", H, "", keys({Qt::Key_Home, Qt::Key_Right}, "c"),
        "2763", "ACB");
    row("hex: fifty F", "", "", H, fiftyF, keys({paste}), max61, fiftyF);
    row("hex: 51st typed in the middle", H, fiftyF, H, "", keys({Qt::Key_Home}, "1"),
        "200867255532373784442745261542645325315275374222849104412671", "1" + fiftyF.left(49));
    row("fifty F, then one decimal digit deleted", H, fiftyF, D, "",
        keys({Qt::Key_End, Qt::Key_Backspace}), max61.left(50),
        "AFEBFF0BCB24AAFEF78F69A51539D748F2FF38CA3");

    // undo and redo: the other box follows as after any change
    auto then = [](QTestEventList e, std::initializer_list<QKeyCombination> moves) {
      for (QKeyCombination k : moves) e.addKeyClick(k.key(), k.keyboardModifiers());
      return e;
    };
    const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
    const QKeyCombination redo(Qt::ControlModifier, Qt::Key_Y);
    const QKeyCombination redoShift(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    row("dec: undo a typed digit", D, "255", D, "", then(keys({Qt::Key_End}, "5"), {undo}), "255",
        "FF");
    row("dec: undo the paste too", D, "255", D, "", then(keys({Qt::Key_End}, "5"), {undo, undo}),
        "", "0");
    row("dec: redo with Ctrl+Y", D, "255", D, "",
        then(keys({Qt::Key_End}, "5"), {undo, undo, redo}), "255", "FF");
    row("dec: redo with Ctrl+Shift+Z", D, "255", D, "",
        then(keys({Qt::Key_End}, "5"), {undo, undo, redoShift}), "255", "FF");
    row("dec: undo a deletion", D, "1234", D, "", keys({Qt::Key_End, Qt::Key_Backspace, undo}),
        "1234", "4D2");
    row("hex: undo typed digits, then redo", H, "AB", H, "",
        then(keys({Qt::Key_End}, "CD"), {undo, undo, redo}), "171", "AB");
    row("hex: undo a deletion", H, "ABC", H, "", keys({Qt::Key_Home, Qt::Key_Delete, undo}), "2748",
        "ABC");
    // A cleaning write replaces the text, so undo never brings back what it removed.
    row("dec: undo after the cleaning", "", "", D, "", then(keys({}, "12x"), {undo}), "12", "C");
  }

  void editing() {
    QFETCH(QString, prepBox);
    QFETCH(QString, prepText);
    QFETCH(QString, box);
    QFETCH(QString, clip);
    QFETCH(QTestEventList, events);
    QFETCH(QString, dec);
    QFETCH(QString, hex);
    if (!prepBox.isEmpty()) PasteInto(Box(prepBox), prepText);
    QLineEdit* target = Box(box);
    target->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(clip);
    events.simulate(target);
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(target->cursorPosition(), target->text().size());  // caret at the end
    QVERIFY(!target->hasSelectedText());
    QCOMPARE(reports_, 0);
  }

  // Enter presses the focused button, as Space does; in a box it presses none.
  void keysPressTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");  // empty: no button
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
      const QString button = QLatin1String(name);
      QTest::newRow(qPrintable(button + " Return")) << button << int(Qt::Key_Return) << button;
      QTest::newRow(qPrintable(button + " Enter")) << button << int(Qt::Key_Enter) << button;
      QTest::newRow(qPrintable(button + " Space")) << button << int(Qt::Key_Space) << button;
    }
    QTest::newRow("TextDec Return") << "TextDec" << int(Qt::Key_Return) << "";
    QTest::newRow("TextHex Enter") << "TextHex" << int(Qt::Key_Enter) << "";
  }
  void keysPressTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    PasteInto(Dec(), "255");
    QList<QSignalSpy*> spies;
    QStringList names;
    for (auto* button : window_->findChildren<QPushButton*>()) {
      spies << new QSignalSpy(button, &QPushButton::clicked);
      names << button->objectName();
    }
    QWidget* target = window_->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    for (qsizetype i = 0; i < spies.size(); ++i) {
      QVERIFY2(spies[i]->count() == (names[i] == pressed ? 1 : 0), qPrintable(names[i]));
    }
    qDeleteAll(spies);
    QCOMPARE(Dec()->text(), QString("255"));
    QCOMPARE(Hex()->text(), QString("FF"));
  }

  void nestedRuns_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("failBack");
    QTest::addColumn<int>("decRuns");
    QTest::addColumn<int>("hexRuns");
    QTest::addColumn<int>("reports");
    QTest::newRow("clean text, check fails") << "TextDec"
                                             << "5" << true << 1 << 1 << 1;
    QTest::newRow("cleaned text, check fails") << "TextDec"
                                               << "05" << true << 2 << 1 << 2;
    QTest::newRow("cut only, check fails") << "TextDec" << QString(51, '1') << true << 2 << 1 << 1;
    QTest::newRow("cut and cleaned, check fails") << "TextDec"
                                                  << "0" + QString(50, '1') << true << 3 << 1 << 2;
    QTest::newRow("cut and cleaned, check passes")
        << "TextDec"
        << "0" + QString(50, '1') << false << 3 << 1 << 0;
    QTest::newRow("hex cut and cleaned: no check")
        << "TextHex"
        << "0f" + QString(49, 'F') << true << 1 << 3 << 0;
  }
  void nestedRuns() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(bool, failBack);
    QFETCH(int, decRuns);
    QFETCH(int, hexRuns);
    QFETCH(int, reports);
    QVERIFY(OpenCounting(failBack));
    Box(box)->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(pasted);
    // Each handler runs once for every textChanged of its box.
    QSignalSpy decChanges(Dec(), &QLineEdit::textChanged);
    QSignalSpy hexChanges(Hex(), &QLineEdit::textChanged);
    QTest::keyClick(Box(box), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(decChanges.count(), decRuns);
    QCOMPARE(hexChanges.count(), hexRuns);
    QCOMPARE(reports_, reports);
  }

  // A clipboard that offers no text (only HTML, or only an image) pastes nothing: the box,
  // its selection and the other box stay as they were, by key or from the menu.
  void pasteWithoutText_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QKeyCombination>("key");
    const QKeyCombination ctrlV(Qt::ControlModifier, Qt::Key_V);
    const QKeyCombination shiftInsert(Qt::ShiftModifier, Qt::Key_Insert);
    QTest::newRow("dec, HTML only, Ctrl+V") << "TextDec"
                                            << "html" << ctrlV;
    QTest::newRow("dec, image only, Ctrl+V") << "TextDec"
                                             << "image" << ctrlV;
    QTest::newRow("dec, HTML only, Shift+Insert") << "TextDec"
                                                  << "html" << shiftInsert;
    QTest::newRow("hex, HTML only, Ctrl+V") << "TextHex"
                                            << "html" << ctrlV;
    QTest::newRow("hex, image only, Ctrl+V") << "TextHex"
                                             << "image" << ctrlV;
  }
  void pasteWithoutText() {
    QFETCH(QString, box);
    QFETCH(QString, offered);
    QFETCH(QKeyCombination, key);
    PasteInto(Box(box), box == "TextDec" ? "12345" : "ABCDE");
    const QString dec = Dec()->text(), hex = Hex()->text();
    QLineEdit* target = Box(box);
    target->setSelection(1, 2);
    auto* mime = new QMimeData;
    if (offered == "html") {
      mime->setHtml("<b>42</b>");
    } else {
      QImage image(4, 4, QImage::Format_RGB32);
      image.fill(Qt::red);
      mime->setImageData(image);
    }
    QGuiApplication::clipboard()->setMimeData(mime);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());

    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
    QCOMPARE(target->selectionStart(), 1);
    QCOMPARE(target->selectedText(), target->text().mid(1, 2));

    // The menu's Paste cannot be chosen.
    emit target->customContextMenuRequested(QPoint(5, 5));
    QAction* paste = nullptr;
    QTRY_VERIFY((paste = zelvar::testing::MenuPaste()));
    QVERIFY(!paste->isEnabled());
    paste->trigger();
    QApplication::activePopupWidget()->close();
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
    QCOMPARE(target->selectedText(), target->text().mid(1, 2));
    QCOMPARE(reports_, 0);
  }

  void copyButtons() {
    auto* copyDec = window_->findChild<QPushButton*>("Command1");
    auto* copyHex = window_->findChild<QPushButton*>("Command2");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("stale");
    QTest::mouseClick(copyDec, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QString());

    PasteInto(Hex(), QString(50, 'f'));
    QTest::mouseClick(copyDec, Qt::LeftButton);
    QCOMPARE(clipboard->text(),
             QString("1606938044258990275541962092341162602522202993782792835301375"));
    QTest::mouseClick(copyHex, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QString(50, 'F'));
  }

  void drop_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("inactive");  // dropped from another application's window
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("hex");
    QTest::newRow("onto TextDec") << "TextDec"
                                  << "TextHex" << false << "12"
                                  << "C";
    QTest::newRow("onto TextHex") << "TextHex"
                                  << "TextDec" << false << "18"
                                  << "12";
    QTest::newRow("onto TextDec, window inactive") << "TextDec"
                                                   << "TextHex" << true << "12"
                                                   << "C";
  }
  void drop() {
    QFETCH(QString, target);
    QFETCH(QString, other);
    QFETCH(bool, inactive);
    QFETCH(QString, dec);
    QFETCH(QString, hex);
    Box(other)->setFocus(Qt::MouseFocusReason);
    QWidget elsewhere;
    if (inactive) {
      elsewhere.show();
      elsewhere.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
      QVERIFY(!window_->isActiveWindow());
    }
    QMimeData mime;
    mime.setText("12x");
    // As a drag ends on the box: it enters, moves and is dropped.
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Box(target), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Box(target), &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Box(target), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
    QCOMPARE(window_->focusWidget(), Box(target));
  }

  // A screen reader edits a box through its text interface, as AT-SPI's EditableText
  // does, whatever box holds the focus: the focus moves into the edited box, which is
  // handled as any change of the user's, so the boxes never disagree.
  void changeFromOutside_data() {
    QTest::addColumn<QString>("focus");  // where the focus is before the change
    QTest::addColumn<bool>("inactive");  // the screen reader's window is the active one
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("edit");  // insert, delete, replace or value
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dec");
    QTest::addColumn<QString>("hex");
    // Both boxes start at 255 and FF.
    // clang-format off
    QTest::newRow("insert into TextHex") << "TextDec" << false << "TextHex" << "insert" << 2 << 2 << "a0" << "65440" << "FFA0";
    QTest::newRow("delete in TextDec") << "TextHex" << false << "TextDec" << "delete" << 0 << 1 << "" << "55" << "37";
    QTest::newRow("replace TextHex, focus on a button") << "Command3" << false << "TextHex" << "replace" << 0 << 2 << "1fz" << "31" << "1F";
    QTest::newRow("value of TextDec, window inactive") << "TextHex" << true << "TextDec" << "value" << 0 << 0 << "007x" << "7" << "7";
    QTest::newRow("value of TextDec, 60 digits") << "TextHex" << false << "TextDec" << "value" << 0 << 0 << QString(60, '9')
                                                 << QString(50, '9') << "446C3B15F9926687D2C40534FDB563FFFFFFFFFFFF";
    QTest::newRow("replace in the focused box") << "TextDec" << false << "TextDec" << "replace" << 0 << 1 << "3" << "355" << "163";
    // clang-format on
  }
  void changeFromOutside() {
    QFETCH(QString, focus);
    QFETCH(bool, inactive);
    QFETCH(QString, target);
    QFETCH(QString, edit);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, dec);
    QFETCH(QString, hex);
    PasteInto(Dec(), "255");
    window_->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    QWidget elsewhere;
    if (inactive) {
      elsewhere.show();
      elsewhere.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Box(target));
    QVERIFY(face && face->editableTextInterface());
    QAccessibleEditableTextInterface* editable = face->editableTextInterface();
    if (edit == "insert") {
      editable->insertText(from, text);
    } else if (edit == "delete") {
      editable->deleteText(from, to);
    } else if (edit == "replace") {
      editable->replaceText(from, to, text);
    } else {
      face->setText(QAccessible::Value, text);
    }
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
    QCOMPARE(window_->focusWidget(), Box(target));
    QCOMPARE(Box(target)->cursorPosition(), Box(target)->text().size());
    QCOMPARE(reports_, 0);
    QCOMPARE(face->text(QAccessible::Value), Box(target)->text());
  }

  void gradient() {
    const QImage before = window_->grab().toImage();
    const qint64 surface = window_->palette().window().texture().cacheKey();
    // Covered by another window and uncovered, then hidden and shown again.
    QWidget cover;
    cover.setGeometry(window_->geometry());
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    window_->hide();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->palette().window().texture().cacheKey(), surface);  // not painted again
    const QImage after = window_->grab().toImage();

    for (const QImage& image : {before, after}) {
      QCOMPARE(image.size(), QSize(366, 57));
      // A free column left of everything: yellow at the top, red at the bottom, orange in
      // the middle, the green falling all the way down.
      int green = 256;
      for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(2, y);
        QCOMPARE(c.red(), 255);
        QCOMPARE(c.blue(), 0);
        QVERIFY2(c.green() < green, qPrintable(QString("row %1").arg(y)));
        green = c.green();
      }
      QVERIFY(image.pixelColor(2, 0).green() >= 248);
      QVERIFY(image.pixelColor(2, 56).green() <= 7);
      const int middle = image.pixelColor(2, 28).green();
      QVERIFY2(middle >= 120 && middle <= 136, qPrintable(QString::number(middle)));
      // The labels are transparent: each pixel of a label is the gradient's, or the gradient
      // darkened by the black letters drawn over it; most pixels are the gradient's.
      const int boxLeft = Dec()->geometry().left();
      for (const char* name : {"Label1", "Label2"}) {
        const QRect label = window_->findChild<QLabel*>(name)->geometry();
        int same = 0, all = 0;
        for (int y = label.top(); y <= label.bottom(); ++y) {
          const QColor behind = image.pixelColor(2, y);
          for (int x = label.left(); x < boxLeft; ++x, ++all) {
            const QColor c = image.pixelColor(x, y);
            same += c == behind;
            QVERIFY2(c.blue() == 0 && c.green() <= behind.green(),
                     qPrintable(QString("%1 at %2,%3: %4").arg(name).arg(x).arg(y).arg(c.name())));
          }
        }
        QVERIFY2(same * 2 >= all, name);
      }
    }
  }

  void escape_data() {
    QTest::addColumn<QString>("typedBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focus");    // the widget with the focus at Esc
    QTest::addColumn<QString>("undoBox");  // the box whose Ctrl+Z gives the numbers back
    QTest::newRow("in DEC") << "TextDec"
                            << "255"
                            << "TextDec"
                            << "TextDec";
    QTest::newRow("in HEX") << "TextHex"
                            << "FF"
                            << "TextHex"
                            << "TextHex";
    QTest::newRow("in HEX, typed in DEC") << "TextDec"
                                          << "65536"
                                          << "TextHex"
                                          << "TextHex";
    QTest::newRow("on a button") << "TextHex"
                                 << "ABC"
                                 << "Command2"
                                 << "TextDec";
  }

  // Esc empties both boxes, as the window opens, in one edit of a box: the one with the
  // focus, else DEC, which then takes the focus. Its Ctrl+Z gives both numbers back.
  void escape() {
    QFETCH(QString, typedBox);
    QFETCH(QString, typed);
    QFETCH(QString, focus);
    QFETCH(QString, undoBox);
    Box(typedBox)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Box(typedBox), typed);
    const QString dec = Dec()->text(), hex = Hex()->text();
    QVERIFY(!dec.isEmpty() && !hex.isEmpty());
    auto* target = window_->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(Dec()->text(), QString());
    QCOMPARE(Hex()->text(), QString());
    QCOMPARE(window_->focusWidget(), Box(undoBox));
    QTest::keyClick(Box(undoBox), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Dec()->text(), dec);
    QCOMPARE(Hex()->text(), hex);
    QCOMPARE(reports_, 0);
  }

  void escapeEndsTipFirst_data() {
    QTest::addColumn<bool>("balloon");
    QTest::newRow("paste hint") << true;
    QTest::newRow("size tooltip") << false;
  }

  // Where the paste hint's balloon or a tooltip shows, the first Esc only ends it; the
  // next empties the boxes. With DEC emptied, the "0" in HEX goes too.
  void escapeEndsTipFirst() {
    QFETCH(bool, balloon);
    auto* hint = window_->findChild<QWidget*>("PasteHint");
    const auto shown = [&] { return balloon ? hint && hint->isVisible() : QToolTip::isVisible(); };
    if (balloon) {
      PasteInto(Dec(), "12x34");
      hint = window_->findChild<QWidget*>("PasteHint");
    } else {
      Dec()->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(Dec(), "12");
      QTest::keyClick(Dec(), Qt::Key_F1, Qt::ShiftModifier);
    }
    QTRY_VERIFY(shown());
    QTest::keyClick(Dec(), Qt::Key_Escape);
    QVERIFY(!shown());
    QCOMPARE(Dec()->text(), QString("12"));
    QCOMPARE(Hex()->text(), QString("C"));
    QTest::keyClick(Dec(), Qt::Key_Backspace);
    QTest::keyClick(Dec(), Qt::Key_Backspace);
    QCOMPARE(Hex()->text(), QString("0"));
    QTest::keyClick(Dec(), Qt::Key_Escape);
    QCOMPARE(Dec()->text(), QString());
    QCOMPARE(Hex()->text(), QString());
  }

  void aboutButton() {
    QSignalSpy spy(window_.get(), &zelvar::Main::aboutRequested);
    QTest::mouseClick(window_->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
  }

  void exitButton() {
    QWidget about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(window_->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());
    QVERIFY(!about.isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
