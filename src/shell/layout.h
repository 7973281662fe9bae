// Placement of the main window's large controls from the window's size and the choice
// of enlarged view. Pure arithmetic on twips, so it is tested without widgets.
#pragma once

#include "mainviewstate.h"

#include <QString>
#include <map>

// Position and size of one control in twips, single precision, inside its container.
struct TwipRect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

// The geometry of every control of a window by objectName. Asking for a name the window
// does not have is a programming error.
class ControlGeometry {
public:
    TwipRect& operator[](const QString& name);
    const TwipRect& operator[](const QString& name) const;
    void add(const QString& name, const TwipRect& rect) { rects_[name] = rect; }
    bool contains(const QString& name) const { return rects_.count(name) != 0; }
    const std::map<QString, TwipRect>& all() const { return rects_; }

private:
    std::map<QString, TwipRect> rects_;
};

// Window measures in twips: the inside of the window and its outer size, frame included.
struct WindowMeasures {
    float ClientWidth = 0;
    float ClientHeight = 0;
    float OuterWidth = 0;
    float OuterHeight = 0;
};

// A view's user scale: the extent its drawing coordinates span, in twips as laid out.
struct ViewScaleRecord {
    float ScaleWidth = 0;
    float ScaleHeight = 0;
};

// The largest whole multiple of 15 twips (one pixel) not above x.
double floorToPixel(double x);

// First arrangement made by the load before the window is first laid out. Returns the
// user scale both 2D views get from it.
ViewScaleRecord firstArrangement(ControlGeometry& g, const WindowMeasures& m);

struct LayoutOutcome {
    // Which enlarge buttons offer to give the normal layout back ("元に戻す").
    bool Command15Restores = false;
    bool Command30Restores = false;
    bool Command31Restores = false;
    ViewScaleRecord TopViewScale, FrontViewScale;
    ViewExtentsTwips ViewExtents;
};

// Places the views, their scroll bars and buttons, the 3D column, the photo panel, the
// dimension panels and the piece list for `layoutState` (0..3).
LayoutOutcome layOutMainView(ControlGeometry& g, const WindowMeasures& m, int16_t layoutState);

// The enlarge button of each enlarged state, and the state each button toggles.
QString enlargeButtonOf(int16_t layoutState);
// The new LayoutState after a click of an enlarge button (Command15, Command30, Command31).
int16_t layoutStateAfterClick(const QString& button, int16_t layoutState);

// The piece list's width while the pointer is over it and as built.
constexpr float PieceListWideWidth = 3000;
constexpr float PieceListNarrowWidth = 1875;
