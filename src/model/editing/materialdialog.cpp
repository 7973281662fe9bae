// Zairyo_form: laid out from its control table; every button hands the typed fields
// to the material editor's logic and shows what it answers.
#include "materialdialog.h"

#include "shell/common/appstate.h"
#include "shell/common/controltable.h"

#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/screenreader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace {

using K = ControlKind;

// Both are twips, 1440 to the inch. The width leaves 120 to the right of Frame2 (4500 + 4380 =
// 8880), the same margin as to the left of the tabs.
constexpr double FormWidth = 9000, FormHeight = 5100;
// The left column, under the tabs, and the controls right of it.
const char* const LeftColumn[] = {"TabStrip1", "List1", "List2", "Command5", "Command6"};
// fitTabStrip moves these by exactly the amount the left column grows. Frame2's labels and fields
// are its children, so they travel with it and must not be named here. A new control placed
// directly on the form to the right of the tabs needs an entry, or the widened column would cover
// it.
const char* const RightOfTheTabs[] = {"Frame2", "Command1", "Command4", "Command2", "Command3"};

// Positions are in twips, and those of a row naming Frame2 count from the frame's corner. Command5
// and Command6 share one rectangle on purpose: tabChanged shows one of them at a time.
const ControlRecord FormTable[] = {
    {"Frame2", K::Frame, nullptr, 4500, 120, 4380, 3150, "木材の仕様"},
    {"Label6", K::Label, "Frame2", 180, 435, 900, 255, "名称"},
    {"Label11", K::Label, "Frame2", 180, 915, 900, 255, "最大長"},
    {"Label2(0)", K::Label, "Frame2", 2760, 915, 450, 255, "mm"},
    {"Label7(0)", K::Label, "Frame2", 180, 1395, 900, 255, "厚み"},
    {"Label2(1)", K::Label, "Frame2", 2760, 1395, 450, 255, "mm"},
    {"Label8", K::Label, "Frame2", 180, 1875, 900, 255, "幅"},
    {"Label2(2)", K::Label, "Frame2", 2760, 1875, 450, 255, "mm"},
    {"Label1", K::Label, "Frame2", 180, 2355, 900, 255, "単価"},
    {"Label2(3)", K::Label, "Frame2", 2760, 2355, 450, 255, "円"},
    {"Label3", K::Label, "Frame2", 180, 2760, 900, 255, "タイプ"},
    {"Combo1", K::Combo, "Frame2", 1140, 2700, 1500, 330, nullptr},
    {"Command1", K::Button, nullptr, 4500, 3390, 1380, 450, "追加"},
    {"Command4", K::Button, nullptr, 6000, 3390, 1380, 450, "変更"},
    {"Command2", K::Button, nullptr, 7500, 3390, 1380, 450, "削除"},
    {"Command3", K::Button, nullptr, 7500, 4530, 1380, 450, "終了"},
    {"Command6", K::Button, nullptr, 120, 4530, 4200, 450, "↓ﾃﾞﾌｫﾙﾄへ保管"},
    {"Command5", K::Button, nullptr, 120, 4530, 4200, 450, "↓材料リストへ追加"},
};

// The boxes Text1(0..4) inside Frame2: left, top and width in twips.
struct FieldBox {
    double left, top, width;
};
// The order is that of MaterialField, because run and showFields turn the index into that enum.
// Rows lie 480 twips apart, as their labels do: 375, 855, 1335 and so on.
constexpr FieldBox FieldBoxes[MaterialFieldCount] = {
    {1140, 375, 3000}, {1140, 855, 1500}, {1140, 1335, 1500}, {1140, 1815, 1500}, {1140, 2295, 1500}};

// Captions of the other edition, by text number.
struct EditionText {
    const char* objectName;
    int number;
};
// The three "mm" labels are left out and keep their caption. Label3 is left out too, since
// buildForm hides it together with the type chooser.
constexpr EditionText EditionTexts[] = {
    {"Frame2", 131},   {"Label6", 132},   {"Label11", 133},  {"Label7(0)", 134}, {"Label8", 135},
    {"Label1", 136},   {"Label2(3)", 137}, {"Command1", 138}, {"Command4", 139}, {"Command2", 140},
    {"Command3", 103}, {"Command5", 142}, {"Command6", 141},
};

struct Notice {
    MaterialNotice notice;
    const char* japanese;
    int number;        // its text in the other edition
};
// MaterialNotice::None has no row, which is how tell stays silent after a success. A notice added
// to the enum without a row here would go unreported. The three "Missing" size notices also answer
// text that is not a number, and a zero.
constexpr Notice Notices[] = {
    {MaterialNotice::NameMissing, "材料の名前を入れましょう。(2x4など)", 147},
    {MaterialNotice::StockLengthMissing, "材料のカット前の長さを入れましょう。(1820など)", 148},
    {MaterialNotice::ThicknessMissing, "材料の厚みを入れましょう。(39など)", 149},
    {MaterialNotice::WidthMissing, "原材の幅を入れましょう。(89など)", 150},
    {MaterialNotice::NameHasQuote, "材料の名前に \" は使えません。", 245},
    {MaterialNotice::UnitPriceNotNumber, "単価を数字で入れましょう。(0など)", 244},
    {MaterialNotice::OutOfRange, "材料の数値が扱える範囲(±1000000)を超えています。", 292},
    {MaterialNotice::LimitReached, "材料の数が200件になりました。これ以上登録できません。", 151},
    {MaterialNotice::InUse, "この材料は使用中です。削除できません。", 152},
    {MaterialNotice::DefaultsUnreadable, "材料ファイルを読めません。デフォルト材料は変更できません。", 243},
    {MaterialNotice::SaveFailed, "材料ファイルを保存できません。", 242},
};

QString noticeText(const Notice& n)
{
    return uiText(n.number, QString::fromUtf8(n.japanese));
}

} // namespace

// Builds the controls but reads no materials: the lists stay empty and the type chooser has no
// items until load has run.
MaterialForm::MaterialForm(QWidget* parent, Design& design, DefaultMaterialList& defaults, UndoHistory& history,
                           const QString& userFolder)
    : LegacyDialog(parent), editor_(design, defaults, history, userFolder)
{
    setObjectName(QStringLiteral("Zairyo_form"));
    setModal(true);
    useFormFont(this);
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));
    setWindowTitle(QStringLiteral("材料登録"));
    buildForm();
}

void MaterialForm::buildForm()
{
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->setExpanding(false);
    // A tab behind scroll arrows shows only the end of its caption; fitTabStrip makes room.
    tabs_->setUsesScrollButtons(false);
    tabs_->addTab(QStringLiteral("使用中の材料"));
    // tabChanged recognises a tab by this letter, not by its caption, so setEditionTexts can
    // replace the captions freely.
    tabs_->setTabData(0, QStringLiteral("Z"));
    tabs_->addTab(QStringLiteral("新規作成時のﾃﾞﾌｫﾙﾄ材料"));
    tabs_->setTabData(1, QStringLiteral("M"));
    tabs_->setGeometry(twipsRect(120, 120, 4200, 360));
    // Both lists take the same place under the tabs, and tabChanged decides which one is visible.
    for (QListWidget** list : {&designList_, &defaultList_}) {
        *list = new QListWidget(this);
        (*list)->setGeometry(twipsRect(120, 480, 4200, 3930));
    }
    designList_->setObjectName(QStringLiteral("List1"));
    defaultList_->setObjectName(QStringLiteral("List2"));
    QPalette pale = defaultList_->palette();
    pale.setColor(QPalette::Base, QColor(255, 255, 192));
    defaultList_->setPalette(pale);

    // This has to come before the lookups below: the fields need Frame2 as their parent, and the
    // connections need the buttons.
    buildControls(this, FormTable);
    auto* frame = control<QWidget>(this, QStringLiteral("Frame2"));
    for (int i = 0; i < MaterialFieldCount; ++i) {
        fields_[i] = new QLineEdit(frame);
        // The names carry the index, Text1(0) to Text1(4), and load uses them to pair each field
        // with its label.
        fields_[i]->setObjectName(controlName("Text1", i));
        fields_[i]->setGeometry(twipsRect(FieldBoxes[i].left, FieldBoxes[i].top, FieldBoxes[i].width, 330));
    }
    // Typed or pasted, a name stops at the length the files take back.
    fields_[FieldName]->setMaxLength(Capacity::MaterialName);
    type_ = control<QComboBox>(this, QStringLiteral("Combo1"));
    // The type chooser was never shown; materials stored here take its position.
    type_->hide();
    control<QWidget>(this, QStringLiteral("Label3"))->hide();

    connect(tabs_, &QTabBar::currentChanged, this, &MaterialForm::tabChanged);
    // A click only fills the fields; refilling the list inside its own click would pull
    // the items from under the mouse handling.
    connect(designList_, &QListWidget::currentRowChanged, this, [this](int row) {
        editor_.selectDesign(row);
        showFields();
    });
    connect(defaultList_, &QListWidget::currentRowChanged, this, [this](int row) {
        editor_.selectDefault(row);
        showFields();
    });
    // The operation is captured by value because the lambda passed in is gone once buildForm
    // returns, while the connection lasts as long as the form. Going through run gives all five
    // editing buttons the same sequence.
    auto button = [this](const char* name, auto operation) {
        connect(control<QPushButton>(this, QString::fromUtf8(name)), &QPushButton::clicked, this, [this, operation] { run(operation); });
    };
    button("Command1", [this] { return editor_.add(); });
    button("Command4", [this] { return editor_.change(); });
    // The question is handed over as a callback, so the editor can first rule out an empty
    // selection or a material in use and ask only when a removal can go ahead.
    button("Command2", [this] {
        return editor_.remove([] {
            return prompts().message(uiText(153, QStringLiteral("削除しますか？")), isJapaneseMode() ? QString() : uiText(212, {}),
                                     MessageButtons::YesNo, MessageIcon::Question) == Answer::Yes;
        });
    });
    button("Command6", [this] { return editor_.copyToDefaults(); });
    button("Command5", [this] { return editor_.copyToDesign(); });
    connect(control<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this, &QDialog::accept);
    // The first tab became current while the tabs were added, before the signal was connected.
    // This call brings the lists, the copy buttons and the editor's tab into line with it.
    tabChanged(0);
}

// Meant to run once per form, since addItems appends and a second call would double the type
// entries. Their order matters: positions 0 to 2 stand for the stored types 1 to 3.
void MaterialForm::setEditionTexts()
{
    if (isJapaneseMode()) {
        type_->addItems({QStringLiteral("1x材"), QStringLiteral("2x材"), QStringLiteral("コンパネ")});
        return;
    }
    tabs_->setTabText(0, uiText(129, {}));
    tabs_->setTabText(1, uiText(130, {}));
    for (const EditionText& t : EditionTexts)
        setCaption(control<QWidget>(this, QString::fromUtf8(t.objectName)), uiText(t.number, {}));
    type_->addItems({QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("composite panel")});
    setTitleAsWritten(this, uiText(14, {}));
}

// The order counts. The captions come first because fitTabStrip measures them and the lists take
// their accessible names from them. The type chooser needs its items before showState can set its
// position. The notice comes last, when the form already shows what was loaded.
void MaterialForm::load()
{
    setEditionTexts();
    fitTabStrip();
    static const LabelFor labels[] = {{"Text1(0)", "Label6"},    {"Text1(1)", "Label11"}, {"Text1(2)", "Label7(0)"},
                                      {"Text1(3)", "Label8"},    {"Text1(4)", "Label1"},  {"Combo1", "Label3"}};
    settleTexts(this, labels);
    designList_->setAccessibleName(tabs_->tabText(0)); // each list is the page of its tab
    defaultList_->setAccessibleName(tabs_->tabText(1));
    const MaterialOutcome loaded = editor_.load();
    showState();
    tell(loaded);
}

// Compares the width the captions need with the width drawn. With 350 pixels needed and 280 drawn,
// the left column grows by 70, the right side moves by 70 and the dialog widens by 70. Captions
// that fit leave the layout as it is, and so would a second call.
void MaterialForm::fitTabStrip()
{
    const int extra = tabs_->sizeHint().width() - tabs_->width();
    if (extra <= 0)
        return;
    for (const char* name : LeftColumn) {
        QWidget* w = control<QWidget>(this, QString::fromUtf8(name));
        w->resize(w->width() + extra, w->height());
    }
    for (const char* name : RightOfTheTabs) {
        QWidget* w = control<QWidget>(this, QString::fromUtf8(name));
        w->move(w->x() + extra, w->y());
    }
    setFixedSize(width() + extra, height());
}

// Decides which list add, change and remove work on, and offers the button that copies out of the
// visible list. The fields are not refilled, so values picked or typed under one tab can be added
// under the other.
void MaterialForm::tabChanged(int index)
{
    const bool designTab = tabs_->tabData(index).toString() == QLatin1String("Z");
    editor_.setTab(designTab ? MaterialTab::Design : MaterialTab::Defaults);
    designList_->setVisible(designTab);
    control<QWidget>(this, QStringLiteral("Command6"))->setVisible(designTab);
    defaultList_->setVisible(!designTab);
    control<QWidget>(this, QStringLiteral("Command5"))->setVisible(!designTab);
}

// The operations read the editor's own copy of the fields, so the typed text has to be handed over
// first. After a refusal showState writes that same text back, and the user can correct it instead
// of typing it again.
template <typename Operation>
void MaterialForm::run(Operation operation)
{
    for (int i = 0; i < MaterialFieldCount; ++i)
        editor_.setField(static_cast<MaterialField>(i), fields_[i]->text());
    const MaterialOutcome outcome = operation();
    showState();
    tell(outcome);
}

void MaterialForm::tell(const MaterialOutcome& outcome)
{
    for (const Notice& n : Notices) {
        if (n.notice != outcome.notice)
            continue;
        QString text = noticeText(n);
        // Only failed reads and writes of the material file carry a detail, the error text of the
        // file operation.
        if (!outcome.detail.isEmpty())
            text += QLatin1Char('\r') + outcome.detail;
        const MessageIcon icon = n.notice == MaterialNotice::LimitReached ? MessageIcon::Information : MessageIcon::None;
        prompts().message(text, {}, MessageButtons::Ok, icon);
    }
}

void MaterialForm::showState()
{
    const struct {
        QListWidget* list;
        QStringList names;
        int row;
    } lists[] = {{designList_, editor_.designNames(), editor_.designSelection()},
                 {defaultList_, editor_.defaultNames(), editor_.defaultSelection()}};
    for (const auto& l : lists) {
        // clear and setCurrentRow would otherwise raise currentRowChanged, and its handler would
        // select an entry in the editor. Filling the default list, which comes second, would then
        // overwrite the fields with a default material and lose what was typed.
        const QSignalBlocker block(l.list);
        l.list->clear();
        l.list->addItems(l.names);
        // A selection of -1 leaves no row current.
        l.list->setCurrentRow(l.row);
    }
    // The fields come from the editor rather than from the current rows, because they may hold
    // typed text that belongs to no entry.
    showFields();
    const QSignalBlocker block(type_);
    type_->setCurrentIndex(editor_.typeChoice());
}

void MaterialForm::showFields()
{
    for (int i = 0; i < MaterialFieldCount; ++i)
        fields_[i]->setText(editor_.field(static_cast<MaterialField>(i)));
}

void showMaterialEditor(QWidget* parent, Design& design, DefaultMaterialList& defaults, UndoHistory& history,
                        const QString& userFolder)
{
    // The buttons change the materials at once, so closing the dialog takes nothing back and the
    // result of exec is not needed. A failed load is reported before the dialog appears.
    MaterialForm form(parent, design, defaults, history, userFolder);
    form.load();
    form.exec();
}

