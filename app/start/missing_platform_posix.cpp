// A platform Qt does not have, on the other systems: Qt's fatal error says so, and
// DisplayFailureReport turns it into Zelvar's words.

#include "app/start/display_failure.h"

namespace zelvar {

QString MissingPlatform(const CommandLine&) { return QString(); }

}  // namespace zelvar
