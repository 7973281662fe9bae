// The edit commands on the design without any window: add, copy, delete, turn, select
// all, length and material changes, the length check against the stock length and the
// lines of the piece list. The main window takes the undo snapshot before each of them
// and redraws after; these functions only change the pieces and materials.
#pragma once

#include "design.h"

#include <QString>
#include <cstdint>

// Ita_length_check: a length in whole mm, capped at the material's stock length.
struct LengthCheck {
    int32_t length = 0;   // rounded, halves to even; saturates at the 32-bit range
    bool tooLong = false; // the caller tells the user that the length was corrected
};
LengthCheck Ita_length_check(float length, const MaterialRecord& material);

// A 32-bit length as the boxes show it: the shortest text that reads back as the same
// float ("455.5", "0.1"); whole numbers below 1e9 in plain digits ("10000000").
QString floatText(float value);

// Piece-list lines: "n{ name } L= len" as the add and the list's own refill write them,
// "n{ name } L=len" as copy and delete write them.
enum class ListLengthStyle { Spaced, Tight };
QString pieceListLine(const Design& design, int piece, ListLengthStyle style);

// Why an add or a copy cannot go ahead; the window turns it into a message.
enum class EditRefusal { None, PieceTableFull, NoMaterials, NoCurrentPiece };

EditRefusal checkAddPiece(const Design& design);
// Appends a piece of `materialIndex` and `length` 50 mm left of and above the last
// piece (the template entry 0 for the first one), makes it current and selected and
// clears Selected of the previous current piece. The caller checked checkAddPiece.
// Returns the new piece's number.
int addPiece(Design& design, int16_t materialIndex, float length);

EditRefusal checkCopyPiece(const Design& design);
// A duplicate of the current piece on the same place; the copy becomes current and
// selected, the source unselected. The caller checked checkCopyPiece.
int copyPiece(Design& design);

// Drops every selected piece, keeping the others in their order; the last kept piece
// becomes current and selected (none when nothing is left). Returns the kept count.
int deleteSelectedPieces(Design& design);

// Turns the current piece to the next orientation (6 is followed by 1). Returns false
// and changes nothing without a current piece.
bool cycleOrientation(Design& design);

void selectAllPieces(Design& design);

// Every selected piece takes `length`.
void setSelectedLengths(Design& design, float length);
// Every selected piece whose length + step stays above 0 takes it; the others keep theirs.
void stepSelectedLengths(Design& design, float step);
// Every piece that is selected or current and has another material takes `index`.
void giveMaterialToSelection(Design& design, int16_t index);

enum class MaterialSize { Width, Thickness };
// Sets the width or thickness of the current piece's material (and so of every piece of
// that material). Returns false without a current piece or with an invalid material.
bool setCurrentMaterialSize(Design& design, MaterialSize field, double value);

// The dimension drawing's entry zoom from the lowest point of the design (largest Y):
// twice the remainder of round((16000 - ymax) / 1000) by 30, kept within the zoom bar's
// range 2..40.
int dimensionEntryZoom(double ymax);
