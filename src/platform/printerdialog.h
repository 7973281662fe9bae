// Dialog1, the printer choice every printout shows before it draws: the printer by name,
// its page setup, and the answer in PrinterDialogResult (0 print, -1 cancelled).
#pragma once

#include "platform/printers.h"

#include <QDialog>

class QComboBox;

class Dialog1 : public QDialog {
    Q_OBJECT
public:
    Dialog1(Printers& printers, QWidget* parent = nullptr);
    ~Dialog1() override;

    // "印刷開始": the printer named in the box becomes current, the answer is 0.
    void startPrinting();
    // "キャンセル", and closing the window any other way: the answer is -1.
    void reject() override;

protected:
    // Enter and Escape trigger nothing: the window has no default or cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    // A name picked from the list (and the start of printing): every printer of that
    // exact name is made current in turn; no match changes nothing.
    void pickPrinter();
    void showProperties();

    Printers& printers_;
    QComboBox* combo_ = nullptr;
};
