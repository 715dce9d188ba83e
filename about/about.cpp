// The About box: its controls, their places and its Load event.
#include "about/about.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include "about/qt_sysinfo_host.h"
#include "look/colours.h"
#include "look/dither.h"
#include "look/window_look.h"
#include "placement/window_manager.h"
#include "sysinfo/registry.h"
#include "sysinfo/sysinfo.h"
#include "version/version.h"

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

// The lines, without their blanks around, that `text` takes in a label `width` pixels wide,
// which breaks it at blanks.
QStringList Lines(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

// The least width in which each of the description's phrases, which runs of blanks keep
// apart, has a line of its own.
int WidthForPhrases(const QString& description, const QFont& font) {
  const QStringList phrases = Phrases(description);
  qreal widest = 0;
  for (const QString& phrase : phrases)
    widest = qMax(widest, QFontMetricsF(font).horizontalAdvance(phrase));
  int width = qCeil(widest);
  while (width > 1 && Lines(description, font, width - 1) == phrases) --width;
  return width;
}

using namespace colours;

}  // namespace

About::About(QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
  // It keeps the program running, as any window of its own.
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
      {picIcon, "picIcon", Twips(240, 120, 540, 540), font,
       QString::fromUtf8(version::kTitle) + QStringLiteral(" icon"),
       QStringLiteral("The application's icon"), kBlue},
      {cmdSysInfo,
       "cmdSysInfo",
       Twips(120, 1800, 1245, 345),
       font,
       {},
       QStringLiteral("Start the System Information program"),
       kYellow},
      // The toolkit's own font, at its own size: the longest text of the box must read.
      {lblDescription,
       "lblDescription",
       Twips(240, 840, 3285, 810),
       QApplication::font(),
       {},
       {},
       {}},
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
  DressControls(controls);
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

  // Each phrase of the description on a line of its own: where the font needs more room
  // for the widest one than the label has, the label and the box grow to the right by as
  // much, before the background is painted to the box's size.
  const int wider =
      WidthForPhrases(QString::fromUtf8(version::kFileDescription), lblDescription->font()) -
      lblDescription->contentsRect().width();
  if (wider > 0) {
    lblDescription->resize(lblDescription->width() + wider, lblDescription->height());
    setFixedSize(width() + wider, height());
  }

  Load();
  if (owner) KeepOutOfTaskBar(*this, *owner);
  FitOnScreen(*this);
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
  // What a screen reader says: the box's title and version as it opens, and the
  // description without its runs of blanks.
  setAccessibleDescription(lblTitle->text() + QStringLiteral(", ") + lblVersion->text());
  lblDescription->setAccessibleName(lblDescription->text().simplified());
}

void About::cmdSysInfo_Click() {
  const std::unique_ptr<Registry> registry = MakeSystemRegistry();
  QtSysInfoHost host(this);
  StartSysInfo(*registry, host);
}

}  // namespace zelvar
