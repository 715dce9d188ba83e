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
// drop) and the box's number is not the one the text holds (its digits between blanks,
// tabs and line breaks at either end, after leading zeros, or as Paste Number reads the
// text: "FFh", "123n"), a balloon at the box says what was kept, where the text was cut,
// and what Paste Number would make of the pasted text.
// It reads the text that the box received, never the clipboard: the boxes' own change
// handlers stay the only code that limits, cleans and converts, and typing never shows it.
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

  // Where the coming edit of box puts its text: the part of the box's text it replaces.
  void NoteInsertion(QLineEdit& box, int at, int replaced);
  void Edited(QLineEdit& box);
  void Changed(QLineEdit& box);
  QString HintText(QLineEdit& box, const QString& raw, const QString& received, bool whole) const;

  QLineEdit& TextDec;
  QLineEdit& TextHex;
  const int limit_;
  QWidget& window_;
  Balloon* balloon_ = nullptr;  // made with the first hint
  int timeout_ = 0;             // 0: the balloon's own
  // Set by each key and input-method event to a box, cleared by each other way in.
  bool typing_ = false;
  Source source_ = Source::Clipboard;
  // Where the last way in would insert its text, and the box's length before it.
  int insertAt_ = 0;
  int replaced_ = 0;
  qsizetype sizeBefore_ = 0;
  // Set when the box's own length limit cut what an edit brought.
  bool rejected_ = false;
  // The box whose user edit waits for its handler, its text as the edit left it, the part
  // of it that the edit brought, and whether that part is all of what was pasted.
  QLineEdit* edited_ = nullptr;
  QString raw_;
  QString received_;
  bool whole_ = true;
};

}  // namespace zelvar
