#pragma once

namespace zelvar {

// ShowAbout: opens the About box, modeless. A box that is already open keeps its texts and
// place, and is restored if minimised, raised and made active; otherwise a new one is
// loaded, so its texts and background are set anew each time.
void ShowAbout();

}  // namespace zelvar
