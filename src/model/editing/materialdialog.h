// The material list editor Zairyo_form: two tabs over the design's and the default
// materials, five fields, add, change, delete and copy from one list to the other.
#pragma once

#include "legacydialog.h"

#include "model/materialeditor.h"

#include <array>

class QComboBox;
class QLineEdit;
class QListWidget;
class QTabBar;

class MaterialForm : public LegacyDialog {
    Q_OBJECT
public:
    MaterialForm(QWidget* parent, Design& design, DefaultMaterialList& defaults, UndoHistory& history,
                 const QString& userFolder);

    // The load, run before the dialog is shown: captions of the other edition, the type
    // chooser, the material file and the first entries. A file that cannot be read or
    // created is reported here.
    void load();

private:
    void buildForm();
    void setEditionTexts();
    // The other edition's tab captions are longer than the strip was drawn for: the left
    // column widens to take them whole and the dialog widens with it, the rest moving right.
    void fitTabStrip();
    void tabChanged(int index);
    // Takes what the user typed into the editor, runs `operation` and shows its outcome.
    template <typename Operation>
    void run(Operation operation);
    void tell(const MaterialOutcome& outcome);
    // Shows the editor's lists, selections and fields without raising any handler.
    void showState();
    void showFields();

    MaterialEditor editor_;
    QTabBar* tabs_ = nullptr;
    QListWidget* designList_ = nullptr;  // List1
    QListWidget* defaultList_ = nullptr; // List2
    QComboBox* type_ = nullptr;          // Combo1, hidden
    std::array<QLineEdit*, MaterialFieldCount> fields_{};
};

// The material button of the main window: shows Zairyo_form modally. The caller refills
// its own material lists afterwards.
void showMaterialEditor(QWidget* parent, Design& design, DefaultMaterialList& defaults, UndoHistory& history,
                        const QString& userFolder);
