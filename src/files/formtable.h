// The control tables of the design browser and the data copy dialog: each control's
// name, kind and rectangle in twips as the windows were laid out, and its caption.
#pragma once

#include <QString>

class QWidget;

enum class ControlKind { Button, ToggleButton, CheckBox, TextBox, Label, BorderLabel, ComboBox, ListBox, Panel };

struct ControlRecord {
    const char* name; // objectName, e.g. "Command7(2)"
    ControlKind kind;
    int left, top, width, height; // twips
    int textNumber;               // text of the other edition, -1 when the caption is the same in both
    const char* japanese;         // caption in the JP mode (and the only one when textNumber is -1)
};

// "Command7" and 2 give "Command7(2)": the name of element 2 of a control array.
QString controlName(const char* base, int index);

// The caption a control shows in the edition in use.
QString controlCaption(const ControlRecord& r);

// Makes the control as a child of `parent`, named, placed and captioned.
QWidget* createControl(QWidget* parent, const ControlRecord& r);
