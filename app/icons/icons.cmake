# The application icon, compiled into the zelvar executable as Qt resources
# ":/zelvar/zelvar.png" and ":/zelvar/zelvar.svg". On Windows the executable also
# carries zelvar.ico, which Explorer and the task bar show.
# The bitmaps are rendered from zelvar.svg by render.sh and committed.
qt_add_resources(zelvar zelvar_icons
  PREFIX "/zelvar"
  BASE "${CMAKE_CURRENT_LIST_DIR}"
  FILES
    "${CMAKE_CURRENT_LIST_DIR}/zelvar.png"
    "${CMAKE_CURRENT_LIST_DIR}/zelvar.svg")

if(WIN32)
  set(ZELVAR_ICO "${CMAKE_CURRENT_LIST_DIR}/zelvar.ico")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/zelvar_icon.rc.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/zelvar_icon.rc" @ONLY)
  target_sources(zelvar PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/zelvar_icon.rc")
endif()
