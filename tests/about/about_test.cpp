// The About box, headless: its texts, layout, keys, lifetime, and its System Info button
// over the stand-in registry with a search path of the test's own.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "about/about.h"
#include "about/show_about.h"
#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "sysinfo/sysinfo.h"
#include "tests/support/box_closer.h"
#include "tests/support/ink.h"

#ifdef Q_OS_WIN
#include "tests/support/window_frame_win.h"
#endif

using zelvar::About;
using zelvar::testing::BoxCloser;
using zelvar::testing::Shown;

namespace {

const QStringList kPhrases = {"This small piece of code let you turn numbers",
                              "from DEC to HEX and back.", "Up to 50 digits!"};

const QString kDescription = QStringLiteral(
    "This small piece of code let you turn numbers              from DEC to HEX and back."
    "                                      Up to 50 digits!");

QList<About*> OpenBoxes() {
  QList<About*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<About*>(w);
    if (box && box->isVisible()) boxes.append(box);
  }
  return boxes;
}

About* OpenBox() {
  const QList<About*> boxes = OpenBoxes();
  return boxes.size() == 1 ? boxes.first() : nullptr;
}

// The main window as the application wires it: its About button opens the About box.
struct WiredMain {
  QTemporaryDir logs;
  zelvar::FaultReport report{logs.path()};
  zelvar::Main main{report};
  WiredMain() {
    QObject::connect(&main, &zelvar::Main::aboutRequested, [this] { zelvar::ShowAbout(&main); });
    main.show();
  }
};

#ifdef Q_OS_WIN
// The two registry places where the System Info button looks for the program, emptied for
// a test and given back what they held afterwards.
class MsinfoRegistry {
 public:
  MsinfoRegistry() {
    for (Place& p : places_) {
      p.had = p.settings->contains(p.value);
      p.held = p.settings->value(p.value);
      p.settings->remove(p.value);
    }
  }
  ~MsinfoRegistry() {
    for (Place& p : places_) {
      if (p.had) {
        p.settings->setValue(p.value, p.held);
      } else {
        p.settings->remove(p.value);
      }
    }
  }
  // The program's full path in the first place.
  void SetProgram(const QString& path) {
    places_[0].settings->setValue(places_[0].value, QDir::toNativeSeparators(path));
    places_[0].settings->sync();
  }

 private:
  struct Place {
    std::unique_ptr<QSettings> settings;
    QString value;
    bool had = false;
    QVariant held;
  };
  static std::unique_ptr<QSettings> Key(const char* path) {
    return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\") + path,
                                       QSettings::NativeFormat);
  }
  Place places_[2] = {
      {Key(zelvar::kMsinfoKey), zelvar::kMsinfoPathValue, false, {}},
      {Key(zelvar::kSharedToolsLocationKey), zelvar::kMsinfoFolderValue, false, {}}};
};
#endif

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A yellow disc on a transparent ground, as the real icon's arrow leaves ground free.
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(QPoint(16, 16), 8, 8);
    painter.end();
    QApplication::setWindowIcon(QIcon(icon));
    savedPath_ = qgetenv("PATH");
  }

  void cleanup() {
    qputenv("PATH", savedPath_);
    for (About* box : OpenBoxes()) box->close();
    QTRY_VERIFY(OpenBoxes().isEmpty());
    // Closed boxes delete themselves.
    QTRY_VERIFY(Boxes() == 0);
  }

  void textsAfterLoad() {
    About* box = Open();
    QCOMPARE(box->windowTitle(), QStringLiteral("About Zelvar"));
    QCOMPARE(Label(box, "lblTitle")->text(), QStringLiteral("Zelvar"));
    QCOMPARE(Label(box, "lblVersion")->text(), QStringLiteral("Version 1.3.5"));
    QLabel* description = Label(box, "lblDescription");
    QCOMPARE(description->text(), kDescription);
    QCOMPARE(description->text().size(), 138);
    QCOMPARE(box->findChild<QPushButton*>("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(box->findChild<QPushButton*>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));

    // Shown as three lines, one per phrase, within the label, in the toolkit's own font at
    // its own size.
    QCOMPARE(description->font().family(), QApplication::font().family());
    QCOMPARE(description->font().pointSizeF(), QApplication::font().pointSizeF());
    qreal height = 0;
    QCOMPARE(Lines(description, description->contentsRect().width(), &height), kPhrases);
    QVERIFY(height <= description->contentsRect().height());
    // The same as the label itself lays it out and paints it, apart from the model above:
    // the height it needs for its width fits in it; and a picture of it, given room to show
    // every line it makes, has its text from its left edge down into the third line, no
    // further, and within its own height.
    QVERIFY2(description->heightForWidth(description->width()) <= description->height(),
             qPrintable(QString::number(description->heightForWidth(description->width()))));
    const QRect ink = TextInk(description);
    const int lineSpacing = QFontMetrics(description->font()).lineSpacing();
    QVERIFY2(ink.left() <= 2, qPrintable(QString::number(ink.left())));
    QCOMPARE(ink.bottom() / lineSpacing + 1, kPhrases.size());
    QVERIFY2(ink.bottom() < description->height(), qPrintable(QString::number(ink.bottom())));
    // What a screen reader reads: the phrases with single blanks; and, as the box opens,
    // its title and version besides its caption.
    QCOMPARE(description->accessibleName(), kPhrases.join(' '));
    QCOMPARE(box->accessibleDescription(), QStringLiteral("Zelvar, Version 1.3.5"));

    QCOMPARE(Label(box, "lblTitle")->font().pointSizeF(), 9.75);
    QVERIFY(Label(box, "lblTitle")->font().bold());
    QCOMPARE(Label(box, "lblVersion")->font().pointSizeF(), 8.25);
    QVERIFY(Label(box, "lblVersion")->font().bold());

    // The icon: the application's, in the window and in picIcon.
    QCOMPARE(box->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QCOMPARE(Label(box, "picIcon")->pixmap().size(), QSize(32, 32));
  }

  void windowSettings() {
    About* box = Open();
    // Client area 3735 x 2235 twips at 5925, 4275 twips; fixed size.
    CompareWithPlace(box);
    QCOMPARE(box->minimumSize(), box->maximumSize());
    const Qt::WindowFlags flags = box->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!box->isModal());
    // A window of its own: it keeps the program running when the main window closes.
    QVERIFY(box->parentWidget() == nullptr);
    QVERIFY(box->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(box->windowHandle()->transientParent() == nullptr);

    // The gradient: yellow at the top, red near the bottom, behind the labels too.
    const QImage image = box->grab().toImage();
    const QColor top = image.pixelColor(image.width() - 2, 0);
    const QColor bottom = image.pixelColor(image.width() - 2, image.height() * 90 / 100);
    QCOMPARE(top.red(), 255);
    QVERIFY2(top.green() >= 250, qPrintable(top.name()));
    QCOMPARE(bottom.red(), 255);
    QVERIFY2(bottom.green() <= 40, qPrintable(bottom.name()));
    // The last band reaches the bottom edge: no row of the window's own colour is left.
    const QColor lastRow = image.pixelColor(image.width() - 2, image.height() - 1);
    QVERIFY2(lastRow.red() == 255 && lastRow.green() <= 2 && lastRow.blue() == 0,
             qPrintable(lastRow.name()));
    const QColor behindDescription = image.pixelColor(230, 100);
    QCOMPARE(behindDescription.red(), 255);
    QVERIFY2(behindDescription.green() > 40 && behindDescription.green() < 120,
             qPrintable(behindDescription.name()));
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");  // of the control array Line1, else -1
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QColor>("colour");  // face or line colour; invalid: transparent
    // Twips / 15.
    QTest::newRow("picIcon") << "picIcon" << -1 << QRect(16, 8, 36, 36) << QColor(0, 0, 255);
    QTest::newRow("lblTitle") << "lblTitle" << -1 << QRect(96, 8, 115, 24) << QColor();
    QTest::newRow("lblVersion") << "lblVersion" << -1 << QRect(72, 32, 131, 15) << QColor();
    QTest::newRow("lblDescription") << "lblDescription" << -1 << QRect(16, 56, 219, 54) << QColor();
    QTest::newRow("Line1(0)") << "Line1" << 0 << QRect(7, 112, 369, 2) << QColor(255, 255, 255);
    QTest::newRow("Line1(1)") << "Line1" << 1 << QRect(8, 112, 370, 1) << QColor(128, 128, 128);
    QTest::newRow("cmdOK") << "cmdOK" << -1 << QRect(136, 120, 84, 23) << QColor(255, 255, 0);
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << -1 << QRect(8, 120, 83, 23)
                                << QColor(255, 255, 0);
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, place);
    QFETCH(QColor, colour);
    About* box = Open();
    QWidget* control = nullptr;
    for (QWidget* w : box->findChildren<QWidget*>(name)) {
      if (index < 0 || w->property("Index").toInt() == index) control = w;
    }
    QVERIFY(control);
    if (name == "lblDescription") {
      // As wide as the box has grown for the widest phrase.
      place.setWidth(place.width() + box->width() - 249);
    }
    QCOMPARE(control->geometry(), place);
    const QImage image = box->grab().toImage();
    // A pixel inside the control but off its text, frame, focus line and picture; on a line
    // its lower row, which the other line does not cover.
    const QPoint probe =
        place.topLeft() + (place.height() <= 2 ? QPoint(40, place.height() - 1)
                                               : QPoint(place.width() - 7, place.height() / 2));
    if (colour.isValid()) {
      QCOMPARE(image.pixelColor(probe), colour);
    } else {
      // Transparent: the gradient shows, red at full strength.
      QCOMPARE(image.pixelColor(probe).red(), 255);
      QCOMPARE(image.pixelColor(probe).blue(), 0);
      QVERIFY(!control->autoFillBackground());
    }
  }

  void tabOrder() {
    About* box = Open();
    QTRY_COMPARE(FocusName(), QStringLiteral("cmdOK"));
    const QStringList order = {"picIcon", "cmdSysInfo", "cmdOK"};
    for (const QString& next : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTRY_COMPARE(FocusName(), next);
    }
    QVERIFY(box->isVisible());
  }

  void closingKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");  // 0: a mouse click on cmdOK
    QTest::newRow("click OK") << "cmdOK" << 0;
    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on OK") << "cmdOK" << int(Qt::Key_Enter);
    QTest::newRow("Enter on picIcon") << "picIcon" << int(Qt::Key_Return);
    QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape);
    QTest::newRow("Esc on picIcon") << "picIcon" << int(Qt::Key_Escape);
    QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape);
  }

  void closingKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QPointer<About> box = Open();
    QWidget* target = box->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(FocusName(), focus);
    if (key == 0) {
      QTest::mouseClick(target, Qt::LeftButton);
    } else {
      QTest::keyClick(target, Qt::Key(key));
    }
    QTRY_VERIFY(box.isNull());  // unloaded: closed and deleted
  }

  void enterOnSysInfoPressesIt() {
    // No System Information program: the message box.
#ifdef Q_OS_WIN
    MsinfoRegistry registry;
#else
    qputenv("PATH", "");
#endif
    QPointer<About> box = Open();
    auto* sysInfo = box->findChild<QPushButton*>("cmdSysInfo");
    sysInfo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(FocusName(), QStringLiteral("cmdSysInfo"));
    BoxCloser closer;
    QTest::keyClick(sysInfo, Qt::Key_Return);
    QTRY_COMPARE(closer.shown.size(), 1);
    const Shown& seen = closer.shown.front();
    QCOMPARE(seen.title, QStringLiteral("Zelvar"));
    QCOMPARE(seen.text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The About box stays open.
    QTest::qWait(50);
    QVERIFY(!box.isNull() && box->isVisible());
  }

  void sysInfoStartsTheProgramOnThePath() {
#ifdef Q_OS_WIN
    QSKIP("a shell script found on PATH: Windows finds the program in the registry instead");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Blanks and shell characters in the folder are part of the path, not shell syntax.
    const QString tools = dir.filePath(QStringLiteral("sys info & $(tools)"));
    QVERIFY(QDir().mkpath(tools));
    const QString marker = dir.filePath(QStringLiteral("started"));
    const QString script = tools + QStringLiteral("/hardinfo");
    {
      QFile file(script);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("#!/bin/sh\necho started > '" + marker.toLocal8Bit() + "'\n");
    }
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner));
    qputenv("PATH", (dir.filePath("empty") + ":" + tools).toLocal8Bit());

    QPointer<About> box = Open();
    BoxCloser closer;
    QTest::mouseClick(box->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    QTRY_VERIFY(QFile::exists(marker));
    QVERIFY(closer.shown.isEmpty());
    QVERIFY(!box.isNull() && box->isVisible());
  }

  void sysInfoStartsTheProgramTheRegistryNames() {
#ifndef Q_OS_WIN
    QSKIP("the registry is Windows' own");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Blanks and shell characters in the folder are part of the path.
    const QString tools = dir.filePath(QStringLiteral("sys info & (tools)"));
    QVERIFY(QDir().mkpath(tools));
    // A program that writes "<its path>.started" when it runs, built beside this test.
    const QString program = tools + QStringLiteral("/msinfo probe.exe");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/started_probe.exe", program));
    MsinfoRegistry registry;
    registry.SetProgram(program);

    QPointer<About> box = Open();
    BoxCloser closer;
    QTest::mouseClick(box->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + ".started"), 20000);
    QVERIFY(closer.shown.isEmpty());
    QVERIFY(!box.isNull() && box->isVisible());
#endif
  }

  void reopenAfterOkLoadsAnew() {
    QPointer<About> first = Open();
    Label(first, "lblTitle")->setText(QStringLiteral("changed"));
    Label(first, "lblDescription")->setText(QStringLiteral("changed"));
    QTest::mouseClick(first->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    About* second = Open();
    QCOMPARE(Label(second, "lblTitle")->text(), QStringLiteral("Zelvar"));
    QCOMPARE(Label(second, "lblDescription")->text(), kDescription);
    CompareWithPlace(second);
    QTRY_COMPARE(FocusName(), QStringLiteral("cmdOK"));
  }

  void oneBoxForTwoClicksOnAbout() {
    WiredMain wired;
    zelvar::Main& main = wired.main;
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* command3 = main.findChild<QPushButton*>("Command3");
    QTest::mouseClick(command3, Qt::LeftButton);
    QTRY_COMPARE(OpenBoxes().size(), 1);
    QPointer<About> box = OpenBoxes().first();
    QTest::mouseClick(command3, Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(OpenBoxes().size(), 1);
    QCOMPARE(OpenBoxes().first(), box.data());
    // Modeless: the main window stays usable.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* textDec = main.findChild<QLineEdit*>("TextDec");
    QTest::mouseClick(textDec, Qt::LeftButton);
    QTRY_COMPARE(FocusName(), QStringLiteral("TextDec"));
    QTest::keyClicks(textDec, "255");
    QTRY_COMPARE(main.findChild<QLineEdit*>("TextHex")->text(), QStringLiteral("FF"));
  }

  // While the main window is there it owns the box, which keeps the box out of the task bar
  // on Windows; once it is closed, the box stays open, owned by nothing, in the task bar.
  void ownedWhileTheMainWindowIsThere() {
    WiredMain wired;
    zelvar::Main& main = wired.main;
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::mouseClick(main.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QTRY_VERIFY(OpenBox() != nullptr);
    QPointer<About> box = OpenBox();
#ifdef Q_OS_WIN
    using zelvar::testing::NativeFrame;
    const NativeFrame owned = zelvar::testing::FrameOf(*box);
    const QString seen = zelvar::testing::Describe(owned);
    // A fixed dialog frame with a normal caption, which shows the window's icon: neither a
    // tool window's nor a modal dialog's; no minimise or maximise box.
    QVERIFY2(zelvar::testing::IsFixedSingleBorder(owned, *box), qPrintable(seen));
    QVERIFY2(!(owned.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)), qPrintable(seen));
    QVERIFY2(!(owned.exStyle & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW)),
             qPrintable(seen));
    const auto hwnd = reinterpret_cast<HWND>(box->winId());
    QVERIFY(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0) != 0);
    QCOMPARE(owned.owner, reinterpret_cast<HWND>(main.winId()));
#endif
    main.close();
    QTest::qWait(50);
    QVERIFY(box && box->isVisible());
    QVERIFY(box->windowHandle()->transientParent() == nullptr);
#ifdef Q_OS_WIN
    const NativeFrame alone = zelvar::testing::FrameOf(*box);
    QVERIFY2(alone.owner == nullptr, qPrintable(zelvar::testing::Describe(alone)));
    QVERIFY(IsWindowVisible(hwnd));
    QVERIFY(!(alone.exStyle & WS_EX_TOOLWINDOW));
#endif
  }

  // The title and the version are drawn bold, not only asked for in bold: their bold face
  // leaves at least a quarter more ink than the same face not bold.
  void boldIsBold() {
    About* box = Open();
    QVERIFY(box);
    for (const char* name : {"lblTitle", "lblVersion"}) {
      QLabel* label = Label(box, name);
      QVERIFY(label->font().bold());
      const double ratio = zelvar::testing::BoldInkRatio(label, 0);
      QVERIFY2(ratio >= 1.25, qPrintable(QString("%1: bold has %2 times the ink, in %3")
                                             .arg(name)
                                             .arg(ratio, 0, 'f', 2)
                                             .arg(QFontInfo(label->font()).family())));
    }
  }

  void exitOnMainClosesIt() {
    WiredMain wired;
    zelvar::Main& main = wired.main;
    QTest::mouseClick(main.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QPointer<About> box = OpenBox();
    QVERIFY(box);
    QTest::mouseClick(main.findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QTRY_VERIFY(box.isNull());
  }

  // Last: it runs the application's own event loop, which ends with the last window.
  void programEndsWithTheLastWindow() {
    WiredMain wired;
    zelvar::Main& main = wired.main;
    QTest::mouseClick(main.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QPointer<About> box = OpenBox();
    QVERIFY(box);
    bool openAfterMainClosed = false;
    QTimer::singleShot(0, &main, [&] {
      main.close();  // through its own window controls: no handler of the program
      QTimer::singleShot(100, qApp, [&] {
        openAfterMainClosed = box && box->isVisible();
        if (box) box->close();
      });
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(openAfterMainClosed);
  }

 private:
  static About* Open() {
    zelvar::ShowAbout();
    About* box = OpenBox();
    if (box) {
      box->activateWindow();
      if (!QTest::qWaitForWindowActive(box)) return nullptr;
    }
    return box;
  }

  static QLabel* Label(QWidget* box, const char* name) { return box->findChild<QLabel*>(name); }

  // The lines of `label`'s text as it wraps it at blanks in `width`, a run of blanks
  // hanging at the end of its line; their height in `height`.
  static QStringList Lines(QLabel* label, int width, qreal* height = nullptr) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    qreal total = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
      total += line.height();
    }
    layout.endLayout();
    if (height) *height = total;
    return lines;
  }

  // Where the dark pixels of the text lie (the gradient behind is red at full strength) in a
  // picture of `label` painted four times as high as it is: every line its text makes, whether or
  // not the label holds it.
  static QRect TextInk(QLabel* label) {
    const QSize size = label->size();
    label->resize(size.width(), size.height() * 4);
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    label->resize(size);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qRed(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
  }

  // The box's client area at 5925, 4275 twips, 3735 x 2235 twips; wider only where the
  // toolkit's font needs more room for a phrase of the description, and then by no more than
  // that.
  static void CompareWithPlace(About* box) {
    QCOMPARE(box->geometry().topLeft(), QPoint(395, 285));
    QCOMPARE(box->height(), 149);
    QVERIFY2(box->width() >= 249, qPrintable(QString::number(box->width())));
    QLabel* description = Label(box, "lblDescription");
    QCOMPARE(box->width() - description->geometry().right(), 249 - 234);
    if (box->width() > 249) {
      QVERIFY2(Lines(description, description->contentsRect().width() - 1) != kPhrases,
               "the box is wider than the description needs");
    }
  }

  static QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
  }

  static int Boxes() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<About*>(w) ? 1 : 0;
    return n;
  }

  QByteArray savedPath_;
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
