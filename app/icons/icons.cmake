# The application icon as Qt resources (":/zelvar/zelvar.png", the 32-pixel picture;
# ":/zelvar/zelvar-SIZE.png", the other sizes; ":/zelvar/zelvar.svg") and AppIcon(), which
# puts them together, in an object library so that the executable and any test that shows
# a window with the icon can link the same resources. On Windows the executable also
# carries zelvar.ico, which Explorer and the task bar show.
# The bitmaps, and the 32-pixel picture as pixels (zelvar_32_pixels.h) for the first frame,
# are rendered from zelvar.svg by render.sh and committed.
add_library(zelvar_icons OBJECT "${CMAKE_CURRENT_LIST_DIR}/app_icon.h"
                                "${CMAKE_CURRENT_LIST_DIR}/app_icon.cpp"
                                "${CMAKE_CURRENT_LIST_DIR}/zelvar_32_pixels.h")
target_include_directories(zelvar_icons PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zelvar_icons PUBLIC Qt6::Gui PRIVATE zelvar_warnings)
set(_zelvar_icon_files "${CMAKE_CURRENT_LIST_DIR}/zelvar.png" "${CMAKE_CURRENT_LIST_DIR}/zelvar.svg")
foreach(size 16 20 24 40 48 64 128 256)
  list(APPEND _zelvar_icon_files "${CMAKE_CURRENT_LIST_DIR}/zelvar-${size}.png")
endforeach()
qt_add_resources(zelvar_icons zelvar_icons
  PREFIX "/zelvar"
  BASE "${CMAKE_CURRENT_LIST_DIR}"
  FILES ${_zelvar_icon_files})
target_link_libraries(zelvar PRIVATE zelvar_icons)

if(WIN32)
  set(ZELVAR_ICO "${CMAKE_CURRENT_LIST_DIR}/zelvar.ico")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/zelvar_icon.rc.in"
                 "${CMAKE_CURRENT_BINARY_DIR}/zelvar_icon.rc" @ONLY)
  target_sources(zelvar PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/zelvar_icon.rc")
  # windres sees no change in the icon itself: a new zelvar.ico would not reach an existing
  # build folder.
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/zelvar_icon.rc" PROPERTIES
                              OBJECT_DEPENDS "${ZELVAR_ICO}")
endif()
