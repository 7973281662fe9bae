# Editing in the main window: the edit toolbar, the add and edit panels, the piece list
# with the selection, and the calculator dialog.
target_sources(kurvast_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calcdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/calcdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/editing.cpp ${CMAKE_CURRENT_LIST_DIR}/editing.h
  ${CMAKE_CURRENT_LIST_DIR}/editingconnect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editpanel.cpp
)
