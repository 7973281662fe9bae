// Which bar the wheel moves, and by how much.
#include "wheelzoom.h"

// Two rules without state: the editor mode gives a bar's name, and a bar's range gives its next
// value.
QString wheelZoomBar(int16_t editorMode)
{
    switch (editorMode) {
    case 1:
    case 2: return QStringLiteral("size");
    case 3: return QStringLiteral("size3d");
    case 5: return QStringLiteral("sunpo_zoom");
    default: return {};
    }
}

int valueAfterWheel(const BarValues& bar, int delta)
{
    // Only the sign of delta counts, so -120 takes 4 to 5 with step 1.
    if (delta < 0)
        return bar.value < bar.maximum ? bar.value + bar.smallStep : bar.value;
    return bar.value > bar.minimum ? bar.value - bar.smallStep : bar.value;
}
