# The design browser with its thumbnails and the data copy dialog.
target_sources(kurvast_files PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/browsermodel.cpp ${CMAKE_CURRENT_LIST_DIR}/browsermodel.h
  ${CMAKE_CURRENT_LIST_DIR}/datacopy.cpp ${CMAKE_CURRENT_LIST_DIR}/datacopy.h
  ${CMAKE_CURRENT_LIST_DIR}/datacopydialog.cpp ${CMAKE_CURRENT_LIST_DIR}/datacopydialog.h
  ${CMAKE_CURRENT_LIST_DIR}/designbrowser.cpp ${CMAKE_CURRENT_LIST_DIR}/designbrowser.h
  ${CMAKE_CURRENT_LIST_DIR}/filelisting.cpp ${CMAKE_CURRENT_LIST_DIR}/filelisting.h
  ${CMAKE_CURRENT_LIST_DIR}/formtable.cpp ${CMAKE_CURRENT_LIST_DIR}/formtable.h
)
# The windows read the session, the language texts, the control tables and the
# system opener of the shell.
target_link_libraries(kurvast_files PUBLIC kurvast_shell)
