// The shared look: the twips layout, the fonts, the style and the dress of each control,
// and the role that screen readers are given for the main window.
#include "look/window_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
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

// A window of the plain kind, the main window, is a frame to a screen reader, as an
// application's main window is on every desktop; Qt would call it a mere client area
// ("filler"), and it tells screen readers only of frames that it activates.
QAccessibleInterface* FrameRole(const QString& className, QObject* object) {
  const QMetaObject* kind = object ? object->metaObject() : nullptr;
  if (!kind || className != QLatin1String(kind->className())) return nullptr;
  if (kind != &QWidget::staticMetaObject && kind->superClass() != &QWidget::staticMetaObject)
    return nullptr;
  auto* window = static_cast<QWidget*>(object);
  if (!window->isWindow() || window->windowType() != Qt::Window) return nullptr;
  return new QAccessibleWidget(window, QAccessible::Window);
}

// Before any window exists: the first query of a window fixes its interface.
void InstallFrameRole() { QAccessible::installFactory(&FrameRole); }
Q_COREAPP_STARTUP_FUNCTION(InstallFrameRole)

}  // namespace

QRect Twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

QFont LookFont(const QStringList& families, qreal points, bool bold) {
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
