#pragma once

// The About box, a fixed modeless window of its own.

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

namespace zelvar {

// About: the About box. A fixed, modeless top-level window of its own (no parent, so
// closing the main window leaves it open and the program ends when it is closed too),
// kept out of the task bar while its owner, the main window, is there. OK, Enter and Esc
// close it; closing deletes it. The System Info button runs StartSysInfo.
class About : public QDialog {
  Q_OBJECT

 public:
  // owner: the main window; null where there is none, and the box is in the task bar.
  explicit About(QWidget* owner = nullptr);

 private:
  void Load();
  void cmdSysInfo_Click();

  QPushButton* cmdOK;
  QLabel* picIcon;
  QPushButton* cmdSysInfo;
  QLabel* lblDescription;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QWidget* Line1[2];
};

}  // namespace zelvar
