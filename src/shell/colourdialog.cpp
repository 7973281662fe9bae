// The colour dialog, laid out from its control table.
#include "colourdialog.h"

#include "shell/common/colourtable.h"
#include "shell/common/controltable.h"

#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/screenreader.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Lets the user page through the colour table and change fill and text colours in place. The
// constructor builds one set of row controls and wires the buttons; load() must run before the
// dialog is shown, since it sets the captions and fills the first page. The page number is held
// only in the text of the page_no label: turning a page rewrites that label and then refills the
// rows, and a row's button works out its colour number from the label at the time of the click.
constexpr int RowsPerPage = 20;
// Whole division, 200 / 20 = 10. The capacity has to stay a multiple of RowsPerPage, or the last
// numbers would lie on no page.
constexpr int PageCount = Capacity::Colours / RowsPerPage;
constexpr double RowHeight = 255;
constexpr double FirstRowTop = 360;

// The "1" of page_no is also the dialog's starting page, because page() reads the number back from
// that label.
const ControlRecord Controls[] = {
    {"picOptions(0)", ControlKind::Panel, nullptr, 180, 60, 4005, 6660, ""},
    {"Label3", ControlKind::Label, "picOptions(0)", 2805, 225, 0, 0, "Page-"},
    {"page_no", ControlKind::Label, "picOptions(0)", 3300, 225, 0, 0, "1"},
    {"Command3(1)", ControlKind::Button, "picOptions(0)", 2430, 180, 315, 270, "<"},
    {"Command3(0)", ControlKind::Button, "picOptions(0)", 3570, 180, 270, 270, ">"},
    {"fraSample1", ControlKind::Frame, "picOptions(0)", 120, 390, 3795, 6225, "色分け設定"},
    {"Label1", ControlKind::Label, "fraSample1", 300, 360, 0, 0, "色No."},
    {"Command4", ControlKind::Button, nullptr, 270, 6735, 1320, 375, "初期値に戻す"},
    {"cmdOK", ControlKind::Button, nullptr, 2115, 6735, 915, 375, "Ok"},
    {"cmdCancel", ControlKind::Button, nullptr, 3120, 6735, 960, 375, "Cancel"},
};

// The three controls of row r: the sample label and the fill and text buttons.
struct RowPlace {
    // The name without its index: controlName() adds the row, which is how the other methods find
    // the control again.
    const char* base;
    ControlKind kind;
    double left, width;
    const char* caption;
};
const RowPlace RowControls[] = {
    {"Label2", ControlKind::Label, 300, 1275, "1"},
    {"Command1", ControlKind::Button, 1620, 975, "背景色"},
    {"Command2", ControlKind::Button, 2700, 975, "文字色"},
};

} // namespace

// The table is held by reference and must outlive the dialog; edits go straight into the caller's
// copy.
Color_Set_frm::Color_Set_frm(const QString& userFolder, ColourTable& table, QWidget* parent)
    : QDialog(parent), userFolder_(userFolder), table_(table)
{
    setObjectName(QStringLiteral("Color_Set_frm"));
    setWindowTitle(QStringLiteral("色の設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    useFormFont(this);
    setFixedSize(twipsToPixels(4230), twipsToPixels(7230));
    buildControls(this, Controls);
    // The frame of the rows reaches up over the lower edge of the page buttons and the
    // page number; they lie above it, as they did in the old window.
    for (const char* name : {"Label3", "page_no", "Command3(1)", "Command3(0)"})
        control<QWidget>(this, QString::fromUtf8(name))->raise();
    control<QWidget>(this, QStringLiteral("Command3(1)"))->hide();
    // Row templates (element 0) and rows 1..20, hidden until a number is shown in them.
    auto* frame = control<QGroupBox>(this, QStringLiteral("fraSample1"));
    for (int r = 0; r <= RowsPerPage; ++r) {
        for (const RowPlace& p : RowControls) {
            // Keeps the bytes of the name alive while rec points into them; a temporary here would
            // leave rec.name dangling.
            const QByteArray name = controlName(p.base, r).toUtf8();
            // Row 0 starts at 360 twips and row 20 at 360 + 20 * 255 = 5460, so the last row ends
            // at 5715, inside the frame's height of 6225.
            const ControlRecord rec{name.constData(), p.kind, nullptr, p.left, FirstRowTop + r * RowHeight, p.width,
                                    RowHeight, p.caption};
            buildControls(frame, std::span(&rec, 1));
            control<QWidget>(frame, QString::fromUtf8(name))->hide();
        }
        auto* sample = control<QLabel>(this, controlName("Label2", r));
        QFont f = sample->font();
        f.setPixelSize(windowPixels(12));
        f.setBold(true);
        sample->setFont(f);
        // A label does not paint its own background by default, so without this the fill colour
        // set in ShowColorRow() would not be seen.
        sample->setAutoFillBackground(true);
        if (r == 0)
            continue;
        // The handler captures the row, not a colour number, because the same button stands for
        // another number on each page.
        connect(control<QPushButton>(this, controlName("Command1", r)), &QPushButton::clicked, this,
                [this, r] { chooseColour(r, true); });
        connect(control<QPushButton>(this, controlName("Command2", r)), &QPushButton::clicked, this,
                [this, r] { chooseColour(r, false); });
    }
    connect(control<QPushButton>(this, QStringLiteral("Command3(1)")), &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(control<QPushButton>(this, QStringLiteral("Command3(0)")), &QPushButton::clicked, this, [this] { turnPage(1); });
    connect(control<QPushButton>(this, QStringLiteral("Command4")), &QPushButton::clicked, this, [this] {
        // Resets the colours of all pages, not just the one shown, and at once: Cancel does not
        // bring the earlier ones back.
        ResetColorTable(table_);
        showPage();
    });
    connect(control<QPushButton>(this, QStringLiteral("cmdOK")), &QPushButton::clicked, this, [this] {
        // The chosen colours stay in use for this run even when the write fails, but the
        // user is told: otherwise the choices would be gone at the next start without a word.
        if (const Status saved = SaveColorTable(userFolder_, table_); !saved)
            prompts().message(uiText(290, QStringLiteral("色の設定を保存できませんでした。")) + QStringLiteral("\r") + saved.error(),
                              {}, MessageButtons::Ok, MessageIcon::Warning);
        accept();
    });
    connect(control<QPushButton>(this, QStringLiteral("cmdCancel")), &QPushButton::clicked, this, &QDialog::reject);
}

void Color_Set_frm::load()
{
    centreOnScreen(this);
    // The controls are built with Japanese captions, so only another language has to replace them,
    // and the Japanese argument of uiText() can stay empty.
    if (!isJapaneseMode()) {
        setTitleAsWritten(this, uiText(58, {}));
        setCaption(control<QWidget>(this, QStringLiteral("fraSample1")), uiText(51, {}));
        setCaption(control<QWidget>(this, QStringLiteral("Label1")), uiText(77, {}));
        setCaption(control<QWidget>(this, QStringLiteral("Command4")), uiText(241, {}));
        for (int r = 0; r <= RowsPerPage; ++r) {
            setCaption(control<QWidget>(this, controlName("Command1", r)), uiText(59, {}));
            setCaption(control<QWidget>(this, controlName("Command2", r)), uiText(60, {}));
        }
    }
    showPage();
    settleTexts(this);
}

int Color_Set_frm::page() const { return control<QLabel>(this, QStringLiteral("page_no"))->text().toInt(); }

// Maps n to a row by its place within a page: 1 gives row 1, 20 gives row 20, 21 gives row 1
// again. The page shown is not checked, so a number of another page would overwrite the row of the
// current one; the callers here pass numbers of the current page.
void Color_Set_frm::ShowColorRow(int n)
{
    if (n < 1 || n > Capacity::Colours)
        return;
    const int r = 1 + (n - 1) % RowsPerPage;
    auto* sample = control<QLabel>(this, controlName("Label2", r));
    QPalette pal = sample->palette();
    pal.setColor(QPalette::Window, toQColor(table_.FillColors[n]));
    pal.setColor(QPalette::WindowText, toQColor(table_.TextColors[n]));
    sample->setPalette(pal);
    sample->setText(QString::number(n));
    sample->show();
    control<QWidget>(this, controlName("Command1", r))->show();
    control<QWidget>(this, controlName("Command2", r))->show();
}

// Turns the row into a colour number through the current page: row 5 on page 3 is (3 - 1) * 20 + 5
// = 45.
void Color_Set_frm::chooseColour(int row, bool fill)
{
    const int n = (page() - 1) * RowsPerPage + row;
    if (n < 1 || n > Capacity::Colours)
        return;
    // A reference, so that the assignment below lands in the shared table; when no colour is
    // chosen the entry keeps its value.
    WinColor& colour = fill ? table_.FillColors[n] : table_.TextColors[n];
    if (const std::optional<QColor> chosen = prompts().colour(writtenTitle(*this), toQColor(colour)))
        colour = fromQColor(*chosen);
    ShowColorRow(n);
}

// A step beyond the first or last page is ignored. The label must be rewritten before showPage(),
// which takes the page from it.
void Color_Set_frm::turnPage(int step)
{
    const int p = page() + step;
    if (p < 1 || p > PageCount)
        return;
    // The label grows with its text, so "10" shows whole.
    setCaption(control<QLabel>(this, QStringLiteral("page_no")), QString::number(p));
    showPage();
}

// Fills all twenty rows from the table, so nothing of the previous page is left: page 10 shows 181
// to 200. The arrow that would lead past either end is hidden.
void Color_Set_frm::showPage()
{
    const int p = page();
    control<QWidget>(this, QStringLiteral("Command3(1)"))->setVisible(p != 1);
    control<QWidget>(this, QStringLiteral("Command3(0)"))->setVisible(p != PageCount);
    for (int r = 1; r <= RowsPerPage; ++r)
        ShowColorRow((p - 1) * RowsPerPage + r);
}

// The result of exec() is not needed, since the table already holds the changes whichever button
// closed the dialog.
void showColourDialog(ColourTable& table, QWidget* parent)
{
    Color_Set_frm dialog(UserFolder(), table, parent);
    dialog.load();
    dialog.exec();
}
