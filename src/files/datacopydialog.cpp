// The data copy dialog's controls and handlers; the copying itself is in datacopy.cpp.
#include "datacopydialog.h"

#include "datacopy.h"
#include "formtable.h"
#include "platform/folderpicker.h"
#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/appstate.h"
#include "shell/common/controltable.h"
#include "shell/common/screenreader.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// Lets the user choose a source and a destination folder, lists the designs in both and copies the
// selected ones. The constructor makes and connects the controls, and load() must follow to set
// the texts and starting folders. Each folder box drives a FileListing that fills the list below
// it, and the folder pickers only write into the box, so a picked folder takes the same path as a
// typed one. startCopy hands the selected names to copyDesigns, reports the result and lists the
// destination again.
const ControlRecord Controls[] = {
    {"Label1", ControlKind::Label, nullptr, 195, 180, 1635, 240, "元データの場所"},
    {"Command1", ControlKind::Button, nullptr, 4140, 420, 300, 270, ".."},
    {"Command3", ControlKind::Button, nullptr, 4680, 1380, 1275, 375, "すべて選択"},
    {"OKButton", ControlKind::Button, nullptr, 4680, 1920, 1275, 375, "コピー開始 ->"},
    {"CancelButton", ControlKind::Button, nullptr, 4680, 2460, 1275, 375, "閉じる"},
    {"Label2", ControlKind::Label, nullptr, 6135, 180, 2070, 210, "コピー先 "},
    {"Command2", ControlKind::Button, nullptr, 10200, 420, 300, 270, ".."},
    {"Check1", ControlKind::CheckBox, nullptr, 180, 4200, 7170, 180,
     "保管先に同じ名前のファイルがある場合、日付が新しい場合のみ上書きする。"},
};
// Text numbers for the controls whose captions are words; the two ".." buttons need none.
const EditionText Texts[] = {
    {"Label1", 107}, {"Label2", 108}, {"Command3", 109}, {"OKButton", 110}, {"CancelButton", 111}, {"Check1", 112},
};
// The dialog's size in twips, like the positions in the table above; the constructor converts it
// to pixels.
constexpr int DialogWidth = 10665;
constexpr int DialogHeight = 4530;
} // namespace

DataCopyDialog::DataCopyDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Fileconv_Dialog"));
    useFormFont(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(DialogWidth), twipsToPixels(DialogHeight));
    // Must come before the lookups by name below, which find the check box and the buttons made
    // here.
    buildControls(this, Controls);
    sourceBox_ = placeControl(new QLineEdit(this), "Text1", 180, 420, 3960, 270);
    sourceList_ = placeControl(new QListWidget(this), "File1", 180, 720, 4275, 3330);
    destinationBox_ = placeControl(new QLineEdit(this), "Text2", 6135, 420, 4050, 270);
    destinationList_ = placeControl(new QListWidget(this), "File2", 6120, 720, 4350, 3330);
    newerOnly_ = control<QCheckBox>(this, QStringLiteral("Check1"));
    sourceList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The destination list only shows what is there; the names to copy are picked in the source
    // list.
    destinationList_->setSelectionMode(QAbstractItemView::NoSelection);
    destinationBox_->setStyleSheet(QStringLiteral("QLineEdit { background: #C0C0C0; }"));

    auto button = [this](const char* name) { return control<QPushButton>(this, QString::fromUtf8(name)); };
    // textChanged is raised by setText as well as by typing, so load() and the folder pickers
    // reach these handlers without calling them.
    connect(sourceBox_, &QLineEdit::textChanged, this, &DataCopyDialog::sourceChanged);
    connect(destinationBox_, &QLineEdit::textChanged, this, &DataCopyDialog::destinationChanged);
    connect(button("Command1"), &QPushButton::clicked, this,
            [this] {
        pickFolder(sourceBox_, uiText(123, QStringLiteral("元データがあるフォルダを選択してください。")),
                   DirSelect::DontGoBelowDomain);
    });
    connect(button("Command2"), &QPushButton::clicked, this,
            [this] {
        // The source picker does without the new folder button, since a folder just made would
        // hold nothing to copy.
        pickFolder(destinationBox_, uiText(124, QStringLiteral("移動先のフォルダを選択してください。")),
                   DirSelect::DontGoBelowDomain | DirSelect::NewFolderButton);
    });
    connect(button("Command3"), &QPushButton::clicked, this, &DataCopyDialog::selectAll);
    connect(button("OKButton"), &QPushButton::clicked, this, &DataCopyDialog::startCopy);
    connect(button("CancelButton"), &QPushButton::clicked, this, &QDialog::reject);
}

void DataCopyDialog::load()
{
    setTitleAsWritten(this, uiText(113, QStringLiteral("データのコピー")));
    applyEditionTexts(this, Texts);
    // Ties the boxes, lists and ".." buttons, which have no wording of their own, to the label of
    // their side.
    static const LabelFor labels[] = {{"Text1", "Label1"}, {"File1", "Label1"}, {"Command1", "Label1"},
                                      {"Text2", "Label2"}, {"File2", "Label2"}, {"Command2", "Label2"}};
    settleTexts(this, labels);
    newerOnly_->setChecked(true);
    sourceBox_->setText(AppFolder() + QStringLiteral("/data"));
    // setText raises no change for an unchanged text; the list is filled either way.
    sourceChanged(sourceBox_->text());
    destinationBox_->setText(UserFolder() + QStringLiteral("/data"));
    destinationChanged(destinationBox_->text());
}

void DataCopyDialog::fillList(QListWidget* list, const FileListing& listing)
{
    // Clearing drops the selection too, so designs selected before a change of folder are not
    // carried over to the new list.
    list->clear();
    list->addItems(listing.names());
}

void DataCopyDialog::sourceChanged(const QString& folder)
{
    if (source_.setPath(folder)) {
        fillList(sourceList_, source_);
        return;
    }
    // A text that is no folder puts the user's folder back, which is listed in turn;
    // the blocker keeps this from running again when that folder cannot be listed either.
    const QString fallback = UserFolder();
    {
        const QSignalBlocker block(sourceBox_);
        sourceBox_->setText(fallback);
    }
    // When the user folder cannot be listed either, a new listing with the same pattern replaces
    // the old one, so names from an earlier folder do not stay on show.
    if (!source_.setPath(fallback))
        source_ = FileListing(source_.pattern());
    fillList(sourceList_, source_);
}

// Unlike the source box, this one keeps a text that names no folder. The box and destination_ can
// therefore differ, which is why startCopy passes on the box's text.
void DataCopyDialog::destinationChanged(const QString& folder)
{
    // A text that is no folder shows an empty list until it names one.
    if (!destination_.setPath(folder))
        destination_ = FileListing(destination_.pattern());
    fillList(destinationList_, destination_);
}

void DataCopyDialog::pickFolder(QLineEdit* box, const QString& description, int16_t flags)
{
    DirSelect picker;
    picker.setDescription(description);
    picker.setFlags(flags);
    // A cancelled picker leaves the box, and so the list, as it was.
    if (picker.ShowDialog())
        box->setText(picker.SelectedPath());
}

void DataCopyDialog::selectAll() { sourceList_->selectAll(); }

void DataCopyDialog::startCopy()
{
    // A destination that does not exist is never the same folder, so it passes this test;
    // copyDesigns then reports each selected name as a failure.
    if (isSameFolder(source_.path(), destinationBox_->text())) {
        prompts().message(sameFolderMessage());
        return;
    }
    QStringList names;
    // Walking the rows gives the names in list order. With nothing selected the run still goes
    // ahead on an empty list, and copyRunMessage answers that there was nothing to copy.
    for (int row = 0; row < sourceList_->count(); ++row)
        if (sourceList_->item(row)->isSelected())
            names << sourceList_->item(row)->text();
    const CopyRunResult result = copyDesigns(source_.path(), destinationBox_->text(), names, newerOnly_->isChecked());
    prompts().message(copyRunMessage(result));
    // Reads the folder again so that designs just copied appear, although the box's text has not
    // changed.
    destination_.refresh();
    fillList(destinationList_, destination_);
}

void runDataCopyDialog(QWidget* owner)
{
    // Starting a copy does not close the dialog, so several runs can follow one another before
    // exec() returns.
    DataCopyDialog dialog(owner);
    dialog.load();
    dialog.exec();
}
