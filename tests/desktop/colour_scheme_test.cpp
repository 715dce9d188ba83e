// Both windows under a dark colour scheme, whose text colour is white: every control's
// text, selected text, disabled text and caret must still read on its fixed face or on
// the gradient. The text pixels are read from the painted windows.

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPalette>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "about/about.h"
#include "about/show_about.h"
#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "tests/support/ink.h"
#include "tests/support/modal_watch.h"

namespace {

// A dark scheme as desktops ship them: light text on dark grounds.
QPalette DarkScheme() {
  QPalette dark(QColor(53, 53, 53));
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::HighlightedText, QPalette::BrightText})
    dark.setColor(role, QColor(240, 240, 240));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, QColor(160, 160, 160));
  for (QPalette::ColorRole role :
       {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
    dark.setColor(role, QColor(25, 25, 25));
  return dark;
}

double Luminance(QRgb rgb) {
  auto channel = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of text on its ground within `area` of `image`: in each row the ground is
// the row's most frequent colour (the face, the selection or the band of the gradient) and
// the text its pixel of the highest contrast to it. The rows through the text's core give
// the result; antialiased edges give less. 1 where there is no text at all.
double InkContrast(const QImage& image, const QRect& area) {
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb ground = zelvar::testing::RowGround(image, area, y);
    for (int x = area.left(); x <= area.right(); ++x)
      best = std::max(best, Contrast(image.pixel(x, y), ground));
  }
  return best;
}

}  // namespace

class ColourSchemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void textReads_data();
  void textReads();
  void selectedTextReads_data();
  void selectedTextReads();
  void caretShows_data();
  void caretShows();

 private:
  QWidget* Window(const QString& name) const;
  QImage Paint(QWidget* control) const;
  QRect Inside(QWidget* control) const;

  QTemporaryDir logFolder_;
  std::unique_ptr<zelvar::FaultReport> report_;
  std::unique_ptr<zelvar::Main> main_;
  QPointer<zelvar::About> about_;
};

void ColourSchemeTest::initTestCase() {
  if (qEnvironmentVariableIsSet("ZELVAR_DESKTOP_SCHEME")) {
    // The scheme comes from the desktop's own settings: it must be a dark one to prove
    // anything.
    QVERIFY2(Luminance(QApplication::palette().color(QPalette::WindowText).rgb()) > 0.5,
             "the desktop's colour scheme is not a dark one");
  } else {
    QApplication::setPalette(DarkScheme());
  }
  // The caret stays drawn instead of blinking, so that a picture always holds it.
  QApplication::setCursorFlashTime(0);
  QVERIFY(logFolder_.isValid());
  report_ = std::make_unique<zelvar::FaultReport>(logFolder_.path());
  main_ = std::make_unique<zelvar::Main>(*report_);
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  zelvar::ShowAbout(main_.get());
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<zelvar::About*>(w)) about_ = box;
  QVERIFY(about_);
  QVERIFY(QTest::qWaitForWindowExposed(about_));
}

void ColourSchemeTest::cleanupTestCase() {
  if (about_) about_->close();
  main_.reset();
}

QWidget* ColourSchemeTest::Window(const QString& name) const {
  return name == QLatin1String("Main") ? static_cast<QWidget*>(main_.get()) : about_.data();
}

// The whole window as it is painted, so that transparent controls show the gradient.
QImage ColourSchemeTest::Paint(QWidget* control) const {
  return control->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The control's place in its window, less the frame that boxes and buttons draw; a label
// less its last columns, where Main's labels meet the boxes' frames.
QRect ColourSchemeTest::Inside(QWidget* control) const {
  const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  return qobject_cast<QLineEdit*>(control) || control->inherits("QPushButton")
             ? place.adjusted(3, 3, -3, -3)
             : place.adjusted(0, 0, -2, 0);
}

void ColourSchemeTest::textReads_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");  // written into a box first; empty for the others
  QTest::newRow("Main Label1") << "Main"
                               << "Label1"
                               << "";
  QTest::newRow("Main Label2") << "Main"
                               << "Label2"
                               << "";
  QTest::newRow("Main TextDec") << "Main"
                                << "TextDec"
                                << "1234567890";
  QTest::newRow("Main TextHex") << "Main"
                                << "TextHex"
                                << "499602D2";
  QTest::newRow("Main Command1") << "Main"
                                 << "Command1"
                                 << "";
  QTest::newRow("Main Command2") << "Main"
                                 << "Command2"
                                 << "";
  QTest::newRow("Main Command3") << "Main"
                                 << "Command3"
                                 << "";
  QTest::newRow("Main Command4") << "Main"
                                 << "Command4"
                                 << "";
  QTest::newRow("About lblTitle") << "About"
                                  << "lblTitle"
                                  << "";
  QTest::newRow("About lblVersion") << "About"
                                    << "lblVersion"
                                    << "";
  QTest::newRow("About lblDescription") << "About"
                                        << "lblDescription"
                                        << "";
  QTest::newRow("About cmdOK") << "About"
                               << "cmdOK"
                               << "";
  QTest::newRow("About cmdSysInfo") << "About"
                                    << "cmdSysInfo"
                                    << "";
}

void ColourSchemeTest::textReads() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, text);
  QWidget* w = Window(window)->findChild<QWidget*>(control);
  QVERIFY(w);
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    box->setText(text);
    box->setCursorPosition(0);
  }
  // At least 4.5:1 for ordinary text; disabled text, which nobody must read at once,
  // at least 3:1.
  const double enabled = InkContrast(Paint(w), Inside(w));
  QVERIFY2(enabled >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(enabled)));
  w->setEnabled(false);
  const double disabled = InkContrast(Paint(w), Inside(w));
  w->setEnabled(true);
  QVERIFY2(disabled >= 3.0, qPrintable(QStringLiteral("disabled contrast %1:1").arg(disabled)));
}

void ColourSchemeTest::selectedTextReads_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");
  QTest::newRow("TextDec") << "TextDec"
                           << "1234567890";
  QTest::newRow("TextHex") << "TextHex"
                           << "499602D2";
}

void ColourSchemeTest::selectedTextReads() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  auto* box = main_->findChild<QLineEdit*>(control);
  QVERIFY(box);
  box->setText(text);
  box->selectAll();
  const QImage image = Paint(box);
  // The selection's own rows only: from the left edge of the text to its right edge.
  const QRect inside = Inside(box);
  const int width = QFontMetrics(box->font()).horizontalAdvance(text);
  const QRect selected(inside.left(), inside.top(), width, inside.height());
  const double contrast = InkContrast(image, selected);
  box->deselect();
  QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(contrast)));
}

void ColourSchemeTest::caretShows_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("TextDec") << "TextDec";
  QTest::newRow("TextHex") << "TextHex";
}

void ColourSchemeTest::caretShows() {
  QFETCH(QString, control);
  auto* box = main_->findChild<QLineEdit*>(control);
  QVERIFY(box);
  main_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  box->setFocus(Qt::OtherFocusReason);
  QTRY_VERIFY(box->hasFocus());
  box->clear();  // the caret is all there is to see
  // Qt draws the caret as the inverse of what lies under it, as Windows does, whatever
  // the scheme: cyan on the red face, blue on the yellow one. A mark that is no text
  // needs 3:1.
  const double contrast = InkContrast(Paint(box), Inside(box));
  QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(contrast)));
}

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
