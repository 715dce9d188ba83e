#include "app/icons/app_icon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QTimer>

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

QIcon AppIcon() {
  QIcon icon(kPicture);
  for (int size : {16, 24, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/zelvar/zelvar-%1.png").arg(size), QSize(size, size));
  return icon;
}

void SetAppIcon(QObject& window) {
  QGuiApplication::setWindowIcon(QIcon(kPicture));
  window.installEventFilter(new FullIconAfterPaint(&window));
}

}  // namespace zelvar
