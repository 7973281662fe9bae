// The mouse wheel steps the zoom bar of the view in use by one small step; the bar's
// own Change handling then zooms. This is the rule, apart from any widget.
#pragma once

#include <QString>
#include <cstdint>

// The zoom bar that EditorMode names: "size" (1, 2), "size3d" (3), "sunpo_zoom" (5),
// or an empty name for every other mode.
QString wheelZoomBar(int16_t editorMode);

struct BarValues {
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int smallStep = 1;
};

// The bar's value after one wheel notch. A negative delta (rolled towards the user)
// moves towards the maximum ("大"); zero or positive towards the minimum; a value at
// its end stays.
int valueAfterWheel(const BarValues& bar, int delta);
