// The shared look: the twips layout, the fonts, the style and the dress of each control.
#include "look/window_look.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

#include "look/colours.h"

namespace zelvar {

namespace {

using namespace colours;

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

// Gives a control its face in `colour`: a button's face, which also takes the focus by a
// click as well as by Tab; a box's base; any other control's background, filled.
void SetFaceAndFocusPolicy(QWidget* w, QPalette& palette, const QColor& colour) {
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    palette.setColor(QPalette::Button, colour);
    button->setFocusPolicy(Qt::StrongFocus);
  } else if (qobject_cast<QLineEdit*>(w)) {
    palette.setColor(QPalette::Base, colour);
  } else {
    palette.setColor(QPalette::Window, colour);
    w->setAutoFillBackground(true);
  }
}

// Buttons as classic Windows draws them. The Windows style fills the face with the
// palette's button colour, raises it with a 2-pixel edge of the palette's shades, sinks it
// while pressed and marks the focus with a dotted line; this adds the default button's
// black frame (the style draws it in the edge's grey), and keeps the face whole on a
// button that may become the default but is not (the style keeps a pixel free around it).
// Much cheaper to build than a style sheet on every button.
class ButtonStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameDefaultButton) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    painter->save();
    painter->setPen(kBlack);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonBevel || !button) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    // The frame's pixel is kept free only where the frame is drawn.
    QStyleOptionButton bevel = *button;
    if (bevel.features & QStyleOptionButton::DefaultButton)
      bevel.features |= QStyleOptionButton::AutoDefaultButton;
    else
      bevel.features &= ~QStyleOptionButton::AutoDefaultButton;
    QProxyStyle::drawControl(element, &bevel, painter, widget);
  }
};

}  // namespace

QRect Twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

QFont LookFont(const QStringList& families, qreal points, bool bold) {
  QFont font;
  font.setFamilies(families);
  // Digits and Latin letters need no complex shaping; skipping it makes laying out the
  // boxes' text on every keystroke much cheaper. Nor do they need other fonts for missing
  // characters: a font's first use then spares the start a search for them.
  font.setStyleHint(QFont::SansSerif,
                    QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoFontMerging));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QStyle* LookStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
      style = new ButtonStyle(windows);  // which owns it
      style->setParent(QCoreApplication::instance());
    }
  }
  return style;
}

void DressControls(std::span<const Control> controls) {
  QStyle* style = LookStyle();
  for (const Control& c : controls) {
    QWidget* w = c.widget;
    w->setObjectName(QLatin1String(c.name));
    w->setGeometry(c.place);
    w->setFont(c.font);
    if (style) w->setStyle(style);
    QPalette palette = FixedPalette(w->palette());
    if (c.colour.isValid()) SetFaceAndFocusPolicy(w, palette, c.colour);
    w->setPalette(palette);
    if (!c.accessibleName.isEmpty()) w->setAccessibleName(c.accessibleName);
    if (!c.accessibleDescription.isEmpty()) w->setAccessibleDescription(c.accessibleDescription);
  }
}

}  // namespace zelvar
