# Group edits of the selection and the material list editor's logic.
target_sources(kurvast_model PRIVATE
  groupedit.cpp groupedit.h
  materialeditor.cpp materialeditor.h
)
