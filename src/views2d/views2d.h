// The front and top views' controller: everything the two views decide, without a
// window. The widgets (viewwidgets.h) translate Qt's events into these calls and paint
// the scenes (viewpaint.h). The design is taken by reference.
#pragma once

#include "dragsteps.h"
#include "model/design.h"
#include "surfacepicture.h"
#include "viewscene.h"
#include "viewstate.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <span>
#include <vector>

struct UndoHistory;

// What the views call of the rest of the program. An unset hook does nothing (the
// distance question falls back to a plain input box).
struct ViewHooks {
    std::function<void(int32_t pieceCount)> RebuildScene3D;
    std::function<void()> Render3D;
    std::function<void(int16_t topic)> ShowHelpTopic;       // the navigation panel (msg_set)
    std::function<void()> LeaveEnlarged3D;                  // called while LayoutState is 1
    std::function<void(double twips)> SetPieceListWidth;    // List1's width
    std::function<void(float length)> ShowCurrentLength;    // the length boxes Text1 and Text2
    // The calculator: shows title and prompt, returns its result (0 or less = nothing).
    std::function<double(const QString& title, const QString& prompt)> AskDistance;
    // The piece list filled again from the design (after a drop).
    std::function<void()> RefreshPieceList;
};

// The state a drag in either view starts from and leaves behind: what the mouse-down
// recorded, and the ghosts' rectangles that a move drops the piece into.
struct DragState {
    DragStartRecord DragStart;
    GhostRecord FrontGhost, TopGhost;
    // A left-button drag started on a piece image of View and not yet dropped.
    bool Active = false;
    ViewId View = ViewId::Front;
    // A stretch of this drag stopped where the design range ends; told at the drop.
    bool StoppedAtRange = false;
};

// Mouse buttons and the shift state as the views receive them.
namespace ViewInput {
constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
constexpr int KeySpace = 32, KeyShift = 16, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
} // namespace ViewInput

class Views2D : public QObject {
    Q_OBJECT
public:
    // The drags record their undo levels into `history`.
    Views2D(Design& design, UndoHistory& history, QObject* parent = nullptr);
    // Views over a state kept by their host, which outlives them (the main window keeps
    // its view values for the whole run). The views hook the scroll values' Change
    // events and unhook them when they go.
    Views2D(Design& design, UndoHistory& history, ViewState& state, QObject* parent = nullptr);
    ~Views2D() override;

    Design& design() { return design_; }
    const Design& design() const { return design_; }
    ViewState& state() { return state_; }
    const ViewState& state() const { return state_; }
    ViewScene& scene(ViewId v) { return v == ViewId::Front ? front_ : top_; }
    const ViewScene& scene(ViewId v) const { return v == ViewId::Front ? front_ : top_; }
    // The picture of a view's surface as last painted, which painting keeps up to date.
    SurfacePicture& surfacePicture(ViewId v) const { return surfacePictures_[v == ViewId::Front ? 0 : 1]; }
    ViewHooks& hooks() { return hooks_; }
    ViewTexts& texts() { return texts_; }
    const ViewTexts& texts() const { return texts_; }
    // The colour table for colouring by part (entries 1..200, red in the low byte);
    // not owned. Without one every part colour reads as black.
    void setFillColours(const std::array<uint32_t, Capacity::Colours + 1>* table) { fillColours_ = table; }
    // The fill colour of a parts-list row; rows beyond 200 take the colours again from 1.
    uint32_t partColour(int row) const;

    // --- Drawing (viewdrawing.cpp)
    // Clears both views' surfaces and draws the grid.
    void DrawViewGrid();
    // Repaints both views from the design; every piece's X, Y, Z and Length become
    // whole millimetres (floor). CurrentPiece is unchanged.
    void RedrawViews();
    // Draws the current piece in both views over what they hold (gridFirst 1 clears
    // them and draws the grid first) and shows only its images.
    void DrawCurrentPiece(int16_t gridFirst);
    // Measures the design and places the overall-size marks.
    void ShowOverallSize();
    // The grid rounding: with grid snapping on, the grid line at or below v; otherwise
    // v rounded to the whole mm, a half upwards. A zero step counts as snapping off.
    double grid_hosei(double v) const;

    // --- Zoom, scrolling and centring (viewzoom.cpp)
    // The zoom recomputation: the Change event of `size`, also run directly by the
    // add command, the layout and the centre button.
    void size_Change();
    // Combo3's Change (hides the top view's ghost first) and Click events.
    void gridComboChange(const QString& text);
    void gridComboClick(const QString& text);
    // The button "選択位置へ" (Command38): centre both views on the current piece's near
    // corner, and on its far corner at the next press.
    void centreOnCurrentPiece();
    // The plain pick in the 3D view: the zoom recomputation with the centring mode last
    // chosen by the centre button (none before its first press).
    void zoomWithLastCentre();

    // --- Pointer and keys on a view's background (viewinput.cpp); x, y in mm
    void viewMouseDown(ViewId view, int button, int shift, double x, double y);
    // Returns true when the view should take the keyboard focus.
    bool viewMouseMove(ViewId view, int buttons, int shift, double x, double y);
    void viewKeyDown(ViewId view, int keyCode, int shift);
    // The visible piece image under the point (mm), or -1.
    int imageAt(ViewId view, double x, double y) const;

    // --- Dragging the current piece's image (dragedit.cpp); x and y are twips from the
    // image's top-left corner, as the widget receives them. With no button a move
    // chooses the zone (DragMode) for the pointer; a left-button press starts a drag in
    // the zone under it, moves with the left button move or stretch the piece, and the
    // release drops it: one editing action with its undo level.
    void imageMouseMove(ViewId view, int32_t piece, int buttons, int shift, double x, double y);
    void imageMouseDown(ViewId view, int32_t piece, int button, int shift, double x, double y);
    void imageMouseUp(ViewId view, int32_t piece, int button, int shift, double x, double y);
    const DragState& drag() const { return drag_; }
    // Hides both drag ghosts (WRK_SHP, WRK_SHP_Y), as the edit toolbar's commands do.
    void hideGhosts();
    GridRule gridRule() const;

signals:
    // The scenes or the scroll values changed: the widgets repaint and resync.
    void changed();

private:
    void scrollChanged(ScrollValue& bar);
    void floorAllPieces();
    void hideImagesExcept(int32_t keep);
    void drawPieceAsCurrent(int32_t piece);
    void drawOutline(int32_t piece, const PieceGeometry& g);
    bool setGridSize(const QString& text);
    void measureDesign();
    void placeProvisionalEdges(int32_t cur);
    void setScrollRanges();
    void centreAxis(ScrollValue& bar, float extent, double centre, double designMax, float& edge);
    void runRuler(ViewId view, double x, double y);
    void moveSelected(ViewId view, int dx, int dyz);
    void layRulerThroughCurrent(ViewId view);
    void pointerOver(ViewId view, int16_t topic);
    int16_t zoneAt(ViewId view, int32_t piece, float x, float y) const;
    void moveStepIn(ViewId view, int shift, float x, float y);
    void stretchStepIn(ViewId view, float x, float y);
    void collectOtherBoxes(ViewId view, int32_t skip);
    void markCorners(ViewId view, size_t count, uint32_t colour, int tolerance);
    void showImage(ViewId view, int32_t piece);
    UndoHistory& history() { return history_; }

    Design& design_;
    UndoHistory& history_;
    ViewState ownState_;
    ViewState& state_;
    ViewScene front_, top_;
    mutable std::array<SurfacePicture, 2> surfacePictures_;
    ViewHooks hooks_;
    ViewTexts texts_;
    const std::array<uint32_t, Capacity::Colours + 1>* fillColours_ = nullptr;
    // Pieces whose images are visible (at most a few), so hiding stale images does not
    // visit every piece.
    std::vector<int32_t> shownImages_;

    DragState drag_;
    // The other pieces' boxes of the running step, kept to spare an allocation a step.
    std::vector<PieceBox> boxes_;
    // Which pieces' corner markers are on a view's surface since its last clear: a drag
    // marks the same corners at every step, and drawing them once keeps the surface from
    // growing by four figures per piece and step.
    struct MarkedCorners {
        uint32_t Clears = 0, Colour = 0;
        int Tolerance = 0;
        int32_t Skip = -1, PieceCount = 0;
        size_t Count = 0;
    };
    std::array<MarkedCorners, 2> marked_;
    // Where the last move step drew the dragged piece on each surface. The piece stands
    // still during a move, so the next step's drawing replaces that one rather than
    // piling up a copy per step.
    struct DrawnRange {
        uint32_t Clears = 0;
        size_t Begin = 0, End = 0;
    };
    std::array<DrawnRange, 2> moveOutline_;
    void redrawDraggedPiece();
};
