// A modal dialog that keeps the old dialogs' keys: no button of theirs was the cancel
// button, so Escape closed nothing (QDialog would reject on it).
#pragma once

#include <QDialog>
#include <QKeyEvent>

class LegacyDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};
