#pragma once

// What both windows look like: their twips layout, fonts, style and the dress of each
// control.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <span>

class QStyle;
class QWidget;

namespace zelvar {

// Places and sizes of both windows are kept in twips, their layout unit: 15 twips make a
// logical pixel, and Qt scales logical pixels on dense screens.
inline constexpr int kTwipsPerPixel = 15;

// A rectangle given in twips, in logical pixels.
QRect Twips(int left, int top, int width, int height);

// The first of `families` that is installed, else any sans-serif, at `points`. For texts of
// ASCII letters, digits and signs only: it draws no character from other fonts.
QFont LookFont(const QStringList& families, qreal points, bool bold);

// The style that paints the controls of both windows in their own colours on every system,
// with the classic sunken frame (much cheaper to repaint on every keystroke than a rounded,
// antialiased one). One object, owned by the application, for both windows.
QStyle* LookStyle();

// One control of a window, made by its window, as DressControls dresses it.
struct Control {
  QWidget* widget;
  const char* name;  // the object name, which the focus guard and the tests read
  QRect place;
  QFont font;
  QString accessibleName;  // empty: the control's own text is read out
  QString accessibleDescription;
  QColor colour;  // the face (box, button, picture or line); invalid: transparent
};

// Names, places and dresses each control in the shared style. Every control gets fixed
// text colours that read on its fixed face or on the gradient under any colour scheme:
// black text and caret, white on navy for a selection, dark grey when disabled. A button
// is drawn as on classic Windows: its face in exactly its colour, a raised 2-pixel edge,
// sunken while pressed, a dotted line for the focus and, as a default button, a black
// frame.
void DressControls(std::span<const Control> controls);

}  // namespace zelvar
