/*
 * Turns twip layout into pixel rectangles and colours widgets through their palettes, buttons also
 * through a style sheet.
 */
#include "main_window/window_look.h"

#include <QPushButton>
#include <QWidget>

namespace zelvar {

QRect Twips(int left, int top, int width, int height) {
  // Integer division drops any remainder: 100 twips give 6 pixels.
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  // A copy, so it must be set back to take effect.
  QPalette palette = w->palette();
  palette.setColor(role, colour);
  w->setPalette(palette);
}

void SetButtonColour(QPushButton* button, const QColor& colour, const QString& extraRules) {
  SetColour(button, QPalette::Button, colour);
  // Only the first literal goes through arg(), so a %1 in extraRules stays as written; coming
  // last, its rules win over equally specific ones.
  button->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; }"
                     "QPushButton:pressed { border-style: inset; }")
          .arg(colour.name()) +
      extraRules);
  button->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace zelvar
