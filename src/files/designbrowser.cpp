// The design browser's window: controls from its table, and the handlers that turn the
// user's clicks into listing, filtering, opening and deleting.
#include "designbrowser.h"

#include "formtable.h"
#include "platform/atomicfile.h"
#include "platform/folderpicker.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/appstate.h"
#include "shell/common/controltable.h"
#include "shell/common/systemopen.h"
#include "shell/common/screenreader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace {
const ControlRecord Controls[] = {
    {"Command7(2)", ControlKind::Button, nullptr, 45, 60, 2490, 390, "前回使用したフォルダを開く"},
    {"Command7(1)", ControlKind::Button, nullptr, 2595, 60, 2520, 390, "マイ ドキュメントフォルダを開く"},
    {"Command4", ControlKind::Button, nullptr, 7305, 90, 1650, 315, "エクスプローラ起動"},
    {"Command8", ControlKind::Button, nullptr, 8760, 510, 1575, 300, "フォルダ変更"},
    {"Label3", ControlKind::Label, nullptr, 90, 900, 1410, 240, "絞込み頭文字"},
    {"Command9", ControlKind::Button, nullptr, 1455, 840, 285, 270, "?"},
    {"Combo1", ControlKind::Combo, nullptr, 1740, 825, 1500, 300, ""},
    {"Command6", ControlKind::Button, nullptr, 3225, 840, 675, 285, "適用"},
    // Label1 lies under the list and the thumbnails and shows only when both are hidden.
    {"Label1", ControlKind::Label, nullptr, 75, 1125, 10230, 6570, "　※このフォルダーにデータはありません"},
    {"Command3", ControlKind::Button, nullptr, 4575, 8055, 1290, 390, "削除"},
    {"Command1", ControlKind::Button, nullptr, 6225, 8070, 2745, 390, "ファイルを開く"},
    {"Command2", ControlKind::Button, nullptr, 9060, 8070, 1200, 390, "閉じる"},
    {"Check1", ControlKind::CheckBox, nullptr, 120, 8160, 4365, 240, "次回からこのフォルダーをデフォルトにする"},
};
const EditionText Texts[] = {
    {"Command7(2)", 95}, {"Command7(1)", 96}, {"Check2", 97},    {"Command4", 98},  {"Command8", 99},
    {"Label3", 101},     {"Command6", 100},   {"Label1", 181},   {"Command3", 104}, {"Command1", 102},
    {"Command2", 103},   {"Check1", 105},
};
constexpr int WindowWidth = 10395;
constexpr int WindowHeight = 8610;
// The place of the hidden file list box, which the list and the thumbnails take.
constexpr int ListLeft = 75, ListTop = 1125, ListWidth = 10230, ListHeight = 6570;
constexpr int ScrollHeight = 285;
// A thumbnail's name over the top edge of its picture.
constexpr int NameWidth = 1575, NameHeight = 180;
const int ColumnWidths[3] = {10, 4000, 2500};

// A thumbnail's picture or name: a click selects the cell, a double click opens it.
class CellLabel : public QLabel {
public:
    CellLabel(QWidget* parent, std::function<void()> click, std::function<void()> doubleClick)
        : QLabel(parent), click_(std::move(click)), doubleClick_(std::move(doubleClick))
    {
        asWritten(this);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            click_();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            doubleClick_();
    }

private:
    std::function<void()> click_, doubleClick_;
};

QString allEntry() { return uiText(106, QStringLiteral(" すべて")); }
} // namespace

DesignBrowser::DesignBrowser(const AppSession& session, QWidget* owner) : QDialog(owner), session_(session)
{
    setObjectName(QStringLiteral("File"));
    useFormFont(this);
    setFixedSize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    buildControls(this, Controls);
    folderBox_ = placeControl(new QLineEdit(this), "Text1", 30, 480, 8670, 300);
    // A check box drawn as a toggle button.
    imageToggle_ = placeControl(new QPushButton(this), "Check2", 5955, 90, 1215, 315);
    imageToggle_->setCheckable(true);
    imageToggle_->setAutoDefault(false);
    imageToggle_->setText(QStringLiteral("イメージ表示"));
    initialsBox_ = control<QComboBox>(this, QStringLiteral("Combo1"));
    initialsBox_->setEditable(true);
    initialsBox_->setInsertPolicy(QComboBox::NoInsert);
    initialsBox_->setCompleter(nullptr); // the old box took a typed initial as it stood
    emptyNote_ = control<QLabel>(this, QStringLiteral("Label1"));
    emptyNote_->setFrameStyle(QFrame::Box | QFrame::Plain);
    emptyNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box always shows the folder listed, so opening and deleting never take a
    // typed folder that the list does not show.
    folderBox_->setReadOnly(true);
    initialsBox_->setToolTip(QStringLiteral("ファイル名の頭文字を入力します。"));
    auto* deleteButton = control<QPushButton>(this, QStringLiteral("Command3"));
    QPalette pink = deleteButton->palette();
    pink.setColor(QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    deleteButton->setPalette(pink);
    control<QPushButton>(this, QStringLiteral("Command1"))->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    auto* keepFolder = control<QCheckBox>(this, QStringLiteral("Check1"));
    keepFolder->setChecked(true);
    keepFolder->hide();

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setGeometry(twipsRect(ListLeft, ListTop, ListWidth, ListHeight));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(3);
    for (int c = 0; c < 3; ++c)
        list_->setColumnWidth(c, twipsToPixels(ColumnWidths[c]));
    list_->header()->setSectionsClickable(true);
    list_->header()->setSortIndicatorShown(false);

    thumbnailArea_ = new QWidget(this);
    thumbnailArea_->setObjectName(QStringLiteral("Picture2"));
    thumbnailArea_->setGeometry(twipsRect(ListLeft, ListTop, ListWidth, ListHeight + ScrollHeight));
    thumbnailArea_->setAutoFillBackground(true);
    QPalette white = thumbnailArea_->palette();
    white.setColor(QPalette::Window, Qt::white);
    thumbnailArea_->setPalette(white);
    strip_ = new QWidget(thumbnailArea_);
    strip_->setObjectName(QStringLiteral("Picture1"));
    stripScroll_ = new QScrollBar(Qt::Horizontal, thumbnailArea_);
    stripScroll_->setObjectName(QStringLiteral("HScroll1"));
    stripScroll_->setGeometry(twipsRect(0, ListHeight, ListWidth, ScrollHeight));
    stripScroll_->setSingleStep(1);
    stripScroll_->setPageStep(1);
    thumbnailArea_->hide();
    showNoteWhenEmpty();

    auto button = [this](const QString& name) { return control<QPushButton>(this, name); };
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &DesignBrowser::openChosen);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, &DesignBrowser::deleteChosen);
    connect(button(QStringLiteral("Command4")), &QPushButton::clicked, this, &DesignBrowser::openExplorer);
    connect(button(QStringLiteral("Command6")), &QPushButton::clicked, this, &DesignBrowser::applyFilter);
    connect(button(QStringLiteral("Command7(2)")), &QPushButton::clicked, this,
            [this] { listFolder(session_.DesignFolder); });
    connect(button(QStringLiteral("Command7(1)")), &QPushButton::clicked, this,
            [this] { listFolder(UserFolder() + QStringLiteral("/data")); });
    connect(button(QStringLiteral("Command8")), &QPushButton::clicked, this, &DesignBrowser::changeFolder);
    connect(button(QStringLiteral("Command9")), &QPushButton::clicked, this, &DesignBrowser::showFilterHelp);
    connect(imageToggle_, &QPushButton::toggled, this, &DesignBrowser::chooseView);
    connect(list_->header(), &QHeaderView::sectionClicked, this, &DesignBrowser::sortByColumn);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &DesignBrowser::openChosen);
    connect(stripScroll_, &QScrollBar::valueChanged, this, &DesignBrowser::placeStrip);
}

void DesignBrowser::load()
{
    setTitleAsWritten(this, uiText(78, QStringLiteral("図面の選択")));
    applyEditionTexts(this, Texts);
    // The folder box shows the folder that "フォルダ変更" changes; the list and the
    // thumbnails' bar are the window's choice of a design.
    static const LabelFor labels[] = {{"Text1", "Command8"}, {"Combo1", "Label3"}};
    settleTexts(this, labels);
    list_->setAccessibleName(writtenTitle(*this));
    stripScroll_->setAccessibleName(writtenTitle(*this));
    list_->setHeaderLabels({QString(), isJapaneseMode() ? QStringLiteral("ファイル名") : QStringLiteral("File Name"),
                            isJapaneseMode() ? QStringLiteral("作成日時") : QStringLiteral("Last Update")});
    // A folder of the last design that is gone (or was never set) gives the user's
    // data folder instead.
    QString folder = session_.DesignFolder;
    if (!listing_.setPath(folder)) {
        folder = UserFolder() + QStringLiteral("/data");
        listing_.setPath(folder);
    }
    folderBox_->setText(folder);
    refreshFileList();
    list_->show();
    thumbnailArea_->hide();
    showNoteWhenEmpty();
}

bool DesignBrowser::thumbnailsShown() const { return !thumbnailArea_->isHidden(); }

void DesignBrowser::refreshFileList()
{
    {
        const QSignalBlocker block(initialsBox_);
        initialsBox_->clear();
        initialsBox_->addItem(allEntry());
        initialsBox_->addItems(initialsOf(listing_.names()));
        initialsBox_->setCurrentIndex(0);
    }
    refreshFileView();
}

void DesignBrowser::refreshFileView()
{
    rows_.clear();
    for (const QString& name : listing_.names())
        rows_.push_back({QString(), name, fileDateText(listing_.filePath(name))});
    fillListRows();
    if (thumbnailsShown())
        showThumbnails();
}

void DesignBrowser::fillListRows()
{
    list_->clear();
    for (int index : rowOrder(rows_, sort_)) {
        auto* item = new QTreeWidgetItem(list_);
        for (int c = 0; c < 3; ++c)
            item->setText(c, rows_[index][c]);
    }
    // The list always has a selected row while it holds any: the first, until the
    // user picks another.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
}

void DesignBrowser::sortByColumn(int column)
{
    sort_.clickColumn(column);
    fillListRows();
}

void DesignBrowser::showThumbnails()
{
    for (QLabel* l : pictures_)
        delete l;
    for (QLabel* l : captions_)
        delete l;
    pictures_.clear();
    captions_.clear();

    const int n = listing_.count();
    const QRect cell = twipsRect(0, 0, Thumbnails::CellWidth, Thumbnails::CellHeight);
    // The names' band is as high as the names' font needs, so that no letter is cut off.
    const int nameHeight = std::max(twipsToPixels(NameHeight), strip_->fontMetrics().height());
    const QImage placeholder = Thumbnails::placeholderCell(cell.size(), nameHeight);
    for (int k = 1; k <= n; ++k) {
        const QString name = listing_.names()[k - 1];
        const QPoint at = Thumbnails::cellTopLeft(k);
        auto* picture = new CellLabel(
            strip_, [this, k] { selectThumbnail(k); },
            [this, k] {
                selectThumbnail(k);
                openChosen();
            });
        picture->setObjectName(controlName("picture_btn", k));
        picture->setGeometry(twipsRect(at.x(), at.y(), Thumbnails::CellWidth, Thumbnails::CellHeight));
        picture->setScaledContents(true);
        const QImage snapshot = Thumbnails::loadSnapshot(listing_.path(), name);
        picture->setPixmap(QPixmap::fromImage(snapshot.isNull() ? placeholder : snapshot));
        picture->show();
        // The name lies over the top edge of the picture.
        auto* caption = new CellLabel(strip_, [this, k] { selectThumbnail(k); },
                                      [this, k] {
                                          selectThumbnail(k);
                                          openChosen();
                                      });
        caption->setObjectName(controlName("Label2", k));
        const QRect nameBox = twipsRect(at.x(), at.y(), NameWidth, NameHeight);
        caption->setGeometry(nameBox.x(), nameBox.y(), nameBox.width(), nameHeight);
        caption->setText(designBaseName(name));
        caption->show();
        pictures_.push_back(picture);
        captions_.push_back(caption);
    }
    listing_.setCurrentIndex(n - 1);
    strip_->resize(twipsToPixels(Thumbnails::stripWidth(n)), thumbnailArea_->height());
    stripScroll_->setRange(0, Thumbnails::scrollMaximum(n));
    placeStrip(stripScroll_->value());
}

void DesignBrowser::placeStrip(int value) { strip_->move(-value * twipsToPixels(Thumbnails::CellWidth), 0); }

void DesignBrowser::selectThumbnail(int k)
{
    if (k < 1 || k > static_cast<int>(pictures_.size()) || k > listing_.count())
        return;
    for (QLabel* p : pictures_)
        p->setFrameStyle(QFrame::NoFrame);
    pictures_[k - 1]->setFrameStyle(QFrame::Box | QFrame::Plain);
    listing_.setCurrentIndex(k - 1);
}

void DesignBrowser::chooseView()
{
    if (listing_.count() == 0) {
        list_->hide();
        thumbnailArea_->hide();
    } else if (!imageToggle_->isChecked()) {
        list_->show();
        thumbnailArea_->hide();
    } else {
        showThumbnails();
        thumbnailArea_->show();
        list_->hide();
    }
    showNoteWhenEmpty();
}

void DesignBrowser::showNoteWhenEmpty()
{
    // Covered by the list or the thumbnails it would still be read out to a screen
    // reader, over a folder full of designs.
    emptyNote_->setVisible(list_->isHidden() && thumbnailArea_->isHidden());
}

void DesignBrowser::applyFilter()
{
    listing_.setPattern(filterPattern(initialsBox_->currentText(), initialsBox_->itemText(0)));
    refreshFileView();
}

QString DesignBrowser::chosenName() const
{
    if (thumbnailsShown())
        return listing_.currentName();
    const QTreeWidgetItem* row = list_->currentItem();
    return row ? row->text(1) : QString();
}

void DesignBrowser::openChosen()
{
    if (list_->topLevelItemCount() == 0)
        return;
    // The folder of every opened design becomes the default of the next start.
    const Result<QByteArray> settings = RecordWriter().text(listing_.path()).endLine().bytes();
    const Status written = settings ? writeFileAtomically(UserFolder() + QStringLiteral("/app.sys"), settings.value())
                                    : Status::from(settings);
    if (!written)
        prompts().message(written.error());
    const QString name = chosenName();
    if (name.isEmpty() || refuseForeignName(name))
        return;
    choice_ = DesignChoice{name, listing_.path()};
    accept();
}

bool DesignBrowser::refuseForeignName(const QString& name) const
{
    // Listed as Qt reads it, such a name opens no file: the browser stays, and the user
    // learns why rather than being told that the file does not exist.
    if (!isForeignEntryName(listing_.path(), name))
        return false;
    prompts().message(foreignNameText(listing_.filePath(name)), {}, MessageButtons::Ok, MessageIcon::Warning);
    return true;
}

void DesignBrowser::deleteChosen()
{
    const QString name = chosenName();
    if (list_->topLevelItemCount() == 0 || name.isEmpty() || refuseForeignName(name))
        return;
    if (prompts().message(uiText(194, QStringLiteral("削除してよろしいですか？")), uiText(225, QString()),
                          MessageButtons::OkCancel) != Answer::Ok)
        return;
    // Only the design file goes; its snapshots stay.
    QFile::remove(listing_.filePath(name));
    listing_.refresh();
    applyFilter();
    showThumbnails();
}

void DesignBrowser::listFolder(const QString& folder)
{
    // The folder already listed stays as it is, a clicked thumbnail still chosen.
    if (folder == listing_.path() || !listing_.setPath(folder))
        return;
    folderBox_->setText(folder);
    refreshFileList();
}

void DesignBrowser::changeFolder()
{
    const QString start = folderBox_->text();
    const QString picked = BrowseForFolder(uiText(195, QStringLiteral("フォルダを指定してください")), start);
    const QString before = listing_.path();
    if (!listing_.setPath(picked)) {
        prompts().message(uiText(196, QStringLiteral("選択されたドライブには書き込み出来ません。")));
        return;
    }
    folderBox_->setText(picked);
    if (listing_.path() != before)
        refreshFileList();
    chooseView();
}

void DesignBrowser::openExplorer()
{
    const QString folder = listing_.path();
    if (openWithSystem(QUrl::fromLocalFile(folder)))
        return;
    // Without a file manager (or a desktop that names none) the button would otherwise
    // do nothing at all; the folder is shown so the user can open it another way.
    prompts().message(uiText(298, QStringLiteral("ファイルマネージャを起動できませんでした。")) + QLatin1Char('\r') +
                          shownName(folder),
                      {}, MessageButtons::Ok, MessageIcon::Warning);
}

void DesignBrowser::showFilterHelp()
{
    const QString title = uiText(101, {});
    const QString text = isJapaneseMode()
                             ? QStringLiteral("絞込み頭文字に*をつけて入力すると部分一致検索ができます。\r\r"
                                              "(例　*棚　と入力すると　整理棚　本棚　など棚の付いたファイル名が選択されます。)")
                             : uiText(197, QString());
    prompts().message(text, title);
}

bool takeDesignChoice(const std::optional<DesignChoice>& choice, AppSession& session)
{
    // Closing the browser keeps the names of a design that is open in the main window,
    // so its save question and backup still know it.
    if (!choice)
        return false;
    session.DesignFileName = choice->fileName;
    session.DesignTitle = choice->fileName;
    session.DesignFolder = choice->folder;
    return true;
}

bool runDesignBrowser(AppSession& session, QWidget* owner)
{
    DesignBrowser browser(session, owner);
    browser.load();
    browser.exec();
    return takeDesignChoice(browser.choice(), session);
}
