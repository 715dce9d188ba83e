#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace zelvar {

// Places and sizes of both windows are kept in twips, their layout unit: 15 twips make a
// logical pixel, and Qt scales logical pixels on dense screens.
inline constexpr int kTwipsPerPixel = 15;

// A rectangle given in twips, in logical pixels.
QRect Twips(int left, int top, int width, int height);

// Sets one colour role of a widget's palette.
void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);

// A raised button whose face is exactly its colour (styles shade faces otherwise), sunken
// while pressed; `extraRules` adds style-sheet rules of the window's own.
void SetButtonColour(QPushButton* button, const QColor& colour, const QString& extraRules);

}  // namespace zelvar
