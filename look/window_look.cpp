#include "look/window_look.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace zelvar {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
// Selected text as on the classic Windows desktop.
const QColor kNavy(0, 0, 128);
// Dark enough for a contrast of at least 3:1 on the darkest face, the red one.
const QColor kDisabledText(51, 51, 51);
// The shades of raised and sunken edges, as the Windows system colours for them.
const QColor kEdgeLight(227, 227, 227);
const QColor kEdgeShadow(160, 160, 160);
const QColor kEdgeDarkShadow(105, 105, 105);

void RegisterWineTahoma() {
#if !defined(Q_OS_WIN)
  static const bool registered = [] {
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
      const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
      if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    return true;
  }();
  (void)registered;
#endif
}

// Every colour a control's text and frame take from the palette, fixed, so that none of
// them comes from the user's colour scheme (a dark one would make the text white).
QPalette FixedPalette(QPalette palette) {
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, kBlack);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, kDisabledText);
  palette.setColor(QPalette::Highlight, kNavy);
  palette.setColor(QPalette::HighlightedText, kWhite);
  palette.setColor(QPalette::Light, kWhite);
  palette.setColor(QPalette::Midlight, kEdgeLight);
  palette.setColor(QPalette::Mid, kEdgeShadow);
  palette.setColor(QPalette::Dark, kEdgeShadow);
  palette.setColor(QPalette::Shadow, kEdgeDarkShadow);
  return palette;
}

void SetFace(QWidget* w, QPalette& palette, const QColor& colour) {
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    palette.setColor(QPalette::Button, colour);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; }"
                       "QPushButton:pressed { border-style: inset; }"
                       "QPushButton:focus { outline: 1px dotted black; }"
                       "QPushButton:default { border-color: black; }")
            .arg(colour.name()));
    button->setFocusPolicy(Qt::StrongFocus);
  } else if (qobject_cast<QLineEdit*>(w)) {
    palette.setColor(QPalette::Base, colour);
  } else {
    palette.setColor(QPalette::Window, colour);
    w->setAutoFillBackground(true);
  }
}

}  // namespace

QRect Twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

QFont LookFont(const QStringList& families, qreal points, bool bold) {
  RegisterWineTahoma();
  QFont font;
  font.setFamilies(families);
  // Digits and Latin letters need no complex shaping; skipping it makes laying out the
  // boxes' text on every keystroke much cheaper.
  font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QStyle* LookStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style) style->setParent(QCoreApplication::instance());
  }
  return style;
}

void BuildControls(std::span<const Control> controls) {
  QStyle* style = LookStyle();
  for (const Control& c : controls) {
    QWidget* w = c.widget;
    w->setObjectName(QLatin1String(c.name));
    w->setGeometry(c.place);
    w->setFont(c.font);
    // Before any style sheet, which then draws on top of this style.
    if (style) w->setStyle(style);
    QPalette palette = FixedPalette(w->palette());
    if (c.colour.isValid()) SetFace(w, palette, c.colour);
    w->setPalette(palette);
    if (!c.accessibleName.isEmpty()) w->setAccessibleName(c.accessibleName);
    if (!c.accessibleDescription.isEmpty()) w->setAccessibleDescription(c.accessibleDescription);
  }
}

}  // namespace zelvar
