# zelvar_write_release_env(file): writes the version and the release date for the scripts,
# in a form a shell can source: TITLE, VERSION, RELEASE_DATE and SOURCE_DATE_EPOCH (the release
# date's midnight UTC in seconds since 1970), which release builds export so that the
# time stamps they write are the same from every build, COPYRIGHT_YEARS, COPYRIGHT_HOLDER and
# COMMIT (the source's commit as cmake/source_commit.cmake finds it, or empty) and
# COMMIT_SHORT (the same as --version shows it).
include_guard()

include("${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/source_commit.cmake")

function(zelvar_write_release_env file)
  zelvar_source_date_epoch(epoch "${ZELVAR_RELEASE_DATE}")
  zelvar_source_commit(commit "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
  zelvar_short_commit(short "${commit}")
  file(CONFIGURE OUTPUT "${file}" CONTENT
"TITLE=${ZELVAR_TITLE}
VERSION=${PROJECT_VERSION}
RELEASE_DATE=${ZELVAR_RELEASE_DATE}
SOURCE_DATE_EPOCH=${epoch}
COPYRIGHT_YEARS='${ZELVAR_COPYRIGHT_YEARS}'
COPYRIGHT_HOLDER='${ZELVAR_COPYRIGHT_HOLDER}'
COMMIT=${commit}
COMMIT_SHORT=${short}
")
endfunction()
