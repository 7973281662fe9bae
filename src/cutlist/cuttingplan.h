// The cutting plan: the pieces of each material laid end to end on stock lengths, the
// bars counted and costed. One pure function serves the cutting-list window and its
// printout; only writeGroupNumbers touches the design.
#pragma once

#include "model/design.h"

#include <cstdint>
#include <vector>

// A run of consecutive pieces of one material in the piece array, numbered from 1.
struct MaterialGroup {
    int16_t material = 0;    // MaterialIndex of the run
    int32_t firstPiece = 0;  // piece numbers firstPiece .. firstPiece + pieceCount - 1
    int32_t pieceCount = 0;
    int64_t stockLength = 0; // StockLength in whole mm, halves to even; 0 when unusable
    int32_t barsUsed = 0;
    double unitPrice = 0;
    double cost = 0;         // barsUsed * unitPrice
};

// One stock length and the pieces cut from it, in the order they were laid.
struct StockBar {
    int32_t number = 0;        // 1.. over all groups
    int32_t group = 0;         // 1..
    bool firstOfGroup = false; // the group's name and size are shown beside this bar
    std::vector<int32_t> pieces;
};

// A piece that no bar of its material can take: longer than the stock length, or a
// stock length of 0 or less. It is left out of the bars and of the cost.
struct UnfittedPiece {
    int32_t piece = 0;
    int32_t row = 0; // parts-list row, as the piece labels show it
    int16_t material = 0;
    float length = 0;
    bool noStockLength = false; // the material has none, rather than a shorter one
};

struct CuttingPlan {
    std::vector<int32_t> rows;   // parts-list row of piece n at index n (index 0 unused)
    std::vector<int32_t> groupOf; // group of piece n at index n (index 0 unused)
    std::vector<MaterialGroup> groups; // group g at index g - 1
    std::vector<StockBar> bars;        // bar k at index k - 1
    std::vector<UnfittedPiece> unfitted;
    double largestStock = 2000; // the scale's reference length: the longest StockLength in use
    double total = 0;
};

// The material a piece refers to; an index outside the table reads as an empty material.
const MaterialRecord& pieceMaterial(const Design& design, const PieceRecord& piece);

// Lays pieces 1..PieceCount in array order: each group starts on a new bar, each bar
// takes every piece of its group that still fits, scanning from the first; nothing is
// allowed for the saw cut. With the parts-list order (longest first) this is
// first-fit-decreasing.
CuttingPlan makeCuttingPlan(const Design& design);

// PartsRow of every piece := its group number, as the cutting list leaves the design.
void writeGroupNumbers(Design& design, const CuttingPlan& plan);
