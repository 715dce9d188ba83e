#pragma once

// Window tests: the plain Paste entry of a box's open context menu.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

namespace zelvar::testing {

// The entry of the open popup menu that shows the Paste keys and is not Paste Number, known
// in any language by its keys; null while no such menu is open.
inline QAction* MenuPaste() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return nullptr;
  const QString key =
      QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions())
    if (action->text().endsWith(key) && !action->text().contains(QLatin1String("Number")))
      return action;
  return nullptr;
}

}  // namespace zelvar::testing
