// The material list editor's logic: the design's materials and the default materials
// of the material file, each edited through five fields (add, change, delete) and
// copied from one list to the other. The window only mirrors this state.
#pragma once

#include "design.h"
#include "materialfile.h"
#include "undo.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

enum class MaterialTab { Design, Defaults };

// The fields in the order of their boxes: name, stock length, thickness, width, price.
enum MaterialField { FieldName = 0, FieldStockLength, FieldThickness, FieldWidth, FieldUnitPrice, MaterialFieldCount };

// What an operation has to tell the user; the window turns it into a message.
enum class MaterialNotice {
    None,
    NameMissing,
    NameHasQuote,       // the files cannot store a double quote in a text
    StockLengthMissing, // empty, 0 or not a number as a whole
    ThicknessMissing,
    WidthMissing,
    UnitPriceNotNumber,
    OutOfRange,         // a number lies outside the range a design can hold
    LimitReached,       // the list already holds 200 materials
    InUse,              // a piece uses the design material
    DefaultsUnreadable, // the material file could not be read; `detail` says why
    SaveFailed,         // the material file could not be written; `detail` says why
};

struct MaterialOutcome {
    MaterialNotice notice = MaterialNotice::None;
    QString detail;
};

class MaterialEditor {
public:
    MaterialEditor(Design& design, DefaultMaterialList& defaults, UndoHistory& history, QString userFolder);

    // Reads the material file into the default list, selects the first entry of each
    // list and takes the type chooser from the first default material. When the file
    // exists but cannot be read, the default list stays empty and refuses every change,
    // so an unreadable file is never replaced by a shorter list.
    MaterialOutcome load();

    MaterialTab tab() const { return tab_; }
    void setTab(MaterialTab tab) { tab_ = tab; }

    QStringList designNames() const;
    QStringList defaultNames() const;
    int designSelection() const { return designSelection_; }
    int defaultSelection() const { return defaultSelection_; }
    // A click on an entry: it becomes the list's selection and its values fill the
    // fields. A row outside the list does nothing.
    void selectDesign(int row);
    void selectDefault(int row);

    const QString& field(MaterialField f) const { return fields_[f]; }
    void setField(MaterialField f, const QString& text) { fields_[f] = text; }
    // The hidden type chooser's position 0..2; materials stored here get type position + 1.
    int typeChoice() const { return typeChoice_; }

    // The operations act on the list of the chosen tab.
    MaterialOutcome add();
    MaterialOutcome change();
    // `confirmed` asks the user; it is not asked when nothing is selected or the design
    // material is in use.
    MaterialOutcome remove(const std::function<bool()>& confirmed);
    MaterialOutcome copyToDefaults(); // the selected design material
    MaterialOutcome copyToDesign();   // the selected default material

private:
    // The check of the fields; on success the empty price has become "0".
    MaterialNotice checkFields();
    MaterialRecord fromFields() const;
    void showFields(const MaterialRecord& m);
    MaterialOutcome saveDefaults(const DefaultMaterialList& before);
    // Append a material to a list, within the limit; the default list is saved.
    MaterialOutcome appendDesign(const MaterialRecord& m);
    MaterialOutcome appendDefault(const MaterialRecord& m);
    int defaultCount() const;

    Design& design_;
    DefaultMaterialList& defaults_;
    UndoHistory& history_;
    QString userFolder_;
    MaterialTab tab_ = MaterialTab::Design;
    std::array<QString, MaterialFieldCount> fields_;
    int designSelection_ = -1;
    int defaultSelection_ = -1;
    int typeChoice_ = 0;
    bool defaultsReadable_ = false;
};
