# Tests of the start-up: language files, settings, colour table and dialog, start window.
target_sources(shell_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colourtable_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folderpicker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp
)
# The language files the program ships with are read by the tests too.
target_compile_definitions(shell_tests PRIVATE KURVAST_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources"
                                               KURVAST_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")
