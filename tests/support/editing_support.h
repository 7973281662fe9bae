// A stand-in main window for the editing tests: a plain widget carrying the controls
// editing works with under their objectNames, a design of its own, and services that
// record what was asked of the views and the 3D scene.
#pragma once

#include "model/undo.h"
#include "model/editing/calcdialog.h"
#include "model/editing/editing.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Key presses and mouse clicks delivered as the window system would deliver them.
inline void sendKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    // Both events live on the stack and are handled before sendEvent returns, so the key's effects
    // are complete when this function ends. The widget must survive its own key press, since the
    // release goes to the same pointer.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

inline void sendText(QWidget* w, const QString& text)
{
    // The key code comes from the upper-case letter because Qt numbers its letter keys that way,
    // while the text keeps the case as written: 'a' is sent as Qt::Key_A with the text "a".
    // Capitals carry no Shift modifier.
    for (QChar c : text)
        sendKey(w, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

inline void sendClick(QWidget* w, QPoint pos)
{
    // The position is in the widget's own coordinates; the global one is derived from it, so the
    // two agree for handlers that read either.
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The last button argument is the set still held after the event: the left button during the
    // press, none once it is released.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The constructor builds the controls, fills the design and only then creates the controller,
// which needs both. A test then works the buttons, lists and fields, and reads the outcome from
// the design, the list lines, the log and the calculator titles. The callbacks hold this object's
// address, so it has to stay in place while the controller may call them.
class EditingWindow {
public:
    EditingWindow()
    {
        root.resize(1200, 800);
        for (int i = 0; i < 9; ++i)
            add<QPushButton>(QStringLiteral("Command2(%1)").arg(i));
        for (int i = 0; i < 4; ++i)
            add<QPushButton>(QStringLiteral("Command12(%1)").arg(i));
        for (const char* name : {"Command26", "cancel_btn", "Command1", "Command29", "Command41", "Command42",
                                 "Command9", "Command13", "Command38(0)"})
            add<QPushButton>(QLatin1String(name));
        for (const char* name : {"Frame6", "Frame7", "Frame8", "Picture1", "Picture5", "Picture6"})
            add<QWidget>(QLatin1String(name));
        for (const char* name : {"Label9", "Label10", "Label12"})
            add<QLabel>(QLatin1String(name));
        // The list gets a size of its own, so that a click can be aimed at a row's position inside
        // it.
        add<QListWidget>(QStringLiteral("List1"))->setGeometry(0, 0, 300, 400);
        add<QListWidget>(QStringLiteral("List3"));
        add<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("600"));
        add<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("600"));
        add<QComboBox>(QStringLiteral("Combo1"));
        // As built: the add panel hidden, toolbar and panel disabled.
        widget("Frame6")->hide();
        for (const char* name : {"Frame7", "Frame8"})
            widget(name)->setEnabled(false);
        // The buttons are children of the root, not of the frames, so disabling a frame does not
        // reach them and each is disabled by itself. The loop starts at 1 because Command2(0) is
        // the OK button that addPiece clicks, and a disabled button ignores click().
        for (int i = 1; i < 9; ++i)
            button(QStringLiteral("Command2(%1)").arg(i).toLatin1().constData())->setEnabled(false);

        design->Pieces[0].X = design->Pieces[0].Y = design->Pieces[0].Z = 800;
        design->DesignMaterials[0] = {89, 38, 1820, 300, QStringLiteral("2x4"), QStringLiteral("2")};
        design->DesignMaterials[1] = {89, 19, 1820, 200, QStringLiteral("1x4"), QStringLiteral("1")};
        design->DesignMaterials[2] = {900, 12, 1800, 1000, QStringLiteral("コンパネ"), QStringLiteral("3")};
        // The count has to match the entries filled above, here 0 to 2. The history is started
        // after this, on the completed design.
        design->DesignMaterialCount = 3;
        StartUndoHistory(*design, *history);

        // The controls are looked up by name at this point, so all of them must have been added
        // already. The material lists are filled next, from the three materials set above.
        controller = new EditorController(&root, controls(), services(), *design, *history);
        controller->fillMaterialLists();
        // Stands in for the calculator dialog: each call takes the front answer, so a test queues
        // its answers in the order the dialogs will open. With 900 and 45 queued, the first call
        // returns 900 and leaves 45 for the second.
        setCalcRunner([this](const QString& title, const QString&) {
            calcTitles.push_back(title);
            EXPECT_FALSE(calcAnswers.empty()) << "unexpected calculator";
            // The expectation above records a failure but does not stop the run, and taking the
            // front of an empty deque is undefined, so an unexpected call gets zero.
            if (calcAnswers.empty())
                return 0.0f;
            const float v = calcAnswers.front();
            calcAnswers.pop_front();
            return v;
        });
    }
    ~EditingWindow()
    {
        setCalcRunner({}); // the runner above refers to this window
        // An answer left over means that a calculator the test counted on never opened.
        EXPECT_TRUE(calcAnswers.empty()) << "calculator answers left over";
    }

    // The window's controls, as the main window hands them over.
    EditorControls controls()
    {
        // A name that was not added, or was added as another type, gives a null pointer here
        // without any failure, so names and types have to match those in the constructor.
        EditorControls c;
        for (int i = 0; i < 9; ++i)
            c.Command2[i] = command2(i);
        for (int i = 0; i < 4; ++i)
            c.Command12[i] = root.findChild<QPushButton*>(QStringLiteral("Command12(%1)").arg(i));
        c.Command26 = button("Command26");
        c.cancel_btn = button("cancel_btn");
        c.Command1 = button("Command1");
        c.Command29 = button("Command29");
        c.Command41 = button("Command41");
        c.Command42 = button("Command42");
        c.Command9 = button("Command9");
        c.Command13 = button("Command13");
        c.Frame6 = widget("Frame6");
        c.Frame7 = widget("Frame7");
        c.Frame8 = widget("Frame8");
        c.Picture1 = widget("Picture1");
        c.Picture5 = widget("Picture5");
        c.Picture6 = widget("Picture6");
        c.Label9 = label("Label9");
        c.Label10 = label("Label10");
        c.Label12 = label("Label12");
        c.List1 = list1();
        c.List3 = list3();
        c.Text1 = text1();
        c.Text2 = text2();
        c.Combo1 = combo1();
        return c;
    }

    // Services that record in `log` what was asked of the views, the 3D scene and the
    // dialogs, with the window's own flags and marks.
    EditorServices services()
    {
        EditorServices s;
        s.hideGhosts = [this] { log.push_back("ghosts"); };
        s.redrawViews = [this] { log.push_back("redraw"); };
        s.drawViewGrid = [this] { log.push_back("grid"); };
        s.drawCurrentPiece = [this](int) { log.push_back("current"); };
        s.sizeChange = [this] { log.push_back("size"); };
        s.addPieceMesh = [this] { log.push_back("mesh"); };
        // The number becomes part of the entry, so a call with 3 is logged as "rebuild 3".
        s.rebuildScene3D = [this](int n) { log.push_back("rebuild " + std::to_string(n)); };
        s.restartScene3D = [this] { log.push_back("restart"); };
        s.render3D = [this] { log.push_back("render"); };
        s.quit3D = [this] { log.push_back("quit"); };
        s.showCopyForm = [this] { log.push_back("copyform"); };
        s.showMoveForm = [this] { log.push_back("moveform"); };
        // The entry is logged before the test's own hook runs, so whatever the hook causes comes
        // after it in the log.
        s.showMaterialEditor = [this] { log.push_back("materials"); if (onMaterialEditor) onMaterialEditor(); };
        s.enterDimensionMode = [this] { log.push_back("dimensions"); };
        s.meshes = [this] { return &marks; };
        // The flags are passed by address: a change made by the controller or by the test is seen
        // at once by the other.
        s.designReady = &designReady;
        s.dragMode = &dragMode;
        s.editorMode = &editorMode;
        return s;
    }

    template <typename T>
    T* add(const QString& name)
    {
        // The root is the parent and deletes the widget, so callers must not.
        auto* w = new T(&root);
        w->setObjectName(name);
        return w;
    }
    QWidget* widget(const char* name) { return root.findChild<QWidget*>(QLatin1String(name)); }
    QPushButton* button(const char* name) { return root.findChild<QPushButton*>(QLatin1String(name)); }
    // The temporary byte array lasts until the whole expression ends, so the pointer is valid
    // throughout the lookup.
    QPushButton* command2(int i) { return button(QStringLiteral("Command2(%1)").arg(i).toLatin1().constData()); }
    QListWidget* list1() { return root.findChild<QListWidget*>(QStringLiteral("List1")); }
    QListWidget* list3() { return root.findChild<QListWidget*>(QStringLiteral("List3")); }
    QLineEdit* text1() { return root.findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QLineEdit* text2() { return root.findChild<QLineEdit*>(QStringLiteral("Text2")); }
    QComboBox* combo1() { return root.findChild<QComboBox*>(QStringLiteral("Combo1")); }
    QLabel* label(const char* name) { return root.findChild<QLabel*>(QLatin1String(name)); }

    // Picks entry `index` from the material box as a user does: its list opened, the
    // entry made current, Enter.
    void pickMaterial(int index)
    {
        QComboBox* box = combo1();
        box->showPopup();
        // This only moves the highlight in the opened list. The Enter sent to that view makes the
        // choice, so the box reports it as the user's, which setting its index directly would not
        // do.
        box->view()->setCurrentIndex(box->model()->index(index, box->modelColumn()));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box->view(), &enter);
    }

    // Adds a piece through the add panel as a user would: material row, length, OK.
    void addPiece(int materialRow, const QString& length)
    {
        button("Command26")->click();
        list3()->setCurrentRow(materialRow);
        // The length is entered after the row is chosen, so it replaces anything the row change
        // may have put in the field.
        text1()->setText(length);
        command2(0)->click();
    }
    std::vector<QString> listLines()
    {
        std::vector<QString> lines;
        for (int i = 0; i < list1()->count(); ++i)
            lines.push_back(list1()->item(i)->text());
        return lines;
    }
    // Gives direct access to the record, without a range check; a change made through it bypasses
    // the controller.
    PieceRecord& piece(int n) { return design->Pieces[n]; }

    QWidget root;
    // The design and its history are too large for the stack, where a test may create this window.
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    MeshMarkTable marks;
    bool designReady = true;
    int16_t dragMode = 0;
    int16_t editorMode = 0;
    EditorController* controller = nullptr;
    // Entries are in call order and are not cleared here, so a test of a single step clears the
    // log first.
    std::vector<std::string> log;
    std::deque<float> calcAnswers;
    // Titles are stored before the answers are checked, so unexpected calls appear here too.
    std::vector<QString> calcTitles;
    std::function<void()> onMaterialEditor;
};
