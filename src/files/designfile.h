// The design file (".dtf"): the writer of the current layout "V10G" and the reader of
// the four layouts in use (untagged, "V105", "V108", "V10G"). The reader parses the
// whole file into a LoadedDesign and checks it before anything of the open design changes.
#pragma once

#include "model/capacities.h"
#include "model/records.h"

#include "platform/filecause.h"
#include "platform/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct Design;

// Files of this tag and later (in character-code order) come from a newer release.
inline const QString NewestReadableTagLimit = QStringLiteral("V200");
inline const QString CurrentDesignTag = QStringLiteral("V10G");

enum class DesignLayout { Untagged, V105, V108, V10G };

// Everything a design file holds, read and checked but not yet put into the design.
struct LoadedDesign {
    DesignLayout layout = DesignLayout::V10G;
    std::vector<MaterialRecord> materials;  // empty for untagged and "V105" files
    std::vector<DimensionLine> dimensions;  // renumbered 1, 2, 3 ... in file order
    std::vector<PieceRecord> pieces;        // Deleted 0, Selected false
    // The lines, in file order, of the materials and notes whose texts held bytes that
    // are not CP932: each such byte is read as U+FFFD, which a save writes as "?".
    std::vector<int> undecodedLines;
};

// The bytes of the design file for the design and its dimension lines. Fails only when
// a text holds a double quote, which the format cannot store (the message names it).
Result<QByteArray> designFileBytes(const Design& design, const DimensionTable& dimensions);
// Writes the design file atomically: on failure the previous file stays whole, and the
// status tells why.
WriteStatus writeDesignFile(const QString& path, const Design& design, const DimensionTable& dimensions);
// The characters of the design's texts (material names and types, notes) that the
// design file cannot hold, each once: the file holds "?" for each of them.
QStringList charactersTheDesignFileCannotHold(const Design& design, const DimensionTable& dimensions);
// The message that a save writes "?" for `characters`, with the question whether to save
// all the same.
QString unheldCharactersQuestion(const QStringList& characters);
// The message that the design file at `path` held bytes that are not CP932 on `lines`.
QString undecodedLinesText(const QString& path, const std::vector<int>& lines);

// The file's first item (its version tag, or the first number of an untagged file).
Result<QString> readFirstItem(const QString& path);
// True when the first item sorts at or after "V200": a file of a newer release.
bool isNewerFormatTag(const QString& firstItem);

// Parses a whole design file. Refuses, with a message that names the file, a tag it
// does not know, a list longer than its table, a material index outside 0..201, a file
// that ends inside a record and anything after the last piece that is not a piece.
Result<LoadedDesign> parseDesignFile(const QByteArray& bytes, const QString& pathForMessages);
Result<LoadedDesign> readDesignFile(const QString& path);

// Replaces the design's pieces and, when the file held any, its materials (the count
// is 0 otherwise, and the caller takes the default materials), and the dimension lines.
// CurrentPiece becomes 1 with piece 1 selected, or 0 for a file without pieces.
void applyLoadedDesign(const LoadedDesign& loaded, Design& design, DimensionTable& dimensions);
