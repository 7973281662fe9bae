// The material file "Zairyo.dat" in the user folder: the default materials from which a
// new design takes its list. Six items a material: name, type, thickness, width,
// stock length, unit price.
#pragma once

#include "capacities.h"
#include "records.h"

#include "platform/result.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct Design;
class RecordReader;
class RecordWriter;

// One material as the material file and the design file store it: name, type,
// thickness, width, stock length, unit price.
MaterialRecord readMaterialLine(RecordReader& in);
void writeMaterialLine(RecordWriter& out, const MaterialRecord& m);

// The default list kept by the material editor, entries 0..DefaultMaterialLast.
struct DefaultMaterialList {
    std::array<MaterialRecord, Capacity::MaterialSlots> DefaultMaterials{};
    int16_t DefaultMaterialLast = -1;
};


QString materialFilePath(const QString& userFolder);

// The six materials a missing file is created with.
std::vector<MaterialRecord> builtInDefaultMaterials();

// Reads the file's materials. An empty file is an empty list. A type of the first
// material that reads as 0 makes every type "1". More than 202 materials, or a
// material with missing or malformed items, is a failure with the reason.
Result<std::vector<MaterialRecord>> readMaterialFile(const QString& path);
// The same from the file's bytes; `pathForMessages` names the file in a failure.
Result<std::vector<MaterialRecord>> parseMaterialFile(const QByteArray& bytes, const QString& pathForMessages);

// Fills the design's list from the file. A missing file (isMissingFile(): a chain of
// links that loops is read, and refused with its cause) is created with the six
// defaults (tried once; when it cannot be written the defaults are used in memory and
// the returned status says why). A file that is refused, or that holds no material, is
// left as it is and the design takes the six defaults; the status tells the refusal and
// says so.
Status LoadMaterialFile(Design& design, const QString& userFolder);

// The editor's read into its default list; a missing file is created as above, and an
// empty file is an empty list, to which the user can add again. On failure the list is
// unchanged.
Status ReadDefaultMaterials(DefaultMaterialList& list, const QString& userFolder);

// Writes entries 0..DefaultMaterialLast, skipping "******DEL" entries, replacing the file.
Status SaveMaterialFile(const DefaultMaterialList& list, const QString& userFolder);
