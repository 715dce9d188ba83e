#pragma once

// Window tests: the converter window opened, active and ready, its boxes pasted and typed
// into and its controls' context menus opened, as a user would.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "fault_report/fault_report.h"
#include "main_window/main.h"

namespace zelvar::testing {

// Shows window and waits until it is active; false if it never is.
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// A converter window whose report writes its log in a fresh folder of its own.
struct LoggedWindow {
  QTemporaryDir logFolder;
  zelvar::FaultReport report{logFolder.path()};
  zelvar::Main window{report};
};

// Puts the focus into a box, selects its whole text and pastes text over it.
inline void PasteInto(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Puts the focus into a box, selects its whole text and types text over it, or deletes it
// where text is empty.
inline void TypeInto(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::TabFocusReason);
  QTRY_COMPARE(box->window()->focusWidget(), box);
  box->selectAll();
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    QTest::keyClicks(box, text);
}

// Opens the context menu of widget as a right click would, which first moves the focus
// into a widget that takes it by click, and returns the open menu (null if none opened).
inline QMenu* OpenContextMenu(QWidget* widget) {
  if (widget->focusPolicy() & Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
  emit widget->customContextMenuRequested(QPoint(4, 4));
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace zelvar::testing
