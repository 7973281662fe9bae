# The design files in the main window: its buttons, unload, backup timer and the open
# at start-up.
target_sources(kurvast_files PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mainviewfiles.cpp ${CMAKE_CURRENT_LIST_DIR}/mainviewfiles.h
)
target_link_libraries(kurvast_files PUBLIC kurvast_shell)
