// The application's identity as the code reads it: its title, version and description.
#pragma once

#include "version_values.h"

namespace zelvar::version {

inline constexpr char kTitle[] = ZELVAR_VERSION_TITLE;
inline constexpr int kMajor = ZELVAR_VERSION_MAJOR;
inline constexpr int kMinor = ZELVAR_VERSION_MINOR;
inline constexpr int kRevision = ZELVAR_VERSION_REVISION;
// The four-part version, as the package and --version give it.
inline constexpr char kVersion[] = ZELVAR_VERSION_TEXT;
// Three phrases kept apart by runs of blanks, so that a label of the About box's width
// shows one phrase per line.
inline constexpr char kFileDescription[] = ZELVAR_VERSION_DESCRIPTION;

}  // namespace zelvar::version
