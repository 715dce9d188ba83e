# Delay-loaded DLL imports for a mingw-w64 build: zelvar_delay_load(target lib...) makes a
# delay-import library for each import library lib<lib>.a of the toolchain and puts them
# first on the target's library path, so that -l<lib> (Qt's own link lines included)
# finds them. Such a DLL is loaded at its first call, through LoadLibrary, and so from the
# folders the program has allowed by then; a plain import is loaded before any code of the
# program runs, from the program's folder first. GNU ld has no --delayload: the libraries
# are made with dlltool --output-delaylib from a .def of the import library's functions.
# The DLLs' names, one a line as the import libraries spell them, go to
# <build folder>/<target>-delay-loaded.txt: GNU ld fills no delay-import directory, so the
# exe's headers do not show them, and the tests read them there.

function(zelvar_delay_load target)
  if(NOT CMAKE_NM OR NOT CMAKE_DLLTOOL)
    message(FATAL_ERROR "zelvar_delay_load: the toolchain has no nm or dlltool")
  endif()
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/delay-import")
  file(MAKE_DIRECTORY "${dir}")
  # A library left from an earlier list would still be found through the library path.
  file(GLOB made "${dir}/lib*.a")
  foreach(old IN LISTS made)
    string(REGEX REPLACE "^.*/lib(.*)\\.a$" "\\1" name "${old}")
    if(NOT name IN_LIST ARGN)
      file(REMOVE "${old}" "${dir}/${name}.def")
    endif()
  endforeach()
  set(names)
  foreach(lib IN LISTS ARGN)
    find_library(ZELVAR_IMPORT_LIB_${lib} NAMES "lib${lib}.a" REQUIRED)
    set(import "${ZELVAR_IMPORT_LIB_${lib}}")
    set(delay "${dir}/lib${lib}.a")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${delay}")
    # The DLL's own name as the import library spells it ("DWrite.dll").
    execute_process(COMMAND "${CMAKE_DLLTOOL}" --identify "${import}"
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND names "${dll}\n")
    execute_process(COMMAND "${CMAKE_NM}" "${import}" OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[ \t]I __imp_[^\r\n]+" imports "${symbols}")
    set(def "LIBRARY \"${dll}\"\nEXPORTS\n")
    set(seen)
    foreach(entry IN LISTS imports)
      string(REGEX REPLACE "^[ \t]I __imp_" "" name "${entry}")
      if(NOT name IN_LIST seen)
        list(APPEND seen "${name}")
        string(APPEND def "${name}\n")
      endif()
    endforeach()
    file(WRITE "${dir}/${lib}.def" "${def}")
    # dlltool names its members and symbols after the temporary files, which it would
    # otherwise derive from the output's whole path: the same prefix in every build folder
    # keeps the program's bytes the same. Made anew at each configure, the library replaces
    # the old one only where it differs, so that nothing relinks for nothing.
    execute_process(COMMAND "${CMAKE_DLLTOOL}" --def "${lib}.def" --dllname "${dll}"
                            --temp-prefix "${lib}" --deterministic-libraries
                            --output-delaylib "lib${lib}.a.new"
                    WORKING_DIRECTORY "${dir}" COMMAND_ERROR_IS_FATAL ANY)
    file(COPY_FILE "${delay}.new" "${delay}" ONLY_IF_DIFFERENT)
    file(REMOVE "${delay}.new")
  endforeach()
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/${target}-delay-loaded.txt" CONTENT "${names}")
  # A path relative to the folder the linker runs in: ld orders the import tables by the
  # names of the files they come from, and an absolute path would sort these libraries
  # among the system's by where the build folder lies, giving another program from
  # another folder. (All -L options apply to every -l, wherever they stand.)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    file(RELATIVE_PATH relative "${CMAKE_BINARY_DIR}" "${dir}")
  else()
    file(RELATIVE_PATH relative "${CMAKE_CURRENT_BINARY_DIR}" "${dir}")
  endif()
  target_link_options(${target} PRIVATE "-L${relative}")
endfunction()
