#pragma once

// The number forms on the converter window's controls: Paste Number, the copy formats and
// the size tooltips.

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QString>

#include "number_forms/number_forms.h"

class QLineEdit;
class QMenu;
class QPushButton;

namespace zelvar {

// The key of Paste Number in a box: Ctrl+Shift+V.
QKeySequence PasteNumberKey();

// ReadPastedText: what Paste Number makes of text for a box of base: its digits, or the
// refusal it shows, with the decimal point of the user's locale (QLocale()). A text too
// long to hold a number is refused before it is converted.
PastedNumber ReadPastedText(const QString& text, NumberBase base);

// NumberFormsUi: the number forms on the converter window's controls, added beside what
// the window itself does. Each box gets "Paste Number" in its context menu and under
// Ctrl+Shift+V, and a tooltip with its number's size, worked out only when it is shown;
// each copy button gets a context menu with the plain copy and the other copy formats,
// the HEX one also submenus of words, signed values and bytes. The decimal box's menu also
// has "Paste Signed Number", which reads a negative number at a width the user picks.
// The size is also in each box's accessible description, kept up to date at every change,
// and Shift+F1 in a box shows its tooltip at the box, for the keyboard. Shift+F10 opens the
// context menu of a box or copy button, as the Menu key does.
// The boxes' own change handlers stay the only code that limits, cleans and converts.
class NumberFormsUi : public QObject {
  Q_OBJECT

 public:
  // The controls belong to the window, which is also this object's parent.
  NumberFormsUi(QLineEdit& textDec, QLineEdit& textHex, QPushButton& command1,
                QPushButton& command2, QObject* parent);

  // Reads the clipboard's text as a number for box. Accepted, its digits replace the
  // box's whole text as one edit, which the box can undo apart from a key typed next (but
  // for a box left empty), with the focus in the box as for any paste; refused, a warning
  // box says what was not understood and the box is left as it was.
  void PasteNumber(QLineEdit& box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowBoxMenu(QLineEdit& box, const QPoint& pos);
  void ShowCopyMenu(QPushButton& button, const QPoint& pos);
  // The HEX copy menu's submenus of the forms a machine holds a number in.
  void AddMachineForms(QMenu& menu);
  // Reads the clipboard as a signed decimal of `bits` bits into the decimal box.
  void PasteSigned(unsigned bits);
  // An accepted number into box as one edit, or the refusal's warning box.
  void Put(QLineEdit& box, const PastedNumber& number);
  // The size of the number in box, as its tooltip gives it.
  QString SizeOf(const QLineEdit& box) const;
  // Puts the boxes' sizes in front of their fixed accessible descriptions.
  void DescribeSizes();
  void ShowSizeTip(QLineEdit& box);

  QLineEdit& TextDec;
  QLineEdit& TextHex;
  QPushButton& Command1;
  QPushButton& Command2;
  // The boxes' own accessible descriptions, which the sizes go in front of.
  QString decDescription_;
  QString hexDescription_;
  // The texts whose sizes the descriptions give.
  bool described_ = false;
  QString describedDec_;
  QString describedHex_;
};

}  // namespace zelvar
