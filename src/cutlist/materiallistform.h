// List_Form, the assembly material list: every piece on one line with its material's
// name, thickness and width and its length, printed as the window shows it.
#pragma once

#include "model/design.h"
#include "shell/common/appstate.h"

#include <QDialog>
#include <QStringList>

class Printers;
class QLabel;

// One row of the list: number, material name (12 characters), thickness, width and
// length in fields of 5 that widen for a longer number.
QString materialListRow(const Design& design, int piece);
QString materialListHeading();

class List_Form : public QDialog {
public:
    // `printers`: the run's printers; null leaves the print button without effect.
    List_Form(const Design& design, const AppSession& session, Printers* printers, QWidget* parent = nullptr);

    bool filled() const { return filled_; }
    // The print button: the window's picture on the current printer, then the window closes.
    void printWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    const Design& design_;
    const AppSession& session_;
    Printers* printers_;
    bool filled_ = false;
    std::vector<PieceRecord> pieces_; // the pieces as they were when the window was filled
    QWidget* rows_ = nullptr;         // the heading line and the rows, below the frame
};
