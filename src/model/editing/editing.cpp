// The edit toolbar and the add panel. Every command that changes pieces runs in one
// order: undo snapshot, the change, DragMode back to 0, the 2D redraw, the 3D rebuild
// and a render; a command refused for a limit says why and changes nothing.
#include "editing.h"

#include "calcdialog.h"
#include "model/editcommands.h"
#include "model/undo.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "shell/common/appstate.h"
#include "shell/common/controltable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Enter with no Shift, Ctrl or Alt (the keypad's Enter counts as Enter).
class EnterFilter : public QObject {
public:
    // The filter belongs to `parent` as a QObject child and is deleted with it.
    EnterFilter(QObject* parent, std::function<void()> onEnter) : QObject(parent), onEnter_(std::move(onEnter)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Only these three modifiers are looked at. The keypad's Enter carries KeypadModifier,
            // and comparing the full set with NoModifier would turn it away.
            const auto mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
                onEnter_();
                // Consumes the key, so neither the box nor a default button acts on the same
                // Enter.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter_;
};

// Qt lets the delegate take a press on a line's check box without making the line
// current; the piece list has always made the line current first and then toggled its
// check, and its check handler acts on the current piece.
class PressMakesCurrent : public QObject {
public:
    explicit PressMakesCurrent(QListWidget* list) : QObject(list), list_(list) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The event position is relative to the viewport, which is also what indexAt expects;
            // the filter must therefore be installed on the viewport and not on the list.
            const QModelIndex index = list_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // The row changes here, before the press is passed on, so the check toggle that
            // follows already finds its own line current. A press below the last line has no valid
            // index and changes nothing.
            if (index.isValid() && index.row() != list_->currentRow())
                list_->setCurrentRow(index.row());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* list_;
};

// Has texts for a full table and for missing materials. Callers deal with None and NoCurrentPiece
// first, as either would get the materials text.
QString refusalText(EditRefusal r)
{
    if (r == EditRefusal::PieceTableFull)
        return uiText(282, QStringLiteral("木材は500本までです。これ以上追加できません。"));
    return uiText(184, QStringLiteral("材料が登録されていません。「材料の登録・変更」で材料を登録してください。"));
}

QString lengthTitle() { return uiText(25, QStringLiteral("木材の長さ")); }
QString lengthPrompt()
{
    return uiText(27, QStringLiteral("木材の長さをmmで入力してください。(式の記入も出来ます。例 1800-150 )"));
}

// The services as given, once every member is known to be set.
EditorServices wired(EditorServices s)
{
    // Tested once at construction, so a forgotten service stops the program at start-up with its
    // name instead of failing at the first click that needs it. For meshes only the function is
    // tested; it may still return null.
    const std::pair<const char*, bool> members[] = {
        {"hideGhosts", bool(s.hideGhosts)},
        {"redrawViews", bool(s.redrawViews)},
        {"drawViewGrid", bool(s.drawViewGrid)},
        {"drawCurrentPiece", bool(s.drawCurrentPiece)},
        {"sizeChange", bool(s.sizeChange)},
        {"addPieceMesh", bool(s.addPieceMesh)},
        {"rebuildScene3D", bool(s.rebuildScene3D)},
        {"restartScene3D", bool(s.restartScene3D)},
        {"render3D", bool(s.render3D)},
        {"quit3D", bool(s.quit3D)},
        {"showCopyForm", bool(s.showCopyForm)},
        {"showMoveForm", bool(s.showMoveForm)},
        {"showMaterialEditor", bool(s.showMaterialEditor)},
        {"enterDimensionMode", bool(s.enterDimensionMode)},
        {"meshes", bool(s.meshes)},
        {"designReady", s.designReady != nullptr},
        {"dragMode", s.dragMode != nullptr},
        {"editorMode", s.editorMode != nullptr},
    };
    for (const auto& [name, set] : members)
        if (!set)
            throw std::invalid_argument(std::string("EditorServices::") + name + " is not wired");
    return s;
}

// The controls as given, once every one is known to be there.
const EditorControls& handed(const EditorControls& c)
{
    // Runs in the constructor's initialiser list, before connectControls uses the pointers.
    std::vector<HandedControl> controls = {
        {"Command26", c.Command26}, {"cancel_btn", c.cancel_btn}, {"Command1", c.Command1}, {"Frame6", c.Frame6},
        {"Frame7", c.Frame7},       {"Frame8", c.Frame8},         {"List3", c.List3},       {"List1", c.List1},
        {"Text1", c.Text1},         {"Text2", c.Text2},           {"Combo1", c.Combo1},     {"Command29", c.Command29},
        {"Command41", c.Command41}, {"Command42", c.Command42},   {"Command9", c.Command9},  {"Command13", c.Command13},
        {"Label9", c.Label9},       {"Label10", c.Label10},       {"Label12", c.Label12},   {"Picture1", c.Picture1},
        {"Picture5", c.Picture5},   {"Picture6", c.Picture6},
    };
    addHanded(controls, "Command2", c.Command2);
    addHanded(controls, "Command12", c.Command12);
    requireControls("EditorControls", controls);
    return c;
}

} // namespace

// designReady_, dragMode_ and editorMode_ are read from s_, since `services` has been moved from
// by then. Members are initialised in the order the class declares them, so s_ must stay declared
// ahead of these three.
EditorController::EditorController(QObject* parent, const EditorControls& controls, EditorServices services,
                                   Design& design, UndoHistory& history)
    : QObject(parent), c_(handed(controls)), s_(wired(std::move(services))), design_(design), history_(history),
      designReady_(s_.designReady), dragMode_(s_.dragMode), editorMode_(s_.editorMode)
{
    connectControls();
}

PieceMeshMarks& EditorController::meshes()
{
    // Asked anew on each call, so marks that appear or go away later are picked up; while there
    // are none the controller's own set stands in.
    PieceMeshMarks* marks = s_.meshes();
    return marks ? *marks : ownMarks_;
}

void EditorController::connectControls()
{
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < 9; ++i)
        connect(c_.Command2[i], &QAbstractButton::clicked, this, [this, i] { command2Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(c_.Command12[i], &QAbstractButton::clicked, this, [this, i] { stepLength(i); });
    const auto onClick = [this](QAbstractButton* b, void (EditorController::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    onClick(c_.Command26, &EditorController::openAddPanel);
    onClick(c_.cancel_btn, &EditorController::cancelAddPanel);
    onClick(c_.Command1, &EditorController::addByCalculator);
    onClick(c_.Command29, &EditorController::lengthByCalculator);
    onClick(c_.Command9, &EditorController::materialEditorClosed);
    onClick(c_.Command13, &EditorController::checkOverlaps);
    connect(c_.Command41, &QAbstractButton::clicked, this, [this] { materialSizeByCalculator(true); });
    connect(c_.Command42, &QAbstractButton::clicked, this, [this] { materialSizeByCalculator(false); });
    c_.Text1->installEventFilter(new EnterFilter(this, [this] { addPanelEnter(); }));
    c_.Text2->installEventFilter(new EnterFilter(this, [this] { lengthBoxEnter(); }));
    // A pick of the entry already shown applies it too (to pieces selected since);
    // choices made by code call the handler themselves.
    connect(c_.Combo1, &QComboBox::activated, this, &EditorController::materialChosen);
    // Unlike the click signals, this one and itemChanged also fire when code changes the list, for
    // example by setCurrentRow after an add.
    connect(c_.List1, &QListWidget::currentRowChanged, this, &EditorController::listClicked);
    connect(c_.List1, &QListWidget::itemChanged, this, &EditorController::listItemChecked);
    c_.List1->viewport()->installEventFilter(new PressMakesCurrent(c_.List1));
}

void EditorController::command2Click(int index)
{
    // Comes before every toolbar command, including one that is then refused.
    s_.hideGhosts();
    using Command = void (EditorController::*)();
    // The position in this table is the index of the Command2 button, so the order must follow the
    // buttons: 0 adds, 2 deletes, 4 undoes.
    static const std::array<Command, 9> Commands = {
        &EditorController::AddPiece,      &EditorController::CopyPiece, &EditorController::DeleteSelectedPieces,
        &EditorController::CycleOrientation, &EditorController::UndoEdit, &EditorController::RepeatCopy,
        &EditorController::MoveSelection, &EditorController::SelectAll, &EditorController::EnterDimensionMode,
    };
    if (index >= 0 && index < static_cast<int>(Commands.size()))
        (this->*Commands[static_cast<size_t>(index)])();
}

// ---- the add panel ----

void EditorController::setViewsEnabled(bool enabled)
{
    // The three views are disabled while the add panel is open; a finished add and a cancel both
    // enable them again.
    for (QWidget* w : {c_.Picture5, c_.Picture6, c_.Picture1})
        w->setEnabled(enabled);
}

void EditorController::openAddPanel()
{
    c_.Frame6->show();
    setViewsEnabled(false);
}

void EditorController::cancelAddPanel()
{
    setViewsEnabled(true);
    c_.Frame6->hide();
}

// Reads `box` as a length box, checks it against `material`'s stock length (telling the
// user when it was too long) and writes the whole-mm result back. A length outside the
// design range is refused with a message: false, and the box stays as it is.
bool EditorController::checkLengthInto(QLineEdit* box, int material)
{
    const double typed = boxLength(box->text());
    // Tested as a double, so the cast to float below only sees a length inDesignRange has
    // accepted.
    if (!inDesignRange(typed)) {
        prompts().message(rangeRefusalText());
        return false;
    }
    const LengthCheck r = Ita_length_check(static_cast<float>(typed), materialOrEmpty(design_, material));
    if (r.tooLong) {
        const QString text = isJapaneseMode()
            ? QStringLiteral("指定された長さは材料の最大長を超えたため訂正されました。\r長い材料を使用する場合は、別に材料登録してください。")
            : uiText(232, {}) + QStringLiteral("\r") + uiText(233, {});
        // The answer is not looked at: the shortened length stands whichever button is pressed.
        prompts().message(text, isJapaneseMode() ? QString() : uiText(188, {}), MessageButtons::OkCancel);
    }
    // The box carries the result to the caller. With a stock length of 4000, a typed 5000 becomes
    // 4000 here, and AddPiece reads it back from the box.
    box->setText(QString::number(r.length));
    return true;
}

void EditorController::addPanelEnter()
{
    if (checkAddPiece(design_) != EditRefusal::None)
        return command2Click(0); // refused there, with its message, before any check
    // No chosen line counts as material 0, the same choice AddPiece makes.
    const int chosen = c_.List3->currentRow();
    // AddPiece runs this check again. With a whole-mm stock length the corrected box passes the
    // second time, so the user is told only once.
    if (checkLengthInto(c_.Text1, chosen < 0 ? 0 : chosen))
        command2Click(0);
}

void EditorController::addByCalculator()
{
    const float result = askCalc(c_.Frame6, lengthTitle(), lengthPrompt());
    // Written as a negation so that a NaN is turned away together with 0, the answer of a
    // cancelled dialog.
    if (!(result > 0))
        return;
    // The number goes through the box, so AddPiece applies the same range and stock-length checks
    // as to a typed length.
    c_.Text1->setText(floatText(result));
    command2Click(0);
}

// Reads the piece from the design, so the piece must exist already. Lines are appended at the end,
// so callers add them in piece order to keep piece n on row n - 1.
void EditorController::addListLine(int piece, bool spaced)
{
    auto* item = new QListWidgetItem(pieceListLine(design_, piece, spaced ? ListLengthStyle::Spaced : ListLengthStyle::Tight));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Set before the item joins the list, so itemChanged does not fire for it.
    item->setCheckState(design_.Pieces[piece].Shown != 0 ? Qt::Checked : Qt::Unchecked);
    c_.List1->addItem(item);
}

void EditorController::AddPiece()
{
    const EditRefusal refusal = checkAddPiece(design_);
    if (refusal != EditRefusal::None) {
        prompts().message(refusalText(refusal));
        return;
    }
    int chosen = c_.List3->currentRow();
    // Comes before the snapshot, so a refused length leaves neither an undo entry nor a changed
    // design.
    if (!checkLengthInto(c_.Text1, chosen < 0 ? 0 : chosen))
        return;
    // The snapshot has to be taken before addPiece writes anything. designReady_ then stays false
    // until the new piece has its list line and is current, the span in which design and list
    // disagree.
    PushUndoSnapshot(design_, history_);
    setViewsEnabled(true);
    *designReady_ = false;
    if (chosen < 0) {
        chosen = 0;
        c_.List3->setCurrentRow(0);
    }
    // Read again because checkLengthInto may have rounded or shortened the text.
    const float length = static_cast<float>(boxLength(c_.Text1->text()));
    const int n = addPiece(design_, static_cast<int16_t>(chosen), length);
    addListLine(n, true);
    c_.List1->item(c_.List1->count() - 1)->setCheckState(Qt::Checked);
    // Rows count from 0 and pieces from 1, so piece n is on row n - 1.
    c_.List1->setCurrentRow(n - 1);
    *dragMode_ = 0;
    *designReady_ = true;
    s_.addPieceMesh();
    s_.sizeChange();
    s_.rebuildScene3D(design_.PieceCount);
    s_.render3D();
    for (QWidget* w : {c_.Frame7, c_.Frame8})
        w->setEnabled(true);
    // Starts at 1: button 0, the add itself, is not touched, while the others become usable now
    // that there is a piece to work on.
    for (int i = 1; i < 9; ++i)
        c_.Command2[i]->setEnabled(true);
    c_.Frame6->hide();
    chooseMaterialEntry(chosen);
}

// ---- the toolbar ----

void EditorController::CopyPiece()
{
    const EditRefusal refusal = checkCopyPiece(design_);
    // Without a current piece the copy simply does nothing; refusalText has no wording for that
    // case.
    if (refusal == EditRefusal::NoCurrentPiece)
        return;
    if (refusal != EditRefusal::None) {
        prompts().message(refusalText(refusal));
        return;
    }
    // From here the order matters: the snapshot records the design without the copy, and copyPiece
    // must run before addListLine, which reads the new entry.
    PushUndoSnapshot(design_, history_);
    *designReady_ = false;
    const int n = copyPiece(design_);
    s_.addPieceMesh();
    addListLine(n, false);
    c_.List1->setCurrentRow(n - 1);
    c_.List1->item(n - 1)->setCheckState(Qt::Checked);
    *dragMode_ = 0;
    *designReady_ = true;
    s_.redrawViews();
    refresh3D();
}

void EditorController::DeleteSelectedPieces()
{
    PushUndoSnapshot(design_, history_);
    // The kept pieces are renumbered to 1..kept, so every list line may now carry a wrong number.
    // The list is therefore emptied and filled again instead of losing single lines.
    const int kept = deleteSelectedPieces(design_);
    s_.restartScene3D();
    {
        // Clearing would report row changes while the design already has its new numbering. The
        // block ends with this scope, so signals work again for the refill.
        const QSignalBlocker block(c_.List1);
        c_.List1->clear();
    }
    s_.render3D();
    for (int n = 1; n <= kept; ++n) {
        *designReady_ = false;
        addListLine(n, false);
        *designReady_ = true;
    }
    // deleteSelectedPieces has made the last kept piece current, and the list follows it. With
    // nothing kept this is row -1, which means no current line.
    c_.List1->setCurrentRow(kept - 1);
    *dragMode_ = 0;
    s_.redrawViews();
    refresh3D();
}

void EditorController::CycleOrientation()
{
    // cycleOrientation makes this test too, but only after the snapshot; testing here keeps a
    // command that does nothing out of the undo history.
    if (design_.CurrentPiece < 1 || design_.CurrentPiece > design_.PieceCount)
        return;
    PushUndoSnapshot(design_, history_);
    cycleOrientation(design_);
    *dragMode_ = 0;
    *designReady_ = true;
    s_.redrawViews();
    refresh3D();
}

void EditorController::UndoEdit()
{
    // False means nothing was restored, so there is nothing to redraw.
    if (!UndoLastEdit(design_, history_))
        return;
    *dragMode_ = 0;
    *designReady_ = true;
    s_.redrawViews();
    // An undo can change any number of pieces, so the scene is started afresh and the whole list
    // refilled instead of single entries being patched.
    s_.restartScene3D();
    refresh3D();
    RefreshPieceList();
}

// Repeated copy and group move: the 3D engine is shut down around their dialog, which
// changes the pieces itself, and the scene is started afresh afterwards.
void EditorController::runGroupDialog(const std::function<void()>& dialog, bool resetDrag)
{
    // Taken before the dialog opens, because the dialog writes to the pieces directly; one undo
    // then covers everything done in it.
    PushUndoSnapshot(design_, history_);
    s_.quit3D();
    const int remembered = design_.CurrentPiece;
    *designReady_ = false;
    dialog();
    *designReady_ = true;
    // The dialog may have moved CurrentPiece or changed the count, so the old number is put back
    // and held within the pieces there are now: a remembered 7 with 5 pieces left gives 5.
    design_.CurrentPiece = std::clamp(remembered, 0, design_.PieceCount);
    // True for the repeated copy only; the group move leaves DragMode as it is.
    if (resetDrag)
        *dragMode_ = 0;
    RefreshPieceList();
    s_.restartScene3D();
    refresh3D();
}

void EditorController::RepeatCopy() { runGroupDialog(s_.showCopyForm, true); }

void EditorController::MoveSelection() { runGroupDialog(s_.showMoveForm, false); }

void EditorController::SelectAll()
{
    // The free function sets the Selected flags in the design. SelectAllPieces on the next line is
    // a member whose name differs only in its first letter, so take care not to drop one as a
    // duplicate. No undo snapshot is taken and the 3D scene is not rebuilt.
    selectAllPieces(design_);
    SelectAllPieces();
    *dragMode_ = 0;
    s_.redrawViews();
}

void EditorController::EnterDimensionMode() { s_.enterDimensionMode(); }

void EditorController::refresh3D()
{
    // The rebuild goes first so that the render draws the current pieces.
    s_.rebuildScene3D(design_.PieceCount);
    s_.render3D();
}
