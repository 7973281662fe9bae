// The repeated-copy dialog Copy_form and the group-move dialog Move_form: six distance
// fields around a picture of the three axes, each with the calculator beside it.
#pragma once

#include "legacydialog.h"

#include "model/groupedit.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// What both dialogs share: the fields Text1(0..5) with their captions Label2(0..5) and
// calculator buttons calc_btn(0..5), the prompt Label1, the start button Command2 and
// Command3, which closes without a change.
class GroupDistanceForm : public LegacyDialog {
    Q_OBJECT
public:
    // The six fields as typed.
    std::array<QString, DistanceFieldCount> fieldTexts() const;

    struct Texts {
        const char* caption;      // window caption (Japanese)
        int captionNumber;        // the same in the other edition
        const char* prompt;       // Label1
        int promptNumber;
        const char* startCaption; // Command2
        const char* calcTitle;    // the calculator's title and prompt
        int calcTitleNumber;
        const char* calcPrompt;
        int calcPromptNumber;
        int cancelNumber;         // Command3 in the other edition; 0 keeps "Cancel"
    };

protected:
    GroupDistanceForm(QWidget* parent, const Texts& texts, double clientHeight);
    // Shows the message of a refused edit; the dialog stays open.
    void tellRefusal(GroupEditOutcome outcome);

private:
    void askCalculator(int field);

    Texts texts_;
    std::array<QLineEdit*, DistanceFieldCount> fields_{};
};

class CopyForm : public GroupDistanceForm {
    Q_OBJECT
public:
    CopyForm(QWidget* parent, Design& design, UndoHistory& history);
    // The selection's box of the last copy; empty when nothing was selected.
    const SelectionBox& selectionBox() const { return box_; }

private:
    void start();

    Design& design_;
    UndoHistory& history_;
    QComboBox* repeat_ = nullptr;
    QCheckBox* mirror_ = nullptr;
    SelectionBox box_;
};

class MoveForm : public GroupDistanceForm {
    Q_OBJECT
public:
    MoveForm(QWidget* parent, Design& design, UndoHistory& history);

private:
    void start();

    Design& design_;
    UndoHistory& history_;
};

// The edit toolbar's repeated copy (after its undo snapshot and with the 3D engine shut
// down): shows Copy_form modally. True when the copy ran. `keepSelectionBox` receives
// the selection's box, which the views keep as the design's bounds until they measure
// again; it is not called when nothing was selected.
bool showCopyForm(QWidget* parent, Design& design, UndoHistory& history,
                  const std::function<void(const SelectionBox&)>& keepSelectionBox = {});
// The group move likewise: shows Move_form modally; true when the move ran.
bool showMoveForm(QWidget* parent, Design& design, UndoHistory& history);
