// The main window's editing: the edit toolbar Command2(0..8), the add panel Frame6, the
// edit panel Frame8, the overlap check, the material editor button and the piece list
// List1 with the selection procedures. The window hands the controller its controls,
// mapped, and reaches the views, the 3D scene and the dialogs of other parts of the
// window through EditorServices.
#pragma once

#include "model/selection.h"

#include <QObject>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;
struct UndoHistory;

// What editing asks of the rest of the main window. Every member must be set: the
// controller refuses services with one left empty, so a window that forgets to wire one
// fails when it is built instead of skipping that step of every command.
struct EditorServices {
    std::function<void()> hideGhosts;           // the drag ghosts WRK_SHP, WRK_SHP_Y
    std::function<void()> redrawViews;          // RedrawViews
    std::function<void()> drawViewGrid;         // DrawViewGrid
    std::function<void(int)> drawCurrentPiece;  // DrawCurrentPiece(withGrid)
    std::function<void()> sizeChange;           // size_Change: bounds, zoom, redraw
    std::function<void()> addPieceMesh;         // AddPieceMesh for the current piece
    std::function<void(int)> rebuildScene3D;    // RebuildScene3D(PieceCount)
    std::function<void()> restartScene3D;       // RestartScene3D
    std::function<void()> render3D;             // Engine3D render
    std::function<void()> quit3D;               // Engine3D quit
    std::function<void()> showCopyForm;         // Copy_form, modal
    std::function<void()> showMoveForm;         // Move_form, modal
    std::function<void()> showMaterialEditor;   // Zairyo_form, modal
    std::function<void()> enterDimensionMode;   // the dimension mode's switch
    // The 3D meshes' marks, asked at each use (the 3D view may be restarted); null
    // without a 3D scene, when the controller keeps the marks itself.
    std::function<PieceMeshMarks*()> meshes;
    bool* designReady = nullptr;      // the window's DesignReady, DragMode and EditorMode
    int16_t* dragMode = nullptr;
    int16_t* editorMode = nullptr;
};

// The main window's controls editing works with, each under its name in the window's
// table. The window that maps its controls hands them over; the controller refuses any
// left null, so a control renamed in the table cannot leave a button without its handler.
struct EditorControls {
    QAbstractButton* Command2[9] = {}; // 0 the add panel's OK, 1..8 the toolbar's commands
    // The add panel Frame6: its opening button, cancel, calculator, list and length box.
    QWidget* Frame6 = nullptr;
    QAbstractButton *Command26 = nullptr, *cancel_btn = nullptr, *Command1 = nullptr;
    QListWidget* List3 = nullptr;
    QLineEdit* Text1 = nullptr;
    // The toolbar Frame7 and the edit panel Frame8: material, length with its steps and
    // calculator, the calculators of width and thickness, and the material's sizes.
    QWidget *Frame7 = nullptr, *Frame8 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QAbstractButton* Command12[4] = {}; // +1, -1, +10, -10
    QAbstractButton *Command29 = nullptr, *Command41 = nullptr, *Command42 = nullptr;
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Label12 = nullptr; // thickness, width, stock length
    // The material editor, the overlap check, the piece list, and the 3D, top and front
    // views, which the open add panel disables.
    QAbstractButton *Command9 = nullptr, *Command13 = nullptr;
    QListWidget* List1 = nullptr;
    QWidget *Picture1 = nullptr, *Picture5 = nullptr, *Picture6 = nullptr;
};

class EditorController : public QObject {
    Q_OBJECT
public:
    // Connects the handlers of `controls` to edit `design`, recording the undo levels in
    // `history`; the controller is a child of `parent`. Throws std::invalid_argument,
    // naming the control or the member, when one of `controls` is null or a member of
    // `services` is left empty.
    EditorController(QObject* parent, const EditorControls& controls, EditorServices services, Design& design,
                     UndoHistory& history);

    // Click of Command2(index): also run by the add panel's Enter and calculator button
    // (index 0) and by the window's delete and undo keys (2 and 4).
    void command2Click(int index);

    // The selection procedures, for the views, the design reader and the 3D view.
    void RefreshPieceList();
    void HighlightCurrentPiece();
    void SelectPickedPiece();
    void SyncMultiSelection();
    void SelectAllPieces();

    // The material box's handler (its Click): run by every pick of the user, the entry
    // already shown included, and by code that changes the entry.
    void materialChosen(int index);
    // Chooses entry `index` from code: the handler runs, as for a user's choice, but only
    // when the entry changes; an index that is no entry of the box chooses nothing.
    void chooseMaterialEntry(int index);
    // Empties the add panel's list and the material box and fills both with the design's
    // materials, leaving no entry chosen.
    void fillMaterialLists();

    EditorServices& services() { return s_; }

    bool designReady() const { return *designReady_; }
    int16_t dragMode() const { return *dragMode_; }
    int16_t editorMode() const { return *editorMode_; }

private:
    void AddPiece();
    void CopyPiece();
    void DeleteSelectedPieces();
    void CycleOrientation();
    void UndoEdit();
    void RepeatCopy();
    void MoveSelection();
    void SelectAll();
    void EnterDimensionMode();

    void runGroupDialog(const std::function<void()>& dialog, bool resetDrag);
    void connectControls();
    void openAddPanel();
    void cancelAddPanel();
    void addByCalculator();
    void addPanelEnter();
    void lengthBoxEnter();
    void stepLength(int element);
    void lengthByCalculator();
    void materialSizeByCalculator(bool width);
    void materialEditorClosed();
    void checkOverlaps();
    void listClicked(int row);
    void listItemChecked(QListWidgetItem* item);

    bool checkLengthInto(QLineEdit* box, int material);
    int currentMaterialIndex() const;
    void refresh3D();
    void setViewsEnabled(bool enabled);
    void addListLine(int piece, bool spaced);
    PieceMeshMarks& meshes();

    EditorControls c_;
    EditorServices s_;
    Design& design_;
    UndoHistory& history_;
    MeshMarkTable ownMarks_;
    bool* designReady_;
    int16_t* dragMode_;
    int16_t* editorMode_;
    bool reselectingMaterial_ = false;
};
