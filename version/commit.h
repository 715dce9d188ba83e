// The commit of the source that the program was built from, as --version names it.
#pragma once

namespace zelvar::version {

// Its 40 hex digits, followed by "-dirty" when the built files differed from it; empty
// when the build knew no commit (neither a git checkout nor a source archive).
extern const char kCommit[];
// The same with the first seven hex digits only: "399e83a", "399e83a-dirty" or empty.
extern const char kShortCommit[];

}  // namespace zelvar::version
