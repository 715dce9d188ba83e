# The commit a tree without git names (cmake/source_commit.cmake): an unpacked source
# archive's COMMIT as it is while its files are those its SHA256SUMS lists (written here
# by sha256sum), "-dirty" once a file is changed, removed or added outside the build
# folders; and the short form that --version shows.
# cmake -DWORK=<scratch folder> -P source_commit_test.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/source_commit.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../support/cases.cmake")
set(commit 0123456789abcdef0123456789abcdef01234567)
set(failed 0)
function(expect what expected tree)
  zelvar_source_commit(got "${tree}" "${tree}/out dir")
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${what}: got '${got}', expected '${expected}'")
    set(failed 1 PARENT_SCOPE)
  endif()
endfunction()

# A fresh tree, as the archive unpacks: a blank, a letter beyond ASCII, a dotfile.
function(make_tree tree)
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/CMakeLists.txt" "project(x)\n")
  file(WRITE "${tree}/r 2 é/z z.txt" "text\n")
  file(WRITE "${tree}/.clang-format" "---\n")
  execute_process(COMMAND sha256sum -- CMakeLists.txt "r 2 é/z z.txt" .clang-format
                  WORKING_DIRECTORY "${tree}" OUTPUT_FILE "${tree}/SHA256SUMS"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE "${tree}/COMMIT" "${ARGV1}\n")
endfunction()

set(tree "${WORK}/tree é")
make_tree("${tree}" ${commit})
expect("unchanged" ${commit} "${tree}")
# Builds leave it as it is: a folder with a CMakeCache.txt, a top-level build* folder, the
# build folder being configured (no cache yet).
file(WRITE "${tree}/b 1/CMakeCache.txt" "")
file(WRITE "${tree}/b 1/obj.o" "")
file(WRITE "${tree}/build-windows/zelvar.zip" "")
file(WRITE "${tree}/out dir/CMakeFiles/x" "")
expect("with build folders" ${commit} "${tree}")

file(APPEND "${tree}/r 2 é/z z.txt" "more\n")
expect("a file changed" ${commit}-dirty "${tree}")
make_tree("${tree}" ${commit})
file(REMOVE "${tree}/.clang-format")
expect("a file removed" ${commit}-dirty "${tree}")
make_tree("${tree}" ${commit})
file(WRITE "${tree}/r 2 é/new.txt" "")
expect("a file added" ${commit}-dirty "${tree}")
make_tree("${tree}" ${commit})
file(WRITE "${tree}/builder.txt" "")
expect("a file added whose name starts with build" ${commit}-dirty "${tree}")
make_tree("${tree}" ${commit})
file(REMOVE "${tree}/SHA256SUMS")
expect("no SHA256SUMS" ${commit}-dirty "${tree}")
# An archive of a tree with changes says so already, and once.
make_tree("${tree}" ${commit}-dirty)
file(APPEND "${tree}/CMakeLists.txt" "\n")
expect("changed again" ${commit}-dirty "${tree}")
file(REMOVE_RECURSE "${tree}")

zelvar_check_cases(failed zelvar_short_commit "${commit}|0123456" "${commit}-dirty|0123456-dirty" "|")
if(NOT failed)
  message(STATUS "every tree named as expected")
endif()
