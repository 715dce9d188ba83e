// A balloon tip at a control: its shape, its place at the control, what ends it, and what
// screen readers are told of it.

#include "main_window/balloon.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

namespace zelvar {

namespace {

constexpr int kDefaultTimeout = 10000;  // as long as Windows shows a balloon tip
constexpr int kTextWidth = 320;         // the widest line before the text wraps
constexpr int kPadX = 8, kPadY = 6;     // around the text
constexpr int kRadius = 6;              // of the body's corners
constexpr int kTail = 10;               // the tail's height
constexpr int kTailBase = 16;           // its width where it meets the body
constexpr int kTailIn = 14;             // its tip from the body's left end, where room allows
constexpr int kOverlap = 2;             // the tip lies this far over the control's edge

// Qt has no announcement of its own: a notification is what AT-SPI clients read out when
// it starts showing, without the focus moving to it.
QAccessibleInterface* BalloonAccessible(const QString& key, QObject* object) {
  if (key != QLatin1String(Balloon::staticMetaObject.className()) || !object->isWidgetType())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

bool IsModifier(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

Balloon::Balloon(QWidget& window)
    // Transparent for input: a click where it lies reaches the control under it, whose
    // window then ends the balloon like any other click.
    : QWidget(&window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      window_(window) {
  static const bool factory = (QAccessible::installFactory(BalloonAccessible), true);
  (void)factory;
  setObjectName(QStringLiteral("PasteHint"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFont(QToolTip::font());
  setPalette(QToolTip::palette());
  // Wayland has no window shapes, only buffers with alpha, which every compositor takes;
  // elsewhere the shape is a mask, which needs no compositing manager.
  translucent_ = QGuiApplication::platformName() == QLatin1String("wayland");
  if (translucent_) setAttribute(Qt::WA_TranslucentBackground);
  timer_.setSingleShot(true);
  timer_.setInterval(kDefaultTimeout);
  connect(&timer_, &QTimer::timeout, this, &Balloon::Dismiss);
}

void Balloon::ShowAt(QWidget& control, const QPoint& at, const QString& text) {
  Dismiss();
  text_ = text;
  setAccessibleName(text);
  const QRect textRect =
      fontMetrics().boundingRect(QRect(0, 0, kTextWidth, 10000), Qt::TextWordWrap, text);
  const QSize bodySize(textRect.width() + 2 * kPadX, textRect.height() + 2 * kPadY);
  const QSize size(bodySize.width(), bodySize.height() + kTail);

  const QPoint below = control.mapToGlobal(QPoint(at.x(), control.height() - kOverlap));
  const QPoint above = control.mapToGlobal(QPoint(at.x(), kOverlap));
  const QScreen* screen = control.screen();
  const QRect room = screen ? screen->availableGeometry() : QRect(below, size);
  // Under Wayland a window knows no place of its own on the screen: the compositor keeps
  // the balloon on it, placed from the window's corner, and a clamp here would only move
  // it off the caret.
  below_ = translucent_ || below.y() + size.height() <= room.bottom() + 1;
  const QPoint tip = below_ ? below : above;
  int left = tip.x() - kTailIn;
  int top = below_ ? tip.y() : tip.y() - size.height();
  if (!translucent_) {
    // A window dragged partly off the screen may leave the control beyond its edge: the
    // balloon stays on the screen all the same, its tail toward the control.
    left = std::max(room.left(), std::min(left, room.right() + 1 - size.width()));
    top = std::max(room.top(), std::min(top, room.bottom() + 1 - size.height()));
  } else {
    // The compositor slides a popup that would cross the screen's edge and does not say
    // where to (nor does Qt 6.4 pass it on), which would leave the tail away from the
    // caret. Within the window's own width it is never slid while the window is on screen.
    const QRect own(window_.mapToGlobal(QPoint(0, 0)), window_.size());
    if (size.width() <= own.width())
      left = std::clamp(left, own.left(), own.right() + 1 - size.width());
  }
  tailX_ = std::clamp(tip.x() - left, kRadius, size.width() - kRadius - kTailBase);
  body_ = QRect(QPoint(0, below_ ? kTail : 0), bodySize);
  setGeometry(QRect(QPoint(left, top), size));

  QPainterPath shape;
  shape.addRoundedRect(QRectF(body_), kRadius, kRadius);
  const int edge = below_ ? body_.top() : body_.bottom() + 1;
  const int point = below_ ? 0 : size.height();
  shape.addPolygon(QPolygonF(
      {QPointF(tailX_, edge), QPointF(tailX_, point), QPointF(tailX_ + kTailBase, edge)}));
  if (!translucent_) setMask(QRegion(shape.simplified().toFillPolygon().toPolygon()));

  qApp->installEventFilter(this);
  timer_.start();
  show();
  // Qt's X11 window, made anew as the balloon first shows, does not get the empty input
  // region that the flag gave the one before it: set anew, the flag gives it.
  if (QWindow* shown = windowHandle()) {
    shown->setFlag(Qt::WindowTransparentForInput, false);
    shown->setFlag(Qt::WindowTransparentForInput, true);
  }
  // Qt tells screen readers of no tooltip window that shows; this one is read out.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void Balloon::Dismiss() {
  if (!isVisible()) return;
  qApp->removeEventFilter(this);
  timer_.stop();
  hide();
}

bool Balloon::eventFilter(QObject* watched, QEvent* event) {
  // Only watched while shown. Nothing is held back: every event goes on to its receiver.
  const auto inWindow = [this, watched] {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_;
  };
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      // Esc is left to the window, which ends the balloon with it first.
      if (!IsModifier(static_cast<QKeyEvent*>(event)->key()) &&
          static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape && inWindow())
        Dismiss();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
      // A click on the balloon lands on what lies under it: in the window it ends the
      // balloon as any click there does.
      if (inWindow()) Dismiss();
      break;
    case QEvent::WindowDeactivate:
    case QEvent::Move:
    case QEvent::Hide:
      if (watched == &window_) Dismiss();
      break;
    default:
      break;
  }
  return false;
}

void Balloon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(body_).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
  const qreal edge = below_ ? body_.top() + 0.5 : body_.bottom() + 0.5;
  const qreal point = below_ ? 0.5 : height() - 0.5;
  shape.addPolygon(QPolygonF({QPointF(tailX_ + 0.5, edge), QPointF(tailX_ + 0.5, point),
                              QPointF(tailX_ + kTailBase, edge)}));
  shape = shape.simplified();
  painter.fillPath(shape, palette().toolTipBase());
  painter.strokePath(shape, QPen(palette().toolTipText().color(), 1));
  painter.setPen(palette().toolTipText().color());
  painter.drawText(body_.adjusted(kPadX, kPadY, -kPadX, -kPadY), Qt::TextWordWrap, text_);
}

}  // namespace zelvar
