// The data copy dialog "Fileconv_Dialog": copies designs and their snapshots from an old
// data folder (by default "data" beside the program) into the user's data folder.
#pragma once

#include "filelisting.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;

class DataCopyDialog : public QDialog {
    Q_OBJECT
public:
    explicit DataCopyDialog(QWidget* owner = nullptr);

    // Prepares the dialog for a showing: the source and destination folders and lists.
    void load();

private:
    void sourceChanged(const QString& folder);
    void destinationChanged(const QString& folder);
    void pickFolder(QLineEdit* box, const QString& description, int16_t flags);
    void selectAll();
    void startCopy();
    static void fillList(QListWidget* list, const FileListing& listing);

    QLineEdit* sourceBox_;
    QLineEdit* destinationBox_;
    QListWidget* sourceList_;
    QListWidget* destinationList_;
    QCheckBox* newerOnly_;
    FileListing source_{QStringLiteral("*.dtf;*.dtz")};
    FileListing destination_{QStringLiteral("*.dtf;*.dtz")};
};

// Shows the dialog modally over `owner` and returns when it has closed.
void runDataCopyDialog(QWidget* owner = nullptr);
