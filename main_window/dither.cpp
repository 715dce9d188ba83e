#include "main_window/dither.h"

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
  // Whatever the bands leave (at most the last 256th of the height) keeps the window's
  // own colour, as an unpainted window would.
  surface.fill(vForm.palette().color(QPalette::Window));

  QPainter painter(&surface);
  painter.setPen(Qt::NoPen);
  // The client height becomes 256 units; band i fills the strip from unit i - 1 to unit i,
  // so band 0 lies above the top edge and later, redder bands cover earlier ones.
  painter.scale(1.0, size.height() / 256.0);
  for (int i = 0; i <= 255; ++i) {
    painter.fillRect(QRectF(0.0, i - 1.0, size.width(), 1.0), QColor(255, 255 - i, 0));
  }
  painter.end();

  QPalette palette = vForm.palette();
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(surface)));
  vForm.setPalette(palette);
  vForm.setAutoFillBackground(true);
}

}  // namespace zelvar
