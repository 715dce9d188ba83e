#pragma once

// Balloon, a balloon tip at a control, as Windows shows one at an edit box.

#include <QString>
#include <QTimer>
#include <QWidget>

namespace zelvar {

// Balloon: a short message in a balloon whose tail points at a spot of a control, on the
// screen. It never takes the focus, never holds back a key and takes no click: a click on
// it goes to what lies under it. It goes with the next key other than a modifier or Esc
// (which its window handles), or click in its window, when that window moves, hides or
// loses the activation, or after its timeout. Screen readers are told of it as a
// notification, read out as it shows.
class Balloon : public QWidget {
  Q_OBJECT

 public:
  // window: the window whose keys and clicks end the balloon, and its parent.
  explicit Balloon(QWidget& window);

  // Shows text with the tail at `at` of `control` (below it, or above where the screen
  // ends), replacing any balloon shown before, which is read out anew.
  void ShowAt(QWidget& control, const QPoint& at, const QString& text);
  // How long a balloon stays, in milliseconds.
  void SetTimeout(int ms) { timer_.setInterval(ms); }
  QString Text() const { return text_; }
  // Ends the balloon; nothing happens when none is shown.
  void Dismiss();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget& window_;
  QTimer timer_{this};  // a child, so that tests find it
  QString text_;
  QRect body_;         // the rounded part that holds the text, in the balloon's coordinates
  int tailX_ = 0;      // where the tail's tip lies along the body's edge
  bool below_ = true;  // the tail on top, pointing up at the control
  // Drawn on a transparent background where the window system has no shapes (Wayland);
  // elsewhere cut out by a mask.
  bool translucent_ = false;
};

}  // namespace zelvar
