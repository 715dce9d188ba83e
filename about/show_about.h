#pragma once

// Opening the About box, or bringing back the one that is open.

class QWidget;

namespace zelvar {

// ShowAbout: opens the About box, modeless. A box that is already open keeps its texts and
// place, and is restored if minimised, raised and made active; otherwise a new one is
// loaded, so its texts and background are set anew each time. owner: the main window,
// which keeps a new box out of the task bar while it is there (see KeepOutOfTaskBar).
void ShowAbout(QWidget* owner = nullptr);

}  // namespace zelvar
