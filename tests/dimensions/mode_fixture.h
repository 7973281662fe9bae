// A stand-in main window for the dimension-mode tests: a plain widget carrying the
// controls the mode works with under their objectNames, at the sizes the mode adds up,
// a design of its own and the mode connected to them.
#pragma once

#include "fixtures.h"

#include "dimensions/dimensioncontrols.h"
#include "platform/printers.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <utility>

// Press and release go straight to the widget through sendEvent, so the handlers have finished
// when this returns and a test can check the result on its next line.
inline void sendMouse(QWidget* w, QPointF pos, Qt::MouseButton button, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, button, button, mods);
    QApplication::sendEvent(w, &press);
    // Qt reports the buttons still held after the event, so the release carries NoButton where the
    // press carried the button itself.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, button, Qt::NoButton, mods);
    QApplication::sendEvent(w, &release);
}

inline void sendMove(QWidget* w, QPointF pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

inline void sendKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
}

// A small chair: four legs 700 high, a seat of four boards 250 below their tops.
inline void buildChair(Design& d)
{
    // The right legs end at 411 + 39 = 450 and the back ones at 311 + 89 = 400, which gives the
    // 450 and 400 that the tests pick as corners. Y grows downwards, so the feet are at 700.
    for (double x : {0.0, 411.0})
        for (double z : {0.0, 311.0})
            addPiece(d, x, 0, z, 700, 3); // upright: 39 across, 89 deep
    // The boards span 250 to 289 in height, hence the 289 in the tests. They follow the four legs,
    // so the first board is piece 5.
    for (double z : {0.0, 100.0, 200.0, 311.0})
        addPiece(d, 0, 250, z, 450, 1); // flat: 450 across, 39 high, 89 deep
}

// The mode gets pointers and references to these members and one hook captures `this`, so the
// object has to stay where it was built.
struct DimensionWindow {
    QWidget root;
    std::unique_ptr<Design> design = makeDesign();
    DimensionTable table;
    int16_t editorMode = 0;
    int viewsRedrawn = 0;
    Printers printers{QStringList{}}; // the PDF printer alone
    DimensionMode* mode = nullptr;

    // The Japanese edition unless `text` gives the other edition's texts.
    explicit DimensionWindow(TextLookup text = [](int, const QString& jp) { return jp; })
    {
        root.resize(1200, 800);
        for (const char* name : {"Picture1", "Picture5", "Picture6", "Frame8", "DispSC", "DispSCY", "Grid_Check",
                                 "Label15", "Command9", "xy", "Label14", "List1", "Command38(0)"})
            add<QWidget>(name);
        auto* holder = add<QWidget>("Picture3");
        auto* canvas = new QFrame(holder);
        canvas->setObjectName(QStringLiteral("sunpo_box6"));
        auto* tools = add<QWidget>("Picture9");
        tools->resize(900, 43);
        for (const char* name : {"Command36", "Command37", "Command35", "Command8", "Command16"})
            add<QPushButton>(name, tools);
        add<QCheckBox>("Check2", tools);
        add<QCheckBox>("Check3");
        for (const char* name : {"Option1(0)", "Option1(1)"}) {
            auto* b = add<QToolButton>(name, tools);
            // Auto-exclusion works among buttons with the same parent. Both sit in `tools`, so
            // checking one unchecks the other.
            b->setCheckable(true);
            b->setAutoExclusive(true);
        }
        auto* zoom = add<QScrollBar>("sunpo_zoom", tools);
        // The scroll bar clamps to this range, so a zoom click at 40 leaves the value at 40.
        zoom->setRange(2, 40);
        zoom->setValue(2);
        add<QScrollBar>("SunpoBarX")->resize(100, 17);
        add<QScrollBar>("SunpoBarY")->resize(2, 100);
        // Children hidden explicitly stay hidden when the root is shown, so the window starts
        // outside the mode. The cast gives the braced list a single element type.
        for (QWidget* w : {holder, static_cast<QWidget*>(canvas), tools})
            w->hide();
        // The canvas is 400 + 300 + 200 + 16 = 916 by 250 + 250 + 16 = 516 pixels.
        widget("Picture1")->resize(400, 500);
        // Picture5 and Picture6 stand one above the other: their 300 counts once in the width,
        // their 250 twice in the height.
        widget("Picture5")->resize(300, 250);
        widget("Picture6")->resize(300, 250);
        widget("Frame8")->resize(200, 300);
        widget("DispSC")->resize(300, 16);
        widget("DispSCY")->resize(16, 250);
        DimensionHooks s;
        s.text = std::move(text);
        // The label outline stands 2 x 2 = 4 canvas units off the pointer, the 4 that the placing
        // tests subtract.
        s.viewScale = [] { return 2; };
        // One arrow key press moves the pieces by this 50.
        s.gridSize = [] { return 50; };
        s.redrawViews = [this] { ++viewsRedrawn; };
        s.partColour = [](int16_t) { return QColor(Qt::darkGreen); };
        s.editorMode = &editorMode;
        s.printers = &printers;
        s.designTitle = [] { return QStringLiteral("chair"); };
        s.designFileName = [] { return QStringLiteral("chair.dtf"); };
        // The widgets must exist by now, because the mode throws std::invalid_argument for a
        // control left out. The design may still be empty: it is shared by reference and filled
        // later.
        mode = new DimensionMode(&root, controls(), *design, table, s);
        // isVisible() is true only when the ancestors are shown too, so the visibility checks need
        // this.
        root.show();
    }

    // The window's controls, as the main window hands them over.
    DimensionMode::Controls controls() const
    {
        DimensionMode::Controls c;
        c.sunpo_box6 = canvas();
        c.Picture3 = widget("Picture3");
        c.Picture9 = widget("Picture9");
        c.SunpoBarX = widget("SunpoBarX");
        c.SunpoBarY = widget("SunpoBarY");
        c.sunpo_zoom = zoom();
        // Only the first pair names its type, from which the braced rest take theirs.
        // QAbstractButton covers the push, check and tool buttons alike.
        for (auto [member, name] : {std::pair{&c.Command36, "Command36"}, {&c.Command37, "Command37"},
                                    {&c.Command35, "Command35"}, {&c.Command8, "Command8"},
                                    {&c.Command16, "Command16"}, {&c.Check2, "Check2"}, {&c.Check3, "Check3"},
                                    {&c.Option1[0], "Option1(0)"}, {&c.Option1[1], "Option1(1)"}})
            *member = control(name);
        for (auto [member, name] : {std::pair{&c.Picture1, "Picture1"}, {&c.Picture5, "Picture5"},
                                    {&c.Picture6, "Picture6"}, {&c.Frame8, "Frame8"}, {&c.DispSC, "DispSC"},
                                    {&c.DispSCY, "DispSCY"}, {&c.Grid_Check, "Grid_Check"}, {&c.Label15, "Label15"},
                                    {&c.Command9, "Command9"}, {&c.xy, "xy"}, {&c.Label14, "Label14"},
                                    {&c.List1, "List1"}, {&c.Command38_0, "Command38(0)"}})
            *member = widget(name);
        return c;
    }

    template <typename T>
    T* add(const char* name, QWidget* parent = nullptr)
    {
        auto* w = new T(parent ? parent : &root);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }
    // The search goes through nested children as well, so it reaches the canvas inside Picture3. A
    // name that is not found gives null.
    QWidget* widget(const char* name) const { return root.findChild<QWidget*>(QString::fromLatin1(name)); }
    template <typename T = QAbstractButton>
    T* control(const char* name) const { return root.findChild<T*>(QString::fromLatin1(name)); }
    QWidget* canvas() const { return widget("sunpo_box6"); }
    QScrollBar* zoom() const { return control<QScrollBar>("sunpo_zoom"); }
    QLabel* named(const QString& name) const { return root.findChild<QLabel*>(name); }

    void enter() { mode->EnterDimensionMode(); }

    // The marker on the view coordinate (h, v), 0 when there is none.
    int markerAt(double h, double v) const
    {
        // Markers count from 1, which leaves 0 free to mean none. The view is not compared, so the
        // lowest number wins if two markers share h and v.
        const SnapMarkerTable& m = mode->state().Markers;
        for (int k = 1; k <= m.count; ++k)
            if (m.H[k] == h && m.V[k] == v)
                return k;
        return 0;
    }
    QLabel* marker(int k) const { return named(QStringLiteral("sunpo_x_pic(%1)").arg(k)); }
    QLabel* label(int n) const { return named(QStringLiteral("sunpo_LBL(%1)").arg(n)); }
    void clickMarker(double h, double v)
    {
        const int k = markerAt(h, v);
        // A failed ASSERT leaves only this function, so the calling test carries on without the
        // click.
        ASSERT_GT(k, 0) << h << ", " << v;
        sendMouse(marker(k), {3, 3}, Qt::LeftButton);
    }
    // A click on the canvas at canvas units (h, v).
    void clickCanvas(QPointF at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The scale is read at each click, so the point stays right after a zoom change.
        sendMouse(canvas(), mode->frame().scale.toPixels(at.x(), at.y()), b, mods);
    }
    // Records count from 1 like the labels. The reference lets a test watch a record change as its
    // label is moved.
    const DimensionLine& record(int n) const { return table.DimensionLines[static_cast<size_t>(n)]; }
};
