# The repeated-copy, group-move and material list dialogs.
target_sources(kurvast_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/groupdialogs.cpp ${CMAKE_CURRENT_LIST_DIR}/groupdialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/legacydialog.h
  ${CMAKE_CURRENT_LIST_DIR}/materialdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/materialdialog.h
)
