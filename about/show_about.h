#pragma once

namespace zelvar {

// ShowAbout: opens the About box, modeless. A box that is already open stays as it is;
// otherwise a new one is loaded, so its texts and background are set anew each time.
void ShowAbout();

}  // namespace zelvar
