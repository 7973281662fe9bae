# Tests of the start-up: language files, settings, colour table and dialog, start window.
target_sources(shell_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colourtable_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp
)
