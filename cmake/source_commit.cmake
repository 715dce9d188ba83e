# zelvar_source_commit(out source_dir): the commit that the source folder holds, as its 40
# hex digits, followed by "-dirty" when the folder's files differ from it (changes or files
# not yet committed). From git where the folder is the top of a git work tree; else from
# the file COMMIT that the source archive carries (scripts/source-archive), where git is
# absent; else empty: a tree of neither kind names no commit.
# As a script, it writes the header that the program reads, only when its text changes:
#   cmake -DSOURCE_DIR=<source> -DOUTPUT=<header> -P source_commit.cmake
include_guard(GLOBAL)

function(zelvar_source_commit out source_dir)
  set(commit "")
  file(REAL_PATH "${source_dir}" source)
  find_program(ZELVAR_GIT git)
  if(ZELVAR_GIT)
    # Only the folder's own repository: a tree unpacked inside another one is no checkout.
    execute_process(COMMAND "${ZELVAR_GIT}" -C "${source}" rev-parse --show-toplevel HEAD
                    OUTPUT_VARIABLE lines RESULT_VARIABLE rc ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rc EQUAL 0)
      string(REPLACE "\n" ";" lines "${lines}")
      list(GET lines 0 top)
      list(GET lines 1 head)
      file(REAL_PATH "${top}" top)
      if(top STREQUAL source)
        execute_process(COMMAND "${ZELVAR_GIT}" --no-optional-locks -C "${source}" status
                                --porcelain
                        OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
        set(commit "${head}")
        if(NOT changes STREQUAL "")
          string(APPEND commit "-dirty")
        endif()
      endif()
    endif()
  endif()
  if(commit STREQUAL "" AND EXISTS "${source}/COMMIT")
    file(STRINGS "${source}/COMMIT" commit LIMIT_COUNT 1)
  endif()
  # It ends up in a C string and a file name's neighbour: nothing but the expected form.
  if(NOT commit STREQUAL "" AND NOT commit MATCHES "^[0-9a-f]+(-dirty)?$")
    message(FATAL_ERROR "not a commit: '${commit}' (${source}/COMMIT)")
  endif()
  set(${out} "${commit}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  zelvar_source_commit(commit "${SOURCE_DIR}")
  # --version shows seven hex digits, as git abbreviates them.
  string(REGEX REPLACE "^([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])[0-9a-f]*"
                       "\\1" short "${commit}")
  file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT
"// The commit the program was built from, written by cmake/source_commit.cmake.
#pragma once
#define ZELVAR_COMMIT \"${commit}\"
#define ZELVAR_COMMIT_SHORT \"${short}\"
")
endif()
