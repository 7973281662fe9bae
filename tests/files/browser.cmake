# The design browser and the data copy dialog.
find_package(Qt6 REQUIRED COMPONENTS Test)
kurvast_add_test_binary(browser_tests
  browser_fixture.h
  datacopy_test.cpp
  designbrowser_test.cpp
  listing_test.cpp
)
target_link_libraries(browser_tests PRIVATE kurvast_files Qt6::Test)
