# The design files in the real main window, from the save to the open and the backup.
target_sources(files_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/mainviewfiles_test.cpp)
