# Install rules and the Debian package for the zelvar executable.
#   cmake --install <build> [--prefix /usr]   the program, its manual page, menu entry,
#                                             icons, metadata and the package's papers
#   cpack -G DEB (in <build>)                 zelvar_<version>_<arch>.deb
include(GNUInstallDirs)

set(ZELVAR_APP_ID "io.github.zelvar.Zelvar")

# Packaging. The four-part project version is the package version.
set(CPACK_PACKAGE_NAME "zelvar")
set(CPACK_PACKAGE_VENDOR "${ZELVAR_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_CONTACT "Zelvar developers <zelvar@example.org>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "converter between decimal and hexadecimal for numbers of up to 50 digits")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${ZELVAR_TITLE}")
set(CPACK_STRIP_FILES ON)
# The same package from every build: cpack's DEB generator gives its archives, their members
# and headers the time in SOURCE_DATE_EPOCH, here the build's own unless cpack's caller sets
# one, and root as owner; folders get the same modes whatever the umask.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/cpack_project_config.cmake")
file(CONFIGURE OUTPUT "${CPACK_PROJECT_CONFIG_FILE}" CONTENT [[
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} @ZELVAR_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS zelvar RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(UNIX AND NOT APPLE)
  # A stripped install (cpack, cmake --install --strip) also drops the compilers' notes,
  # as Debian's own packages do.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:zelvar>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")

  include("${PROJECT_SOURCE_DIR}/cmake/rfc2822_date.cmake")
  zelvar_rfc2822_date(ZELVAR_RELEASE_DATE_RFC2822 "${ZELVAR_RELEASE_DATE}")

  set(_gen "${CMAKE_CURRENT_BINARY_DIR}/generated")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/desktop/${ZELVAR_APP_ID}.metainfo.xml.in"
                 "${_gen}/${ZELVAR_APP_ID}.metainfo.xml" @ONLY)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/zelvar.1.in" "${_gen}/zelvar.1" @ONLY)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in" "${_gen}/changelog" @ONLY)
  # The machine-readable copyright format names itself by an address; it is taken from the
  # copyright file of the machine's own dpkg, which is written in that format.
  set(ZELVAR_COPYRIGHT_FORMAT_LINE "")
  if(EXISTS /usr/share/doc/dpkg/copyright)
    file(STRINGS /usr/share/doc/dpkg/copyright _format REGEX "^Format: " LIMIT_COUNT 1)
    if(_format)
      set(ZELVAR_COPYRIGHT_FORMAT_LINE "${_format}\n")
    endif()
  endif()
  if(NOT ZELVAR_COPYRIGHT_FORMAT_LINE)
    message(WARNING "No Format line in dpkg's copyright file: the package's copyright file "
                    "will not name its format")
  endif()
  configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in" "${_gen}/copyright" @ONLY)
  # Compressed as Debian wants them: no name and no time stamp in the gzip header.
  find_program(ZELVAR_GZIP gzip REQUIRED)
  foreach(_doc zelvar.1 changelog)
    add_custom_command(OUTPUT "${_gen}/${_doc}.gz"
                       COMMAND "${ZELVAR_GZIP}" -9 -n -k -f "${_gen}/${_doc}"
                       DEPENDS "${_gen}/${_doc}" VERBATIM)
  endforeach()
  add_custom_target(zelvar_docs ALL DEPENDS "${_gen}/zelvar.1.gz" "${_gen}/changelog.gz")

  set(_icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
  install(FILES "${_gen}/zelvar.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${_gen}/copyright" "${_gen}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/desktop/zelvar.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${_gen}/${ZELVAR_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  # One rendering of the icon for each size the theme knows; zelvar.png is the 32 px one.
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/icons/zelvar.png"
          DESTINATION "${_icons}/32x32/apps")
  foreach(_size 16 24 48 64 128 256)
    install(FILES "${CMAKE_CURRENT_LIST_DIR}/icons/zelvar-${_size}.png"
            DESTINATION "${_icons}/${_size}x${_size}/apps" RENAME zelvar.png)
  endforeach()
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/icons/zelvar.svg"
          DESTINATION "${_icons}/scalable/apps")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Run-time dependencies come from dpkg-shlibdeps (dpkg-dev) over the executable.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' bold font, DejaVu Sans in its condensed cut, else its normal one (another
# sans-serif without either); Qt's own texts (the boxes' context menu) in the user's
# language, English without them. The program runs without any of them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra, fonts-dejavu-core, qt6-translations-l10n")
# CPack puts the summary on the first line itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Type into the DEC box or the HEX box, and after every keystroke the other box
holds the exact converted value. All arithmetic is done on decimal digit
strings, so numbers far beyond any machine word come out exact; every decimal
entry is converted back and checked.")

if(NOT CPACK_GENERATOR)
  if(WIN32)
    set(CPACK_GENERATOR "ZIP")
  else()
    set(CPACK_GENERATOR "DEB")
  endif()
endif()

include(CPack)
