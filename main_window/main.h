#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "engine/engine.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvar {

// The round-trip check of every decimal entry, open to the fault tests: a part left empty
// is the window's own.
struct BackCheck {
  // Converts the hexadecimal result back to decimal; ToDec when empty.
  std::function<std::string(const std::string& hex)> convert;
  // Called on each mismatch in place of WriteLog.
  std::function<void()> report;
};

// Main: the converter window. Two boxes, TextDec and TextHex, kept in step by their
// change handlers; a copy button beside each, an About button and an Exit button.
class Main : public QWidget {
  Q_OBJECT

 public:
  // logFolder: where WriteLog puts zelvar.log (ends with "/"; one is added if missing).
  explicit Main(QString logFolder, BackCheck check = {}, QWidget* parent = nullptr);

  // "C:/" on Windows, the user's home folder with a trailing "/" elsewhere.
  static QString DefaultLogFolder();

 signals:
  // Command3 was clicked: the application shows its About box.
  void aboutRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  // The Change handlers of the two boxes, run on every textChanged of their box, nested
  // when they write their own box.
  void TextDec_Change();
  void TextHex_Change();
  // Warns the user of a failed back-check and writes both texts to zelvar.log.
  void WriteLog();
  // Whether this window's focus widget is named `name`; it stays set while another
  // application is active.
  bool FocusIs(const QString& name) const;
  // The guard of a Change handler: true when the change of `box` is the user's to handle.
  // A change from outside the program moves the focus into the box first.
  bool Guard(QLineEdit* box);
  // The program's own write into a box, which raises that box's Change event; skipped
  // when the box already holds the text.
  void Write(QLineEdit* box, const QString& text);
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();

  QString logFolder_;
  BackCheck check_;
  Tables tables_;
  // The box that the program is writing, while it does.
  QLineEdit* writing_ = nullptr;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* TextDec;
  QLineEdit* TextHex;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
};

}  // namespace zelvar
