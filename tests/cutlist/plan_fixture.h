// Small designs for the cutting-list tests: materials by stock length and price, pieces
// by material and length, already in the parts-list order the window expects.
#pragma once

#include "model/design.h"

#include <initializer_list>
#include <memory>

struct TestMaterial {
    const char* name;
    double stockLength;
    double unitPrice;
    double width = 89;
    double thickness = 38;
};

struct TestPiece {
    int16_t material;
    float length;
};

inline std::unique_ptr<Design> makePlanDesign(std::initializer_list<TestMaterial> materials,
                                              std::initializer_list<TestPiece> pieces)
{
    auto d = std::make_unique<Design>();
    int16_t m = 0;
    for (const TestMaterial& t : materials) {
        MaterialRecord& r = d->DesignMaterials[m++];
        r.Name = QString::fromUtf8(t.name);
        r.StockLength = t.stockLength;
        r.UnitPrice = t.unitPrice;
        r.Width = t.width;
        r.Thickness = t.thickness;
        r.Type = QStringLiteral("2");
    }
    d->DesignMaterialCount = m;
    int32_t n = 0;
    for (const TestPiece& p : pieces) {
        PieceRecord& r = d->Pieces[++n];
        r.MaterialIndex = p.material;
        r.Length = p.length;
        r.Orientation = 1;
        r.Shown = FlagTrue;
    }
    d->PieceCount = n;
    return d;
}
