# Start-up: the main loop, the splash and start windows, language texts, settings and
# the colour table with its dialog.
target_sources(kurvast_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/colourdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/colourdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/colourtable.cpp ${CMAKE_CURRENT_LIST_DIR}/colourtable.h
  ${CMAKE_CURRENT_LIST_DIR}/controltable.cpp ${CMAKE_CURRENT_LIST_DIR}/controltable.h
  ${CMAKE_CURRENT_LIST_DIR}/editionwords.cpp ${CMAKE_CURRENT_LIST_DIR}/editionwords.h
  ${CMAKE_CURRENT_LIST_DIR}/language.cpp ${CMAKE_CURRENT_LIST_DIR}/language.h
  ${CMAKE_CURRENT_LIST_DIR}/mainloop.cpp ${CMAKE_CURRENT_LIST_DIR}/mainloop.h
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp ${CMAKE_CURRENT_LIST_DIR}/settings.h
  ${CMAKE_CURRENT_LIST_DIR}/splash.cpp ${CMAKE_CURRENT_LIST_DIR}/splash.h
  ${CMAKE_CURRENT_LIST_DIR}/standins.cpp ${CMAKE_CURRENT_LIST_DIR}/standins.h
  ${CMAKE_CURRENT_LIST_DIR}/startchoices.cpp ${CMAKE_CURRENT_LIST_DIR}/startchoices.h
  ${CMAKE_CURRENT_LIST_DIR}/wizard.cpp ${CMAKE_CURRENT_LIST_DIR}/wizard.h
)
