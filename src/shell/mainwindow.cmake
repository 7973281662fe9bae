# The main window: its controls, load, layout with enlarged views, navigation help,
# wheel zoom and piece tree; the pictures it and the views show are installed beside the
# executable.
target_sources(kurvast_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/layout.cpp ${CMAKE_CURRENT_LIST_DIR}/layout.h
  ${CMAKE_CURRENT_LIST_DIR}/mainview.cpp ${CMAKE_CURRENT_LIST_DIR}/mainview.h
  ${CMAKE_CURRENT_LIST_DIR}/mainviewhost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainviewload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainviewcontrols.cpp ${CMAKE_CURRENT_LIST_DIR}/mainviewcontrols.h
  ${CMAKE_CURRENT_LIST_DIR}/mainviewcontrols_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainviewstate.cpp ${CMAKE_CURRENT_LIST_DIR}/mainviewstate.h
  ${CMAKE_CURRENT_LIST_DIR}/mainviewtexts.cpp ${CMAKE_CURRENT_LIST_DIR}/mainviewtexts.h
  ${CMAKE_CURRENT_LIST_DIR}/navigationhelp.cpp ${CMAKE_CURRENT_LIST_DIR}/navigationhelp.h
  ${CMAKE_CURRENT_LIST_DIR}/piecetree.cpp ${CMAKE_CURRENT_LIST_DIR}/piecetree.h
  ${CMAKE_CURRENT_LIST_DIR}/pendingservices.cpp ${CMAKE_CURRENT_LIST_DIR}/pendingservices.h
  ${CMAKE_CURRENT_LIST_DIR}/wheelzoom.cpp ${CMAKE_CURRENT_LIST_DIR}/wheelzoom.h
)
# The main window hosts the front and top views and shares its view values with them.
target_link_libraries(kurvast_shell PUBLIC kurvast_views2d)
# Pictures of the main window (toolbar buttons of both editions, banners, the navigation
# mouse) and the cursors of the 2D views' stretch handles.
foreach(picture
    tb_add.bmp tb_copy.bmp tb_delete.bmp tb_turn.bmp tb_undo.bmp tb_repeat.bmp tb_move.bmp
    tb_selectall.bmp tb_measure.bmp tb_overlap.bmp tb_save.bmp tb_load.bmp tb_partlist.bmp
    tb_zairyotori.bmp tb_help.bmp calc.bmp
    opt_rotate.bmp opt_wire.bmp opt_clear.bmp opt_centre.bmp opt_colour.bmp
    dim_vertical.bmp dim_horizontal.bmp dim_delete.bmp dim_print.bmp dim_colour.bmp
    addnew_iconE.bmp kaiten_iconE.bmp deleteE.bmp measureE.bmp save_icon_E.bmp load_iconE.bmp
    PartlistE.bmp zairyotoriE.bmp
    banner.bmp UKLABEL.bmp logo.bmp navmouse.bmp
    migiC.ico hidariC.ico ueC.ico shitac.ico)
  configure_file(${PROJECT_SOURCE_DIR}/resources/${picture} ${KURVAST_RUNTIME_DIR}/${picture} COPYONLY)
endforeach()
