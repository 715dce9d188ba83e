#pragma once

// Window tests: how much ink the text of a control leaves in a picture of its window, to
// tell a bold face that renders bold from one that only claims to.

#include <QColor>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace zelvar::testing {

// The ground of row `y` of `area` in `image`: its most frequent colour (a face, the
// selection, or a band of the gradient), on which the text stands.
inline QRgb RowGround(const QImage& image, const QRect& area, int y) {
  QMap<QRgb, int> count;
  for (int x = area.left(); x <= area.right(); ++x) ++count[image.pixel(x, y)];
  QRgb ground = count.firstKey();
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() > count[ground]) ground = it.key();
  return ground;
}

// The ink of dark text within `area` of `image`: for every pixel, how far it lies from its
// row's ground towards black, from 0 for the ground itself to 1 for black, summed.
inline double Ink(const QImage& image, const QRect& area) {
  double ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb ground = RowGround(image, area, y);
    const int light = qRed(ground) + qGreen(ground) + qBlue(ground);
    if (light == 0) continue;
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      ink += std::max(0.0, 1.0 - double(qRed(p) + qGreen(p) + qBlue(p)) / light);
    }
  }
  return ink;
}

// The ink of `control`'s text as its window shows it with `font`, within its place less
// `inset` pixels of frame on each side. The control keeps its own font afterwards.
inline double InkWith(QWidget* control, const QFont& font, int inset) {
  const QFont own = control->font();
  control->setFont(font);
  const QImage image = control->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  control->setFont(own);
  const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  return Ink(image, place.adjusted(inset, inset, -inset, -inset));
}

// How many times the ink of `control`'s text in its bold face is that of the same face not
// bold.
inline double BoldInkRatio(QWidget* control, int inset) {
  QFont bold = control->font();
  bold.setBold(true);
  QFont regular = bold;
  regular.setBold(false);
  const double thin = InkWith(control, regular, inset);
  return thin > 0 ? InkWith(control, bold, inset) / thin : 0.0;
}

}  // namespace zelvar::testing
