# Tests of the repeated-copy, group-move and material list dialogs.
target_sources(shell_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/groupdialogs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/materialdialog_test.cpp
)
