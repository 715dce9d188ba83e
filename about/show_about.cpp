// Opening the About box, or bringing back the one that is open.
#include "about/show_about.h"

#include <QPointer>

#include "about/about.h"
#include "placement/window_manager.h"

namespace zelvar {

void ShowAbout(QWidget* owner) {
  static QPointer<About> box;
  // A box closed a moment ago may still wait for its deletion: it no longer counts.
  if (box && box->isVisible()) {
    // Open already, perhaps minimised or behind another window: shown where it is.
    BringToFront(*box);
    return;
  }
  box = new About(owner);  // top-level, deletes itself when closed
  box->show();
  box->activateWindow();
}

}  // namespace zelvar
