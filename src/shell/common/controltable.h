// Windows of the start-up laid out from tables of control records in twips. A control's
// objectName is its program name, "Command2(3)" for element 3 of a control array.
#pragma once

#include <QString>
#include <QWidget>
#include <span>

enum class ControlKind { Button, Label, Frame, Panel, CheckBox, ComboBox, Picture };

struct ControlRecord {
    const char* objectName;
    ControlKind kind;
    const char* container; // objectName of the frame or panel it sits in; nullptr for the window
    double left, top, width, height; // twips; a label without a size fits its text
    const char* caption;   // UTF-8
};

// "Command2" and 3 give "Command2(3)".
QString controlName(const char* base, int index);

// Creates the controls of `table` on `form` in table order (later ones lie above).
void buildControls(QWidget* form, std::span<const ControlRecord> table);

// A frame as the old windows drew it: opaque, so a panel laid over another (the add
// panel over the edit panel) hides what lies beneath.
QWidget* makeFrame(const QString& caption, QWidget* parent);

// The control named `name` on `form`; asserts that it exists.
template <typename T>
T* control(const QWidget* form, const QString& name)
{
    T* c = form->findChild<T*>(name);
    Q_ASSERT_X(c, "control", qPrintable(name));
    return c;
}

// The windows' own font, 9-point proportional Gothic, so Japanese captions fit the
// sizes of the control tables.
void useFormFont(QWidget* form);
// Places a top-level window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// Sets a button's, label's, frame's or check box's caption.
void setCaption(QWidget* control, const QString& caption);
