# The version check and the support server's pages; the update pages are installed
# beside the executable, where the check opens them.
target_sources(kurvast_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/systemopen.cpp ${CMAKE_CURRENT_LIST_DIR}/systemopen.h
  ${CMAKE_CURRENT_LIST_DIR}/webpages.cpp ${CMAKE_CURRENT_LIST_DIR}/webpages.h
)
target_link_libraries(kurvast_shell PUBLIC Qt6::Network)
target_compile_definitions(kurvast_shell PRIVATE KURVAST_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  KURVAST_VERSION_MINOR=${PROJECT_VERSION_MINOR} KURVAST_VERSION_PATCH=${PROJECT_VERSION_PATCH})
foreach(page verup.html verup_en.html)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/pages/${page} ${KURVAST_RUNTIME_DIR}/${page} COPYONLY)
endforeach()
