// Windows laid out from tables of control records in twips, one record type for every
// window. A control's objectName is its program name, "Command2(3)" for element 3 of a
// control array.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <vector>

enum class ControlKind {
    Frame,      // frame with a caption
    Panel,      // borderless container
    View,       // picture box: a container other code draws in or hosts a view in
    Label,
    Button,
    IconButton, // toolbar button showing a picture, explained by its tooltip
    Toggle,     // check box drawn as a button with a picture
    CheckBox,
    Option,     // option button drawn as a button
    TextBox,
    CheckList,  // list with a check box on every line
    List,
    Combo,      // drop-down list without typing
    EditCombo,
    HScroll,
    VScroll,
    Image,      // stretched picture
    Tree,
    Swatch,     // a coloured box
};

enum ControlFlag : unsigned {
    Hidden = 1,
    Disabled = 2,
    Bold = 4,
    RightAligned = 8,
    WordWrap = 16,
    SmallFont = 32, // a caption in a control too low for the window's font
};

struct ControlRecord {
    const char* objectName;
    ControlKind kind;
    const char* container; // objectName of the frame or panel it sits in; nullptr for the window
    double left, top, width, height; // twips; a control without a size fits its text
    const char* caption = "";        // UTF-8; nullptr for none
    const char* tooltip = "";
    unsigned flags = 0;        // ControlFlag values
    const char* picture = "";  // file in the program's folder shown by picture controls
};

// "Command2" and 3 give "Command2(3)".
QString controlName(const char* base, int index);

// A control another part of the program supplies in place of the table's own (the main
// window's front and top views with their scroll bars), or null to build the table's.
using HostedControl = std::function<QWidget*(const QString& objectName)>;

// The controls a table built, by objectName: what a window maps once to its typed
// members, and what tables of names (layout, texts) reach their controls through.
class BuiltControls {
public:
    void add(QWidget* control) { byName_[control->objectName()] = control; }
    // The control named `name`, which must be there and be a T.
    template <typename T = QWidget>
    T* get(const QString& name) const;

private:
    std::map<QString, QWidget*> byName_;
};

// Creates the controls of `table` on `form` in table order (later ones lie above), with
// their captions, tooltips, visibility and enabled state. A hosted control is put in its
// container and place instead; its value is its own. A container is a control of the
// same table, before the controls it holds.
BuiltControls buildControls(QWidget* form, std::span<const ControlRecord> table, const HostedControl& hosted = {});

// A frame as the old windows drew it: opaque, so a panel laid over another (the add
// panel over the edit panel) hides what lies beneath.
QWidget* makeFrame(const QString& caption, QWidget* parent);

// A control whose template gives it a font size of its own, in points, such as 9.75.
struct ControlFont {
    const char* objectName;
    double points;
};
// Gives each control of `fonts` its size in the family it has, in the pixels the points
// have at the 96 dpi the window is laid out at (windowPixels): 9.75 points are 13 pixels
// at any dpi of the desktop.
void setTemplateFontSizes(const BuiltControls& built, std::span<const ControlFont> fonts);

// Throws std::invalid_argument naming the control `name` that `where` did not find as a
// `type`. Nothing catches it: a table and the code that maps it disagree, and the program
// stops with the name when the window is built, in every build, rather than go on with a
// null control.
[[noreturn]] void refuseMissingControl(const char* where, const QString& name, const char* type);

// The control named `name` on `form`, which must be there and be a T.
template <typename T>
T* control(const QWidget* form, const QString& name)
{
    T* c = form->findChild<T*>(name);
    if (!c)
        refuseMissingControl("control", name, T::staticMetaObject.className());
    return c;
}

template <typename T>
T* BuiltControls::get(const QString& name) const
{
    const auto it = byName_.find(name);
    T* c = it == byName_.end() ? nullptr : qobject_cast<T*>(it->second);
    if (!c)
        refuseMissingControl("BuiltControls::get", name, T::staticMetaObject.className());
    return c;
}

// A control a window hands to one of its parts, under the part's member that holds it
// ("Command2[3]" for an element of an array).
struct HandedControl {
    QString member;
    const QObject* control;
};
// Throws std::invalid_argument naming, as `part`::member, the first of `controls` left
// null, so a window that hands `part` too few controls fails when the part is made
// instead of leaving a button without its handler.
void requireControls(const char* part, const std::vector<HandedControl>& controls);
// Adds the elements of the member array `member` to `to`.
template <typename T, std::size_t N>
void addHanded(std::vector<HandedControl>& to, const char* member, T* const (&array)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        to.push_back({QStringLiteral("%1[%2]").arg(QLatin1String(member)).arg(i), array[i]});
}

// The windows' own font, 9-point proportional Gothic (12 pixels, windowPixels), so
// Japanese captions fit the sizes of the control tables.
void useFormFont(QWidget* form);
// Places a top-level window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// Sets a button's, label's, frame's or check box's caption.
void setCaption(QWidget* control, const QString& caption);
