// Small designs for tests: a material table and pieces placed by hand.
#pragma once

#include "model/design.h"

#include <memory>

// Material 0: "2x4", 89 wide and 39 thick, stock 1820. Material 1: 89.5 x 19.
inline std::unique_ptr<Design> makeDesign()
{
    auto d = std::make_unique<Design>();
    d->DesignMaterials[0] = {89, 39, 1820, 398, QStringLiteral("2x4"), QStringLiteral("2")};
    d->DesignMaterials[1] = {89.5, 19, 1820, 298, QStringLiteral("1x4"), QStringLiteral("1")};
    d->DesignMaterialCount = 2;
    return d;
}

// Fills `d` with one "2x4" piece of 600, the design the save and backup tests write.
inline void makeOnePiece(Design& d)
{
    d.DesignMaterials[0] = {89, 38, 1820, 298, QStringLiteral("2x4"), QStringLiteral("2")};
    d.DesignMaterialCount = 1;
    d.Pieces[1].Length = 600;
    d.Pieces[1].Orientation = 1;
    d.PieceCount = 1;
    d.CurrentPiece = 1;
}

// Appends a shown piece and makes it current; returns its number.
inline int addPiece(Design& d, double x, double y, double z, float length, int16_t orientation,
                    int16_t material = 0)
{
    const int n = ++d.PieceCount;
    PieceRecord& p = d.Pieces[static_cast<size_t>(n)];
    p = PieceRecord{};
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.Length = length;
    p.Orientation = orientation;
    p.MaterialIndex = material;
    p.Shown = FlagTrue;
    d.CurrentPiece = n;
    return n;
}
