# zelvar_source_commit(out source_dir [binary_dir]): the commit that the source folder
# holds, as its 40 hex digits, followed by "-dirty" when the folder's files differ from it.
# From git where the folder is the top of a git work tree (changes, or files not yet
# committed); else from the file COMMIT that the source archive carries
# (scripts/source-archive), where a file changed, added or removed since the archive was
# made, against its list SHA256SUMS, counts as a change; else empty: a tree of neither kind
# names no commit. binary_dir, a build folder that may not hold its CMakeCache.txt yet, is
# no part of the tree.
# zelvar_short_commit(out commit): the commit as --version shows it: seven hex digits, as git
# abbreviates them, and "-dirty" if it has it.
# zelvar_source_files(out source_dir [folder...]): the files of a tree without git, relative
# to it: every file but COMMIT and SHA256SUMS, .git, the build folders (those holding a
# CMakeCache.txt, and the top-level build* folders where the scripts build) and the folders
# given.
# As a script, it writes the header that the program reads, only when its text changes:
#   cmake -DSOURCE_DIR=<source> -DBINARY_DIR=<build> -DOUTPUT=<header> -P source_commit.cmake
# or the files of a tree without git, one a line, for scripts/source-archive:
#   cmake -DSOURCE_DIR=<source> -DEXCLUDE=<folder> -DFILES=<list> -P source_commit.cmake
include_guard(GLOBAL)

function(zelvar_source_files out source_dir)
  file(REAL_PATH "${source_dir}" source)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${source}" "${source}/*")
  set(folders "${ARGN}")
  foreach(cache IN LISTS files)
    if(cache MATCHES "(^|/)CMakeCache\\.txt$")
      get_filename_component(dir "${source}/${cache}" DIRECTORY)
      list(APPEND folders "${dir}")
    endif()
  endforeach()
  # Patterns of what is left out; each folder's name with the characters a pattern reads
  # escaped.
  set(patterns "\\.git/" "COMMIT$" "SHA256SUMS$" "build[^/]*/")
  foreach(dir IN LISTS folders)
    if(dir STREQUAL "")
      continue()
    endif()
    file(REAL_PATH "${dir}" dir)
    if(dir STREQUAL source)  # built in the tree itself: no file tells source from output
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    file(RELATIVE_PATH dir "${source}" "${dir}")
    if(NOT dir MATCHES "^\\.\\./")
      string(REGEX REPLACE "([][+.*()^$?|{}])" "\\\\\\1" dir "${dir}")
      list(APPEND patterns "${dir}/")
    endif()
  endforeach()
  list(JOIN patterns "|" patterns)
  list(FILTER files EXCLUDE REGEX "^(${patterns})")
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# True in out when the tree's files are not the ones SHA256SUMS lists, with their checksums.
function(_zelvar_tree_changed out source binary_dir)
  set(changed TRUE)
  if(EXISTS "${source}/SHA256SUMS")
    zelvar_source_files(files "${source}" "${binary_dir}")
    file(STRINGS "${source}/SHA256SUMS" lines ENCODING UTF-8)
    set(listed)
    set(changed FALSE)
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
        set(changed TRUE)
        break()
      endif()
      set(sum "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_2}")
      list(APPEND listed "${name}")
      if(NOT EXISTS "${source}/${name}" OR IS_DIRECTORY "${source}/${name}")
        set(changed TRUE)
        break()
      endif()
      file(SHA256 "${source}/${name}" actual)
      if(NOT actual STREQUAL sum)
        set(changed TRUE)
        break()
      endif()
    endforeach()
    list(SORT listed)
    if(NOT listed STREQUAL files)
      set(changed TRUE)
    endif()
  endif()
  set(${out} ${changed} PARENT_SCOPE)
endfunction()

function(zelvar_source_commit out source_dir)
  set(binary_dir "${ARGV2}")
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
    if(commit MATCHES "^[0-9a-f]+$")
      # A tree without its list cannot show that it is the commit's.
      _zelvar_tree_changed(changed "${source}" "${binary_dir}")
      if(changed)
        string(APPEND commit "-dirty")
      endif()
    endif()
  endif()
  # It ends up in a C string and a file name's neighbour: nothing but the expected form.
  if(NOT commit STREQUAL "" AND NOT commit MATCHES "^[0-9a-f]+(-dirty)?$")
    message(FATAL_ERROR "not a commit: '${commit}' (${source}/COMMIT)")
  endif()
  set(${out} "${commit}" PARENT_SCOPE)
endfunction()

function(zelvar_short_commit out commit)
  string(REGEX REPLACE "^([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])[0-9a-f]*"
                       "\\1" short "${commit}")
  set(${out} "${short}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(DEFINED FILES)
    zelvar_source_files(files "${SOURCE_DIR}" "${EXCLUDE}")
    list(JOIN files "\n" text)
    if(NOT text STREQUAL "")
      string(APPEND text "\n")
    endif()
    file(WRITE "${FILES}" "${text}")
    return()
  endif()
  zelvar_source_commit(commit "${SOURCE_DIR}" "${BINARY_DIR}")
  zelvar_short_commit(short "${commit}")
  file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT
"// The commit the program was built from, written by cmake/source_commit.cmake.
#pragma once
#define ZELVAR_COMMIT \"${commit}\"
#define ZELVAR_COMMIT_SHORT \"${short}\"
")
endif()
