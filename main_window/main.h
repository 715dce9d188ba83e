#pragma once

// Main, the converter window.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvar {

class FaultReport;
class PasteHint;

// Main: the converter window. Two boxes, TextDec and TextHex, kept in step by their
// change handlers; a copy button beside each, an About button and an Exit button.
class Main : public QWidget {
  Q_OBJECT

 public:
  // report: told of every decimal entry that fails its round-trip check; it outlives
  // the window.
  explicit Main(FaultReport& report, QWidget* parent = nullptr);

 signals:
  // Command3 was clicked: the application shows its About box.
  void aboutRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window menu's own entries that the program adds (Windows).
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void Load();
  // The Change handlers of the two boxes, run on every textChanged of their box, nested
  // when they write their own box.
  void TextDec_Change();
  void TextHex_Change();
  // What one run of either handler does before the decimal side's back-check: the guard,
  // the limit, the cleaning written back, the caret at the end, and the conversion
  // written into the box that follows. Returns the box's clean text and its conversion,
  // or nothing where the run ends early (the guard, or the cut whose nested run does the
  // rest).
  struct Converted {
    std::string text;
    std::string conversion;
  };
  std::optional<Converted> LimitCleanConvert(QLineEdit* box, std::string (*clean)(std::string&),
                                             QLineEdit* follower,
                                             std::string (*convert)(std::string_view,
                                                                    const Tables&));
  // Whether this window's focus widget is named `name`; it stays set while another
  // application is active.
  bool FocusIs(const QString& name) const;
  // The guard of a Change handler: true when the change of `box` is the user's to handle.
  // A change from outside the program (a drop, a screen reader) moves the focus into the
  // box first, so that the handler takes it.
  bool GuardMovingFocus(QLineEdit* box);
  // The program's own write into a box, which raises that box's Change event; skipped
  // when the box already holds the text.
  void Write(QLineEdit* box, const QString& text);
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  // Esc: ends a balloon or tooltip where one shows, else empties both boxes.
  void ClearBoxes();

  FaultReport& report_;
  Tables tables_;
  // The box that the program is writing, while it does.
  QLineEdit* writing_ = nullptr;
  PasteHint* pasteHint_ = nullptr;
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
