# zelvar_check_cases(failed function case...): a table of cases for a CMake function that
# answers in its first argument: each case "input|expected" is checked as
# function(got input) against expected. A mismatch is an error that lets the other cases
# run, and sets failed to 1 (else failed stays as it was).
function(zelvar_check_cases failed function)
  foreach(case IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 input)
    list(GET parts 1 expected)
    cmake_language(CALL "${function}" got "${input}")
    if(NOT got STREQUAL expected)
      message(SEND_ERROR "${function}(${input}): got '${got}', expected '${expected}'")
      set(${failed} 1 PARENT_SCOPE)
    endif()
  endforeach()
endfunction()
