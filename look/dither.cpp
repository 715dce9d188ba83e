// Dither: the windows' yellow-to-red gradient, painted once onto their background.
#include "look/dither.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

namespace zelvar {

void Dither(QWidget& vForm) {
  const QSize size = vForm.size();
  const qreal ratio = vForm.devicePixelRatioF();
  QImage surface(size * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(vForm.palette().color(QPalette::Window));

  QPainter painter(&surface);
  // The client height becomes 256 units; band i starts at unit i - 1, so band 0 lies above
  // the top edge and later, redder bands cover earlier ones. A band is filled at least 2
  // pixels high, so it reaches at least 2 pixels down: the last band then covers the
  // bottom edge too, where a one-unit strip would leave a row of the window's own colour.
  const qreal unit = size.height() / 256.0;
  const qreal bandHeight = std::max(unit, 2.0);
  for (int i = 0; i <= 255; ++i) {
    painter.fillRect(QRectF(0.0, (i - 1) * unit, size.width(), bandHeight),
                     QColor(255, 255 - i, 0));
  }
  painter.end();

  QPalette palette = vForm.palette();
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(surface)));
  vForm.setPalette(palette);
  vForm.setAutoFillBackground(true);
}

}  // namespace zelvar
