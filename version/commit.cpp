// The commit of the source that the program was built from, from the header that each
// build writes.
#include "version/commit.h"

#include "version_commit.h"

namespace zelvar::version {

const char kCommit[] = ZELVAR_COMMIT;
const char kShortCommit[] = ZELVAR_COMMIT_SHORT;

}  // namespace zelvar::version
