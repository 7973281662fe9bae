// A design of `pieces` pieces spread over the views in every orientation, a third of
// them selected, for the benchmarks of the views and the 3D scene.
#pragma once

#include "model/design.h"

#include <memory>

inline std::unique_ptr<Design> designOf(int pieces)
{
    auto d = std::make_unique<Design>();
    d->DesignMaterials[0] = {89, 39, 1820, 398, QStringLiteral("2x4"), QStringLiteral("2")};
    d->DesignMaterialCount = 1;
    d->PieceCount = pieces;
    for (int i = 1; i <= pieces; ++i) {
        PieceRecord& p = d->Pieces[static_cast<size_t>(i)];
        p.X = (i % 20) * 100.5;
        p.Y = (i / 20) * 60.25;
        p.Z = (i % 7) * 150.75;
        p.Length = 900.5f;
        p.Orientation = static_cast<int16_t>(i % 6 + 1);
        p.Shown = FlagTrue;
        p.Selected = i % 3 == 0 ? FlagTrue : FlagFalse;
    }
    d->CurrentPiece = pieces / 2;
    return d;
}
