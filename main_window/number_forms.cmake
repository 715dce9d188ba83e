# Number forms: pasting a number as people write it, the copy formats and the size
# tooltips. The text rules stay free of Qt in a library of their own; the window's menus,
# shortcut and tooltips join the window library.
add_library(zelvar_number_forms STATIC ${CMAKE_CURRENT_LIST_DIR}/number_forms.cpp)
target_include_directories(zelvar_number_forms PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_features(zelvar_number_forms PUBLIC cxx_std_20)
target_link_libraries(zelvar_number_forms PRIVATE zelvar_warnings)
target_sources(zelvar_main_window PRIVATE ${CMAKE_CURRENT_LIST_DIR}/number_forms_ui.h
                                          ${CMAKE_CURRENT_LIST_DIR}/number_forms_ui.cpp)
target_link_libraries(zelvar_main_window PUBLIC zelvar_number_forms)
