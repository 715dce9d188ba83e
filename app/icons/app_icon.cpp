// The application's icon: the 32-pixel picture compiled in, and every size from the resources.
#include "app/icons/app_icon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <iterator>

#include "app/icons/zelvar_32_pixels.h"

namespace zelvar {

namespace {

const QString kPicture = QStringLiteral(":/zelvar/zelvar.png");

// Sets the whole icon after the first paint event of the widget it watches, then goes.
class FullIconAfterPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so that the painted frame reaches the screen first.
      QTimer::singleShot(0, qGuiApp, [] { QGuiApplication::setWindowIcon(AppIcon()); });
      deleteLater();
    }
    return false;
  }
};

}  // namespace

QImage FirstPicture() {
  QImage picture(icon32::kPixels, 32, 32, 32, QImage::Format_Indexed8);
  picture.setColorTable(QList<QRgb>(std::begin(icon32::kPalette), std::end(icon32::kPalette)));
  return picture;
}

QIcon AppIcon() {
  QIcon icon(kPicture);
  for (int size : {16, 20, 24, 40, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/zelvar/zelvar-%1.png").arg(size), QSize(size, size));
  return icon;
}

void SetAppIcon(QObject& window) {
  // Built from pixels: Qt's image reader would load every image format plugin first.
  QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(FirstPicture())));
  window.installEventFilter(new FullIconAfterPaint(&window));
}

}  // namespace zelvar
