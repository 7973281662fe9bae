# Tests of editing in the main window and of the calculator dialog.
target_sources(shell_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcdialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editing_mainview_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editing_support.h
  ${CMAKE_CURRENT_LIST_DIR}/editing_test.cpp
)
