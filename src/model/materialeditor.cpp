// The material list editor's operations on the design's and the default materials.
#include "materialeditor.h"

#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The limit for adding entries. Reading is bounded by Capacity::MaterialSlots instead, the number
// of entries the lists are clamped to.
constexpr int Limit = Capacity::EditorMaterials;

// A number field holds one finite number as a whole ("12a" and "inf" do not).
std::optional<double> fieldNumber(const QString& text)
{
    const std::optional<double> v = parseWholeNumber(text);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

QStringList namesOf(const MaterialRecord* begin, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << begin[i].Name;
    return names;
}

// Closes the gap of entry `a` in a list of `count` entries.
void removeEntry(MaterialRecord* list, int count, int a)
{
    // Needs 0 <= a < count. With four entries and a = 1, entries 2 and 3 move to 1 and 2, and the
    // freed entry 3 is cleared. For the last entry nothing moves and it is just cleared. The
    // caller lowers the count itself.
    std::move(list + a + 1, list + count, list + a);
    list[count - 1] = {};
}

} // namespace

MaterialEditor::MaterialEditor(Design& design, DefaultMaterialList& defaults, UndoHistory& history, QString userFolder)
    : design_(design), defaults_(defaults), history_(history), userFolder_(std::move(userFolder))
{
}

// DefaultMaterialLast is the index of the last entry, not a count: 5 means six entries and -1
// none. An unreadable file makes the list count as empty, so no default can be shown or selected.
int MaterialEditor::defaultCount() const
{
    return defaultsReadable_ ? std::clamp(defaults_.DefaultMaterialLast + 1, 0, Capacity::MaterialSlots) : 0;
}

QStringList MaterialEditor::designNames() const
{
    // The stored count is clamped so that a negative or too large value cannot lead outside the
    // array.
    return namesOf(design_.DesignMaterials.data(), std::clamp<int>(design_.DesignMaterialCount, 0, Capacity::MaterialSlots));
}

QStringList MaterialEditor::defaultNames() const { return namesOf(defaults_.DefaultMaterials.data(), defaultCount()); }

MaterialOutcome MaterialEditor::load()
{
    typeChoice_ = 0;
    MaterialOutcome outcome;
    const Status read = ReadDefaultMaterials(defaults_, userFolder_);
    // A file that could not be created leaves the six defaults in memory; anything there
    // that cannot be read locks the default list, a FIFO, a link to a device or a chain of
    // links that loops included, so a save never puts a file in its place.
    const QString path = materialFilePath(userFolder_);
    defaultsReadable_ = read.ok() || isMissingFile(path) || QFileInfo(path).isDir();
    // When the list is still usable, the failure is reported as one of saving, because what did
    // not work was creating the file.
    if (!read.ok())
        outcome = {defaultsReadable_ ? MaterialNotice::SaveFailed : MaterialNotice::DefaultsUnreadable, read.error()};
    // The default entry is selected first, so that the design's first material, selected further
    // down, is what ends up in the shared fields. A design without materials keeps the default's
    // values there.
    selectDefault(0);
    if (design_.DesignMaterialCount <= 0)
        return outcome;
    selectDesign(0);
    if (defaultCount() > 0) {
        // The type choice comes from the first default material: "2" gives position 1. Text that
        // is no number, or one outside 1 to 3, leaves position 0.
        const std::optional<double> type = parseWholeNumber(defaults_.DefaultMaterials[0].Type);
        if (type && *type >= 1 && *type <= 3)
            typeChoice_ = static_cast<int>(*type) - 1;
    }
    return outcome;
}

void MaterialEditor::showFields(const MaterialRecord& m)
{
    fields_[FieldName] = m.Name;
    fields_[FieldStockLength] = formatFileNumber(m.StockLength);
    fields_[FieldThickness] = formatFileNumber(m.Thickness);
    fields_[FieldWidth] = formatFileNumber(m.Width);
    fields_[FieldUnitPrice] = formatFileNumber(m.UnitPrice);
}

// A row outside the list, such as the -1 of a list without a current row, changes neither the
// selection nor the fields. remove relies on this when it asks for the row before the first.
void MaterialEditor::selectDesign(int row)
{
    if (row < 0 || row >= designNames().size())
        return;
    designSelection_ = row;
    showFields(design_.DesignMaterials[row]);
}

void MaterialEditor::selectDefault(int row)
{
    if (row < 0 || row >= defaultCount())
        return;
    defaultSelection_ = row;
    showFields(defaults_.DefaultMaterials[row]);
}

// Reports the first problem found, in the order of the checks. It also prepares the fields for
// fromFields, which must not run unless the result was None.
MaterialNotice MaterialEditor::checkFields()
{
    if (fields_[FieldName].isEmpty())
        return MaterialNotice::NameMissing;
    if (fields_[FieldName].contains(QLatin1Char('"')))
        return MaterialNotice::NameHasQuote;
    const std::pair<MaterialField, MaterialNotice> sizes[] = {{FieldStockLength, MaterialNotice::StockLengthMissing},
                                                              {FieldThickness, MaterialNotice::ThicknessMissing},
                                                              {FieldWidth, MaterialNotice::WidthMissing}};
    for (const auto& [f, notice] : sizes) {
        const std::optional<double> v = fieldNumber(fields_[f]);
        // A size of 0 counts as missing, so "0" gets the same notice as an empty field.
        if (!v || *v == 0)
            return notice;
    }
    // An empty price is allowed and means 0. The "0" is written into the field itself, so
    // fromFields can read it and the form shows it afterwards.
    if (fields_[FieldUnitPrice].isEmpty())
        fields_[FieldUnitPrice] = QStringLiteral("0");
    if (!fieldNumber(fields_[FieldUnitPrice]))
        return MaterialNotice::UnitPriceNotNumber;
    // All four values are known to be numbers by now, so the optionals can be read without another
    // test.
    for (MaterialField f : {FieldStockLength, FieldThickness, FieldWidth, FieldUnitPrice})
        if (!inDesignRange(*fieldNumber(fields_[f])))
            return MaterialNotice::OutOfRange;
    return MaterialNotice::None;
}

// Requires a checkFields that returned None: the optionals are read unchecked, and one without a
// value would be undefined behaviour.
MaterialRecord MaterialEditor::fromFields() const
{
    MaterialRecord m;
    m.Name = fields_[FieldName];
    m.StockLength = *fieldNumber(fields_[FieldStockLength]);
    m.Thickness = *fieldNumber(fields_[FieldThickness]);
    m.Width = *fieldNumber(fields_[FieldWidth]);
    m.UnitPrice = *fieldNumber(fields_[FieldUnitPrice]);
    // The type is not among the typed fields. It is the position set by load plus 1, so position 0
    // is stored as "1".
    m.Type = QString::number(typeChoice_ + 1);
    return m;
}

// Writes the default list; when that fails the list goes back to `before`, so the
// list shown and the file stay in step.
MaterialOutcome MaterialEditor::saveDefaults(const DefaultMaterialList& before)
{
    const Status saved = SaveMaterialFile(defaults_, userFolder_);
    if (saved.ok())
        return {};
    defaults_ = before;
    // The restored list may be shorter than the one the selection was made in, so the selection is
    // held to its last entry, or to -1 when it is empty.
    defaultSelection_ = std::min(defaultSelection_, defaultCount() - 1);
    return {MaterialNotice::SaveFailed, saved.error()};
}

MaterialOutcome MaterialEditor::appendDesign(const MaterialRecord& m)
{
    const int count = design_.DesignMaterialCount;
    if (count >= Limit)
        return {MaterialNotice::LimitReached, {}};
    // Entries count from 0, so the count is also the next free position: with three materials the
    // new one goes to index 3 and the count becomes 4.
    design_.DesignMaterials[count] = m;
    design_.DesignMaterialCount = static_cast<int16_t>(count + 1);
    return {};
}

MaterialOutcome MaterialEditor::appendDefault(const MaterialRecord& m)
{
    // This test has to come first. An unreadable list counts as empty, so the limit test would let
    // it through and the save would replace the file.
    if (!defaultsReadable_)
        return {MaterialNotice::DefaultsUnreadable, {}};
    if (defaultCount() >= Limit)
        return {MaterialNotice::LimitReached, {}};
    const DefaultMaterialList before = defaults_;
    const int added = defaultCount();
    defaults_.DefaultMaterials[added] = m;
    // This field takes the index of the new entry, not the new count.
    defaults_.DefaultMaterialLast = static_cast<int16_t>(added);
    return saveDefaults(before);
}

// Adds to the list of the open tab. Selecting the new entry refills the fields from the stored
// record. After a refusal the fields keep the typed text.
MaterialOutcome MaterialEditor::add()
{
    if (const MaterialNotice n = checkFields(); n != MaterialNotice::None)
        return {n, {}};
    if (tab_ == MaterialTab::Design) {
        MaterialOutcome added = appendDesign(fromFields());
        if (added.notice == MaterialNotice::None)
            selectDesign(design_.DesignMaterialCount - 1);
        return added;
    }
    MaterialOutcome added = appendDefault(fromFields());
    if (added.notice == MaterialNotice::None)
        selectDefault(defaultCount() - 1);
    return added;
}

MaterialOutcome MaterialEditor::change()
{
    if (const MaterialNotice n = checkFields(); n != MaterialNotice::None)
        return {n, {}};
    if (tab_ == MaterialTab::Design) {
        if (designSelection_ < 0)
            return {};
        // Pieces refer to a material by its position, so the ones using this entry take on the new
        // values too.
        design_.DesignMaterials[designSelection_] = fromFields();
        // The selection moves to the last entry, as it always has.
        selectDesign(designNames().size() - 1);
        return {};
    }
    if (defaultSelection_ < 0)
        return {};
    if (!defaultsReadable_)
        return {MaterialNotice::DefaultsUnreadable, {}};
    const DefaultMaterialList before = defaults_;
    defaults_.DefaultMaterials[defaultSelection_] = fromFields();
    MaterialOutcome saved = saveDefaults(before);
    selectDefault(defaultCount() - 1);
    return saved;
}

// An empty `confirmed` counts as a no. The question comes after the checks that could refuse the
// removal, and before anything is changed.
MaterialOutcome MaterialEditor::remove(const std::function<bool()>& confirmed)
{
    if (tab_ == MaterialTab::Design) {
        const int a = designSelection_;
        if (a < 0)
            return {};
        // Pieces count from 1, while MaterialIndex counts from 0 like the material list.
        for (int j = 1; j <= design_.PieceCount; ++j)
            if (design_.Pieces[j].MaterialIndex == a)
                return {MaterialNotice::InUse, {}};
        if (!confirmed || !confirmed())
            return {};
        const int count = std::clamp<int>(design_.DesignMaterialCount, 0, Capacity::MaterialSlots);
        removeEntry(design_.DesignMaterials.data(), count, a);
        design_.DesignMaterialCount = static_cast<int16_t>(count - 1);
        // Keeps the pieces on their materials after the gap has closed. With a = 2, a piece on
        // material 3 moves to 2 and one on 1 stays. None can be on 2 itself, as the check above
        // has refused that.
        for (int j = 1; j <= design_.PieceCount; ++j)
            if (design_.Pieces[j].MaterialIndex > a)
                --design_.Pieces[j].MaterialIndex;
        // Stored undo levels name materials by position; after the renumbering they
        // would give pieces the wrong material.
        StartUndoHistory(design_, history_);
        // Cleared first because selectDesign ignores -1: after removing entry 0 nothing is
        // selected, while removing entry 2 selects entry 1.
        designSelection_ = -1;
        selectDesign(a - 1);
        return {};
    }
    const int a = defaultSelection_;
    if (a < 0)
        return {};
    if (!defaultsReadable_)
        return {MaterialNotice::DefaultsUnreadable, {}};
    if (!confirmed || !confirmed())
        return {};
    const DefaultMaterialList before = defaults_;
    // The count must still include the entry being removed, so DefaultMaterialLast is lowered
    // afterwards. No piece needs checking or renumbering, since MaterialIndex refers to the
    // design's list.
    removeEntry(defaults_.DefaultMaterials.data(), defaultCount(), a);
    --defaults_.DefaultMaterialLast;
    defaultSelection_ = -1;
    MaterialOutcome saved = saveDefaults(before);
    // Only a successful save moves the selection up. Otherwise saveDefaults has put the entry
    // back, and it is selected again.
    if (saved.notice == MaterialNotice::None)
        selectDefault(a - 1);
    else
        defaultSelection_ = a;
    return saved;
}

// Copies the stored record, not the text in the fields, so unsaved typing is not included. Names
// are not compared: copying twice gives two entries. The selection in the default list stays where
// it was.
MaterialOutcome MaterialEditor::copyToDefaults()
{
    if (designSelection_ < 0)
        return {};
    return appendDefault(design_.DesignMaterials[designSelection_]);
}

// The counterpart for the design's list. It changes the design in memory and writes no file.
MaterialOutcome MaterialEditor::copyToDesign()
{
    if (defaultSelection_ < 0)
        return {};
    return appendDesign(defaults_.DefaultMaterials[defaultSelection_]);
}
