# The design files in the real main window, from the save to the open and the backup,
# on the main-window fixture of the shell's tests.
target_sources(files_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/mainviewfiles_test.cpp)
target_include_directories(files_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell)
