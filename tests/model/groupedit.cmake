# Tests of the group edits and the material list editor's logic.
target_sources(model_tests PRIVATE
  groupedit_test.cpp
  materialeditor_test.cpp
)
