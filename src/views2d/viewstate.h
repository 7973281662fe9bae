// The state of the front and top views that needs no window: zoom, grid step, the
// design's box, the zoom centre, centring requests, the views' visible areas in mm and
// the scroll bars' values. The widgets only show it.
#pragma once

#include "scrollvalue.h"

#include <QString>
#include <array>
#include <cstdint>

// Screen units (twips) per millimetre for each step of the zoom bar `size`.
inline constexpr std::array<int16_t, 11> ZoomTable{1, 2, 2, 3, 4, 6, 10, 15, 20, 30, 40};

// The box of the design as last measured: maxima start at 0 and minima at 9999999,
// so an empty design keeps those values.
struct AxisBounds {
    double Max = 0;
    double Min = 9999999;
    double Centre = 0;
};
struct DesignBoundsRecord {
    AxisBounds X, Y, Z;
};

struct ModelPoint {
    double X = 0, Y = 0, Z = 0;
};

// A view's user scale: the model point at its visible top-left corner and its visible
// size, all in mm (32-bit floats, as the old picture boxes held them).
struct ViewRect {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

// The laid-out size of both views in twips, recorded by the main window's load and
// layout; the zoom divides them by ViewScale.
struct ViewExtentsTwips {
    float TopViewWidth = 0, TopViewHeight = 0, FrontViewWidth = 0;
    int32_t FrontViewHeight = 0;
};

struct ViewState {
    double ViewScale = 0;                 // twips per mm, ZoomTable[size]
    int16_t GridSize = 50;                // grid step in mm, never below 1
    QString GridText = QStringLiteral("50"); // the text of the grid-step box Combo3
    DesignBoundsRecord DesignBounds;
    ModelPoint ZoomCentre;                // the point the zoom centres the views on
    int16_t CentreOnPieceMode = 0;        // 3 near corner, 4 far corner, for one zoom run
    int16_t LastCentreMode = 0;           // the last choice of the centre button
    ViewExtentsTwips ViewExtents;
    int16_t LoadComplete = 0;             // the scroll bars repaint only while 1
    // Which zoom the mouse wheel steps: 1 front view, 2 top view (the views write it;
    // the 3D view and the dimension mode write their own values here too).
    int16_t EditorMode = 0;
    int16_t LayoutState = 0;              // the main window's layout; 1 = 3D view enlarged, 2 = front view enlarged
    int16_t DragMode = 0;                 // 0 none, 1..4 an end, 5 move
    bool DesignReady = true;              // false while the program itself refills the piece list or loads
    bool ColourByPart = false;            // the check box "色分け"
    bool GridSnap = false;                // the check box "グリッドに合わせる"
    ViewRect Front, Top;

    // `size`: the zoom step 0..10; the view scroll bars, one value per mm.
    ScrollValue size{0, 10, 3, 1, 2};
    ScrollValue DispSC{0, 1000, 0, 50, 150};
    ScrollValue DispSCY{0, 1000, 0, 50, 150};
    ScrollValue DispSCZ{0, 1000, 0, 50, 150};
};

// The texts the views show, in the language of the run (the host fills them).
struct ViewTexts {
    QString FrontTitle = QStringLiteral("前から見た図");
    QString TopTitle = QStringLiteral("上から見た図");
    QString WidthPrefix = QStringLiteral("横幅最大=");
    QString HeightPrefix = QStringLiteral("高さ最大=");
    QString DepthPrefix = QStringLiteral("奥行最大");
    QString MoveTitle = QStringLiteral("移動");
    QString MovePrompt = QStringLiteral("移動距離は? (mm単位) (式の記入も出来ます。例 1800-150 ) ");
    QString LengthWord = QStringLiteral("長さ"); // the length label while an end is pulled
    // A move or stretch that would leave the range a design holds is refused with this.
    QString RangeRefusal = QStringLiteral("扱える範囲(±1000000mm)を超える位置か長さになります。");
};
