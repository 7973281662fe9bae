# The version check and the support server's pages.
target_sources(shell_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/webpages_test.cpp)
