# Tests of the main window: layout arithmetic, its rules, and the window as a user meets it.
target_sources(shell_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mainview_support.h
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_tree_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_views_test.cpp
)
