// Extents of the design and of the dimension labels.
#include "dimensionextents.h"

#include <algorithm>

double measureLabelExtents(const DimensionLine* records, int count, const DimensionExtents& extents,
                           DimensionLayout& o)
{
    double reach = 0;
    for (int k = 1; k <= count; ++k) {
        const DimensionLine& r = records[k];
        switch (r.ViewCode) {
        case 1:
            o.RecordOriginH = o.OriginH;
            o.RecordOriginV = o.FrontOriginV;
            break;
        case 2:
            o.RecordOriginH = o.OriginH;
            o.RecordOriginV = o.TopOriginV;
            break;
        case 3:
            o.RecordOriginH = o.SideBase - ((extents.MaxX - extents.MinX) + 4 * o.DrawingUnit);
            o.RecordOriginV = o.FrontOriginV;
            break;
        default:
            break; // a note keeps the origin of the record before it
        }
        reach = std::max(reach, r.LabelPos.h + o.RecordOriginH);
    }
    return reach;
}
