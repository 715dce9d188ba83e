#include "about/about.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRect>

#include "about/qt_sysinfo_host.h"
#include "about/registry.h"
#include "about/sysinfo.h"
#include "about/version.h"
#include "main_window/dither.h"
#include "main_window/window_look.h"
#include "main_window/window_manager.h"

namespace zelvar {

namespace {

// "MS Sans Serif" where it is installed, else another sans-serif.
QFont SansSerif(qreal points, bool bold) {
  return LookFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("DejaVu Sans")},
                  points, bold);
}

// The phrases of a text kept apart by runs of two or more blanks. (No regular expression:
// the Windows build's Qt leaves them out.)
QStringList Phrases(const QString& text) {
  QStringList phrases;
  const qsizetype n = text.size();
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < n) {
    if (text[i] == u' ' && i + 1 < n && text[i + 1] == u' ') {
      if (i > start) phrases << text.mid(start, i - start);
      while (i < n && text[i] == u' ') ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (n > start) phrases << text.mid(start);
  return phrases;
}

// The description's phrases are kept apart by runs of blanks, one phrase to a line. Where
// the font's widest phrase would not fit the label, the font is made smaller until it does.
void FitPhrasesToWidth(QLabel* label) {
  const QStringList phrases = Phrases(label->text());
  QFont font = label->font();
  auto widest = [&phrases](const QFont& f) {
    const QFontMetricsF metrics(f);
    qreal width = 0;
    for (const QString& phrase : phrases) width = qMax(width, metrics.horizontalAdvance(phrase));
    return width;
  };
  while (widest(font) > label->width() && font.pointSizeF() > 6.0) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  label->setFont(font);
}

const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

}  // namespace

About::About()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
  // Tool windows do not keep the program running by default; this one does, as any window.
  setAttribute(Qt::WA_QuitOnClose, true);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setModal(false);
  setWindowTitle(QStringLiteral("About MyApp"));
  setWindowIcon(QApplication::windowIcon());
  // The client area's top-left corner at 5925, 4275 twips from the screen's corner.
  setGeometry(Twips(5925, 4275, 3735, 2235));
  setFixedSize(size());
  // The usual font of such a box, for every control that names none of its own.
  const QFont font = SansSerif(8.25, false);
  setFont(font);

  // Created in tab order.
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  picIcon = new QLabel(this);
  cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
  lblDescription = new QLabel(QStringLiteral("App Description"), this);
  lblTitle = new QLabel(QStringLiteral("Application Title"), this);
  lblVersion = new QLabel(QStringLiteral("Version"), this);
  Line1[0] = new QWidget(this);
  Line1[1] = new QWidget(this);

  const Control controls[] = {
      {cmdOK,
       "cmdOK",
       Twips(2040, 1800, 1260, 345),
       font,
       {},
       QStringLiteral("Close the About box"),
       kYellow},
      {picIcon, "picIcon", Twips(240, 120, 540, 540), font, QStringLiteral("Zelvar icon"),
       QStringLiteral("The application's icon"), kBlue},
      {cmdSysInfo,
       "cmdSysInfo",
       Twips(120, 1800, 1245, 345),
       font,
       {},
       QStringLiteral("Start the System Information program"),
       kYellow},
      {lblDescription, "lblDescription", Twips(240, 840, 3285, 810), font, {}, {}, {}},
      {lblTitle, "lblTitle", Twips(1440, 120, 1725, 360), SansSerif(9.75, true), {}, {}, {}},
      {lblVersion, "lblVersion", Twips(1080, 480, 1965, 225), SansSerif(8.25, true), {}, {}, {}},
      // The two lines at the height 1680 twips, past the right edge: a 2-pixel white line
      // from 105 twips, and over its upper row a 1-pixel grey one from 120 twips.
      {Line1[0],
       "Line1",
       QRect(105 / kTwipsPerPixel, 1680 / kTwipsPerPixel, (5654 - 105) / kTwipsPerPixel, 2),
       font,
       {},
       {},
       kWhite},
      {Line1[1],
       "Line1",
       QRect(120 / kTwipsPerPixel, 1680 / kTwipsPerPixel, (5684 - 120) / kTwipsPerPixel, 1),
       font,
       {},
       {},
       kGrey},
  };
  BuildControls(controls);
  for (int i = 0; i < 2; ++i) Line1[i]->setProperty("Index", i);

  // The icon in a sunken box of its own colour, 32 x 32 pixels inside a 2-pixel frame, in
  // as many device pixels as this box's screen has, so that it stays sharp on a dense one.
  picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picIcon->setLineWidth(2);
  picIcon->setAlignment(Qt::AlignCenter);
  picIcon->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
  picIcon->setFocusPolicy(Qt::TabFocus);

  for (QLabel* label : {lblTitle, lblVersion, lblDescription}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
  }

  // OK is the default button; Enter presses the System Info button instead while that
  // has the focus. Esc rejects the dialog, which closes it as OK does.
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  cmdSysInfo->setAutoDefault(true);

  setTabOrder(cmdOK, picIcon);
  setTabOrder(picIcon, cmdSysInfo);
  cmdOK->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &About::cmdSysInfo_Click);

  Load();
  KeepOutOfTaskBar(*this);
}

void About::Load() {
  Dither(*this);
  setWindowTitle(QStringLiteral("About ") + QString::fromUtf8(version::kTitle));
  lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                          .arg(version::kMajor)
                          .arg(version::kMinor)
                          .arg(version::kRevision));
  lblTitle->setText(QString::fromUtf8(version::kTitle));
  lblDescription->setText(QString::fromUtf8(version::kFileDescription));
  FitPhrasesToWidth(lblDescription);
}

void About::cmdSysInfo_Click() {
  const std::unique_ptr<Registry> registry = MakeSystemRegistry();
  QtSysInfoHost host(this);
  StartSysInfo(*registry, host);
}

}  // namespace zelvar
