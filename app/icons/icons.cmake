# The application icon as Qt resources ":/zelvar/zelvar.png" and ":/zelvar/zelvar.svg",
# in an object library so that the executable and any test that shows a window
# with the icon can link the same resources. On Windows the executable also carries
# zelvar.ico, which Explorer and the task bar show.
# The bitmaps are rendered from zelvar.svg by render.sh and committed.
add_library(zelvar_icons OBJECT)
target_link_libraries(zelvar_icons PRIVATE Qt6::Core zelvar_warnings)
qt_add_resources(zelvar_icons zelvar_icons
  PREFIX "/zelvar"
  BASE "${CMAKE_CURRENT_LIST_DIR}"
  FILES
    "${CMAKE_CURRENT_LIST_DIR}/zelvar.png"
    "${CMAKE_CURRENT_LIST_DIR}/zelvar.svg")
target_link_libraries(zelvar PRIVATE zelvar_icons)

if(WIN32)
  set(ZELVAR_ICO "${CMAKE_CURRENT_LIST_DIR}/zelvar.ico")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/zelvar_icon.rc.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/zelvar_icon.rc" @ONLY)
  target_sources(zelvar PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/zelvar_icon.rc")
endif()
