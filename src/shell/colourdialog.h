// The colour dialog "色の設定": ten pages of twenty colour numbers, each row with its
// sample label and buttons for the fill and the text colour. Changes apply to the table
// at once; Ok also writes "color.tbl".
#pragma once

#include "shell/common/appstate.h"

#include <QDialog>

class Color_Set_frm : public QDialog {
    Q_OBJECT
public:
    // Edits `table` in place.
    Color_Set_frm(const QString& userFolder, ColourTable& table, QWidget* parent = nullptr);

    // Texts of the other language and page 1; called before the dialog is shown.
    void load();
    int page() const;
    // Shows colour number n (1..200) in its row of the page.
    void ShowColorRow(int n);

private:
    void chooseColour(int row, bool fill);
    void turnPage(int step);
    void showPage();

    QString userFolder_;
    ColourTable& table_;
};

// Shows the dialog on `table` modally, as the start window's and the main window's buttons do.
void showColourDialog(ColourTable& table, QWidget* parent);
