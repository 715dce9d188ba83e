// What the desktop sees of the program: the icon compiled in as a resource, and the names
// and descriptions a screen reader reads out for each control of both windows.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "about/about.h"
#include "about/show_about.h"
#include "app/icons/app_icon.h"
#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "tests/support/modal_watch.h"

namespace {

zelvar::About* OpenAboutBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<zelvar::About*>(w); box && box->isVisible()) return box;
  }
  return nullptr;
}

// An image's pixels alone, in the form a pixmap keeps them.
QImage Pixels(QImage image) {
  image.setDevicePixelRatio(1.0);
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void iconIsA32PixelPictureOfAtMost256Colours();
  void iconIsAYellowArrowOnTransparency();
  void firstPictureIsTheIcon();
  void scalableIconIsCompiledIn();
  void windowIconHasEverySize_data();
  void windowIconHasEverySize();
  void aboutPictureIsSharp();

  void controlsAreNamedAndDescribed_data();
  void controlsAreNamedAndDescribed();

 private:
  QTemporaryDir logFolder;
  std::unique_ptr<zelvar::FaultReport> report;
  std::unique_ptr<zelvar::Main> main;
  QPointer<zelvar::About> about;
};

void DesktopTest::initTestCase() {
  QVERIFY(logFolder.isValid());
  report = std::make_unique<zelvar::FaultReport>(logFolder.path());
  main = std::make_unique<zelvar::Main>(*report);
  // As the program starts: the 32-pixel picture for the first frame, every size after it.
  zelvar::SetAppIcon(*main);
  QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  // A pixmap holds premultiplied pixels.
  QCOMPARE(QApplication::windowIcon()
               .pixmap(QSize(32, 32), 1.0)
               .toImage()
               .convertToFormat(QImage::Format_ARGB32_Premultiplied),
           QImage(QStringLiteral(":/zelvar/zelvar.png"))
               .convertToFormat(QImage::Format_ARGB32_Premultiplied));
  main->show();
  QVERIFY(QTest::qWaitForWindowExposed(main.get()));
  QTRY_COMPARE(QApplication::windowIcon().availableSizes().size(), 9);
  zelvar::ShowAbout(main.get());
  QTRY_VERIFY(OpenAboutBox() != nullptr);
  about = OpenAboutBox();
}

void DesktopTest::cleanupTestCase() {
  if (about) about->close();
  main.reset();
}

void DesktopTest::iconIsA32PixelPictureOfAtMost256Colours() {
  const QImage icon(QStringLiteral(":/zelvar/zelvar.png"));
  QVERIFY2(!icon.isNull(), "the PNG icon is not among the resources");
  QCOMPARE(icon.size(), QSize(32, 32));
  const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
  QMap<QRgb, int> colours;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) ++colours[argb.pixel(x, y)];
  QVERIFY2(colours.size() <= 256, qPrintable(QString::number(colours.size())));
}

void DesktopTest::iconIsAYellowArrowOnTransparency() {
  const QImage icon =
      QImage(QStringLiteral(":/zelvar/zelvar.png")).convertToFormat(QImage::Format_ARGB32);
  QVERIFY(!icon.isNull());
  // The corners lie off the arrow.
  for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
    QCOMPARE(qAlpha(icon.pixel(corner)), 0);
  // Pure yellow is the colour of most opaque pixels: the body of the arrow.
  int opaque = 0;
  int yellow = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb p = icon.pixel(x, y);
      if (qAlpha(p) != 255) continue;
      ++opaque;
      if (qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 0) ++yellow;
    }
  }
  QVERIFY2(yellow * 2 > opaque,
           qPrintable(QStringLiteral("%1 yellow of %2 opaque").arg(yellow).arg(opaque)));
  // An arc over the top: the top-centre is arrow; the middle of the arc is open.
  QCOMPARE(icon.pixel(15, 7), qRgb(255, 255, 0));
  QCOMPARE(qAlpha(icon.pixel(15, 20)), 0);
  // The arrowhead points down at the lower right, left and right of the shaft's foot.
  QCOMPARE(icon.pixel(24, 22), qRgb(255, 255, 0));
  QCOMPARE(qAlpha(icon.pixel(15, 28)), 0);
}

void DesktopTest::firstPictureIsTheIcon() {
  // The pixels compiled in for the first frame against Qt's own reading of the PNG.
  const QImage png =
      QImage(QStringLiteral(":/zelvar/zelvar.png")).convertToFormat(QImage::Format_ARGB32);
  const QImage first = zelvar::FirstPicture().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(first.size(), png.size());
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x)
      QVERIFY2(first.pixel(x, y) == png.pixel(x, y),
               qPrintable(QStringLiteral("pixel %1,%2: %3 against %4")
                              .arg(x)
                              .arg(y)
                              .arg(first.pixel(x, y), 8, 16)
                              .arg(png.pixel(x, y), 8, 16)));
}

void DesktopTest::scalableIconIsCompiledIn() {
  QFile svg(QStringLiteral(":/zelvar/zelvar.svg"));
  QVERIFY(svg.open(QIODevice::ReadOnly));
  QVERIFY(svg.readAll().contains("<svg"));
}

void DesktopTest::windowIconHasEverySize_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("picture");
  for (int size : {16, 20, 24, 40, 48, 64, 128, 256})
    QTest::addRow("%d px", size) << size << QStringLiteral(":/zelvar/zelvar-%1.png").arg(size);
  // The picture of at most 256 colours stays the 32-pixel one.
  QTest::newRow("32 px") << 32 << QStringLiteral(":/zelvar/zelvar.png");
}

void DesktopTest::windowIconHasEverySize() {
  QFETCH(int, size);
  QFETCH(QString, picture);
  const QIcon icon = QApplication::windowIcon();
  QVERIFY(icon.availableSizes().contains(QSize(size, size)));
  const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage();
  const QImage expected(picture);
  QVERIFY2(!expected.isNull(), qPrintable(picture));
  QCOMPARE(expected.size(), QSize(size, size));
  QCOMPARE(Pixels(drawn), Pixels(expected));
}

// Run at device pixel ratios 1 and 2: the About box's 32-pixel picture takes the rendering
// with as many pixels as the screen shows it with, not an enlarged 32-pixel one.
void DesktopTest::aboutPictureIsSharp() {
  QVERIFY(about);
  const qreal ratio = about->devicePixelRatioF();
  const int pixels = qRound(32 * ratio);
  const QString picture = pixels == 32 ? QStringLiteral(":/zelvar/zelvar.png")
                                       : QStringLiteral(":/zelvar/zelvar-%1.png").arg(pixels);
  const QImage expected(picture);
  QVERIFY2(!expected.isNull(), qPrintable(picture));
  const QPixmap shown = about->findChild<QLabel*>("picIcon")->pixmap();
  QCOMPARE(shown.devicePixelRatio(), ratio);
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
  QCOMPARE(Pixels(shown.toImage()), Pixels(expected));
}

void DesktopTest::controlsAreNamedAndDescribed_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");

  // The boxes by their visible labels.
  QTest::newRow("Main TextDec") << "Main"
                                << "TextDec"
                                << "DEC:";
  QTest::newRow("Main TextHex") << "Main"
                                << "TextHex"
                                << "HEX:";
  QTest::newRow("Main Command1") << "Main"
                                 << "Command1"
                                 << "Copy the decimal number";
  QTest::newRow("Main Command2") << "Main"
                                 << "Command2"
                                 << "Copy the hexadecimal number";
  QTest::newRow("Main Command3") << "Main"
                                 << "Command3"
                                 << "About Zelvar";
  QTest::newRow("Main Command4") << "Main"
                                 << "Command4"
                                 << "Exit Zelvar";
  // The About box's buttons are read by their captions, without the access-key mark.
  QTest::newRow("About cmdOK") << "About"
                               << "cmdOK"
                               << "OK";
  QTest::newRow("About cmdSysInfo") << "About"
                                    << "cmdSysInfo"
                                    << "System Info...";
}

void DesktopTest::controlsAreNamedAndDescribed() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, name);

  QWidget* top = window == QLatin1String("Main") ? static_cast<QWidget*>(main.get()) : about;
  QVERIFY(top);
  auto* widget = top->findChild<QWidget*>(control);
  QVERIFY2(widget, qPrintable(control));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(face);
  QCOMPARE(face->text(QAccessible::Name), name);
  const QString description = face->text(QAccessible::Description);
  QVERIFY2(!description.isEmpty(), "no accessible description");
  QVERIFY(description != name);
  // A control named by a label is tied to it both ways (labelled-by, label-for).
  for (auto* label : top->findChildren<QLabel*>()) {
    if (label->text() != name) continue;
    QAccessibleInterface* labelFace = QAccessible::queryAccessibleInterface(label);
    QVERIFY(labelFace);
    const auto labelledBy = face->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.front().first, labelFace);
    const auto labels = labelFace->relations(QAccessible::Labelled);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first, face);
  }
}

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
