// Extents of the design and of the dimension labels.
#include "dimensionextents.h"

#include <algorithm>

DimensionExtents measurePieceExtents(Design& design)
{
    DimensionExtents e;
    const int n = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    for (int i = 1; i <= n; ++i) {
        const PieceRecord& p = design.Pieces[i];
        if (p.Deleted != 0)
            continue;
        PieceGeometry g;
        GetPieceGeometry(design, i, p.Orientation, g);
        e.MaxX = std::max(e.MaxX, p.X + g.TopWidth);
        e.MaxY = std::max(e.MaxY, p.Y + g.Height);
        e.MaxZ = std::max(e.MaxZ, p.Z + g.Depth);
        e.MinX = std::min(e.MinX, p.X);
        e.MinY = std::min(e.MinY, p.Y);
        e.MinZ = std::min(e.MinZ, p.Z);
    }
    return e;
}

double measureLabelExtents(const DimensionLine* records, int count, const DimensionExtents& extents,
                           DimensionOrigins& o)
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
