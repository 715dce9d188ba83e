#pragma once

// PasteHint, the balloon that says so when a paste into a box loses more than leading
// zeros.

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

namespace zelvar {

class Balloon;

// PasteHint: when text arrives in a box at once (a paste by key, menu or middle click, a
// drop) and the box's handler keeps less of it than its digits after leading zeros, a
// balloon at the box says what was kept, where the text was cut, and what Paste Number
// would make of the pasted text. It only reads the boxes: the boxes' own change handlers
// stay the only code that limits, cleans and converts, and typing never shows it.
class PasteHint : public QObject {
  Q_OBJECT

 public:
  // limit: the longest text a box keeps from one change. Made after the window has
  // connected its boxes' change handlers, so that it sees a change once they are done.
  PasteHint(QLineEdit& textDec, QLineEdit& textHex, int limit, QWidget& window);

  // How long a balloon stays, in milliseconds.
  void SetTimeout(int ms);
  // Ends the balloon where one shows, and says whether one did.
  bool DismissBalloon();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the text that a paste brings comes from, for what Paste Number would read.
  enum class Source { Clipboard, Selection, Drop };

  void Edited(QLineEdit& box);
  void Changed(QLineEdit& box);
  QString HintText(QLineEdit& box, const QString& raw) const;

  QLineEdit& TextDec;
  QLineEdit& TextHex;
  const int limit_;
  QWidget& window_;
  Balloon* balloon_ = nullptr;  // made with the first hint
  int timeout_ = 0;             // 0: the balloon's own
  // Set by each key and input-method event to a box, cleared by each other way in.
  bool typing_ = false;
  Source source_ = Source::Clipboard;
  QString dropped_;
  // The box whose user edit waits for its handler, and its text as the edit left it.
  QLineEdit* edited_ = nullptr;
  QString raw_;
};

}  // namespace zelvar
