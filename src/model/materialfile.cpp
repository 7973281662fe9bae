// Reading, creating and writing the material file.
#include "materialfile.h"

#include "design.h"

#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

MaterialRecord readMaterialLine(RecordReader& in)
{
    MaterialRecord m;
    m.Name = in.textAtMost(Capacity::MaterialName,
                           QCoreApplication::translate("materials", "Line %1: the material name is longer than %2 characters."));
    m.Type = in.textAtMost(Capacity::MaterialType,
                           QCoreApplication::translate("materials", "Line %1: the material type is longer than %2 characters."));
    // Negative numbers pass as they always have; only what no material can hold is refused.
    m.Thickness = in.numberWithin(Capacity::DesignRange);
    m.Width = in.numberWithin(Capacity::DesignRange);
    m.StockLength = in.numberWithin(Capacity::DesignRange);
    m.UnitPrice = in.numberWithin(Capacity::DesignRange);
    return m;
}

void writeMaterialLine(RecordWriter& out, const MaterialRecord& m)
{
    out.text(m.Name).text(m.Type).number(m.Thickness).number(m.Width).number(m.StockLength).number(m.UnitPrice).endLine();
}

QString materialFilePath(const QString& userFolder) { return userFolder + QStringLiteral("/Zairyo.dat"); }

std::vector<MaterialRecord> builtInDefaultMaterials()
{
    struct Row {
        const char* name;
        double width, thickness;
    };
    static constexpr Row rows[] = {{"1x4", 89, 19}, {"2x4", 89, 39}, {"1x2", 38, 19},
                                   {"2x6", 129, 39}, {"1x6", 129, 19}, {"2x2", 39, 39}};
    std::vector<MaterialRecord> list;
    for (const Row& r : rows)
        list.push_back({r.width, r.thickness, 1820, 0, QString::fromLatin1(r.name), QStringLiteral("1")});
    return list;
}

namespace {

using MaterialList = std::vector<MaterialRecord>;

Status writeMaterials(const QString& path, const MaterialRecord* begin, const MaterialRecord* end)
{
    RecordWriter out;
    for (const MaterialRecord* m = begin; m != end; ++m) {
        if (m->Name == DeletedMaterialName)
            continue;
        writeMaterialLine(out, *m);
    }
    auto bytes = out.bytes();
    if (!bytes)
        return Status::failure(bytes.error());
    return writeFileAtomically(path, bytes.value());
}

// The list from the file, or, when the file is missing, the six defaults after one
// attempt to create it. `created` tells the caller which happened.
Result<MaterialList> readOrCreate(const QString& userFolder, Status& createStatus)
{
    const QString path = materialFilePath(userFolder);
    // A chain of links that loops is there and is read, which tells why it cannot be; a
    // folder in the way is told by the write.
    if (!isMissingFile(path) && !QFileInfo(path).isDir())
        return readMaterialFile(path);
    const MaterialList defaults = builtInDefaultMaterials();
    QDir().mkpath(userFolder);
    createStatus = writeMaterials(path, defaults.data(), defaults.data() + defaults.size());
    return defaults;
}

} // namespace

Result<MaterialList> readMaterialFile(const QString& path)
{
    auto bytes = readWholeFile(path, FileLimit::Materials);
    if (!bytes)
        return Result<MaterialList>::failure(bytes.error());
    return parseMaterialFile(bytes.value(), path);
}

Result<MaterialList> parseMaterialFile(const QByteArray& bytes, const QString& path)
{
    ItemReader in(bytes);
    MaterialList list;
    while (!in.atEnd()) {
        if (static_cast<int>(list.size()) == Capacity::MaterialSlots)
            return Result<MaterialList>::failure(QCoreApplication::translate("materials", "%1 holds more than %2 materials.")
                                                     .arg(shownName(path))
                                                     .arg(Capacity::MaterialSlots));
        RecordReader record(in);
        MaterialRecord m = readMaterialLine(record);
        if (!record.ok())
            return Result<MaterialList>::failure(shownName(path) + QStringLiteral(": ") + record.error());
        list.push_back(std::move(m));
    }
    if (list.empty())
        return list;
    // The first material's type decides how the types are read; a file written with
    // type 0 is read as all type "1" (the file stays as it is).
    const std::optional<double> firstType = parseWholeNumber(list.front().Type);
    if (!firstType)
        return Result<MaterialList>::failure(QCoreApplication::translate("materials", "%1: the type %2 is not a number.")
                                                 .arg(shownName(path), quotedItem(list.front().Type)));
    if (*firstType == 0)
        for (MaterialRecord& m : list)
            m.Type = QStringLiteral("1");
    return list;
}

Status LoadMaterialFile(Design& design, const QString& userFolder)
{
    Status created;
    auto list = readOrCreate(userFolder, created);
    // A design needs materials to be drawn with; an empty file (the material editor
    // writes one when every default is deleted) is refused as a damaged one is.
    if (list && list.value().empty())
        list = Result<MaterialList>::failure(shownName(materialFilePath(userFolder)) + QStringLiteral(": ") +
                                             QCoreApplication::translate("materials", "The file holds no record."));
    // A file that is there but refused stays as it is, for the user to mend; the design
    // takes the six defaults meanwhile, so that its pieces name materials it has.
    const MaterialList l = list ? list.take() : builtInDefaultMaterials();
    std::copy(l.begin(), l.end(), design.DesignMaterials.begin());
    design.DesignMaterialCount = static_cast<int16_t>(l.size());
    if (!list)
        return Status::failure(list.error() + QStringLiteral("\r") +
                               QCoreApplication::translate("materials", "The design takes the six built-in materials; the file is left as it is."));
    return created;
}

Status ReadDefaultMaterials(DefaultMaterialList& target, const QString& userFolder)
{
    Status created;
    auto list = readOrCreate(userFolder, created);
    if (!list)
        return Status::failure(list.error());
    const MaterialList& l = list.value();
    std::copy(l.begin(), l.end(), target.DefaultMaterials.begin());
    target.DefaultMaterialLast = static_cast<int16_t>(static_cast<int>(l.size()) - 1);
    return created;
}

Status SaveMaterialFile(const DefaultMaterialList& list, const QString& userFolder)
{
    const int count = std::clamp<int>(list.DefaultMaterialLast + 1, 0, Capacity::MaterialSlots);
    QDir().mkpath(userFolder);
    return writeMaterials(materialFilePath(userFolder), list.DefaultMaterials.data(), list.DefaultMaterials.data() + count);
}
