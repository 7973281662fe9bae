// The edit panel (material box, length box and steps, width and thickness through the
// calculator), the overlap check, the material editor button, and the piece list with
// the procedures that keep the list, CurrentPiece, the Selected flags and the 3D marks
// in step. Lists and boxes are refilled with their signals blocked: Qt would otherwise
// report the clearing as a change of entry, which the old lists never did.
#include "editing.h"

#include "calcdialog.h"
#include "model/calculator.h"
#include "model/editcommands.h"
#include "model/undo.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "shell/common/appstate.h"
#include "shell/common/screenreader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// In Japanese mode both texts share a closing warning that the change reaches each use of the same
// material. Otherwise the whole text comes by number, 240 for width and 238 for thickness, with an
// empty fallback.
QString sizePrompt(bool width)
{
    if (!isJapaneseMode())
        return uiText(width ? 240 : 238, {});
    return (width ? QStringLiteral("木材の幅をmmで入力してください。") : QStringLiteral("木材の厚みをmmで入力してください。"))
        + QStringLiteral("\r[注意!ここで変更すると、同じ材料を使用している全ての寸法が入れ替わります。");
}

QString sizeTitle(bool width)
{
    return width ? uiText(239, QStringLiteral("木材の幅")) : uiText(237, QStringLiteral("木材の厚み"));
}

void setLabel(QLabel* label, double value)
{
    // The value boxes are narrow: 1821.5 takes a smaller font rather than losing its
    // leading digits.
    setFittedText(label, calcNumberText(value), 2.0 / 3);
}

} // namespace

void EditorController::chooseMaterialEntry(int index)
{
    if (index < 0 || index >= c_.Combo1->count() || index == c_.Combo1->currentIndex())
        return;
    {
        // With signals blocked, a handler connected to the box cannot run for this change, so the
        // direct call below is the single run per choice.
        const QSignalBlocker quiet(c_.Combo1);
        c_.Combo1->setCurrentIndex(index);
    }
    materialChosen(index);
}

void EditorController::materialChosen(int index)
{
    // A negative index means the box shows no entry, for instance after its list was refilled. The
    // flag stops a second negative call, arriving while the first is still choosing, from
    // recursing. If the current piece has no entry in the box either, chooseMaterialEntry does
    // nothing and the box stays empty.
    if (index < 0) {
        // Re-select the current piece's material once; the handler then runs for it.
        if (reselectingMaterial_)
            return;
        reselectingMaterial_ = true;
        chooseMaterialEntry(currentMaterialIndex());
        reselectingMaterial_ = false;
        return;
    }
    PushUndoSnapshot(design_, history_);
    const MaterialRecord& m = materialOrEmpty(design_, index);
    setLabel(c_.Label9, m.Thickness);
    setLabel(c_.Label10, m.Width);
    setLabel(c_.Label12, m.StockLength);
    // The size labels above are filled even for a design without pieces. What follows needs a
    // piece to receive the material.
    if (design_.PieceCount < 1)
        return;
    giveMaterialToSelection(design_, static_cast<int16_t>(index));
    *designReady_ = true;
    RefreshPieceList();
    refresh3D();
}

void EditorController::fillMaterialLists()
{
    const QSignalBlocker blockList(c_.List3);
    const QSignalBlocker blockCombo(c_.Combo1);
    c_.List3->clear();
    c_.Combo1->clear();
    // The count is held between 0 and the number of material slots, so a bad count in the design
    // cannot lead the loop outside DesignMaterials.
    const int count = std::clamp<int>(design_.DesignMaterialCount, 0, Capacity::MaterialSlots);
    for (int i = 0; i < count; ++i) {
        c_.List3->addItem(design_.DesignMaterials[i].Name);
        c_.Combo1->addItem(design_.DesignMaterials[i].Name);
    }
    c_.List3->setCurrentRow(-1);
    // Qt makes the first item added to an empty combo box current, so the entry has to be cleared
    // again. With -1 here, a later chooseMaterialEntry(0) counts as a change and runs the handler.
    c_.Combo1->setCurrentIndex(-1);
}

void EditorController::materialEditorClosed()
{
    // The editor is modal, so the lists are refilled after it has closed. The refill leaves no
    // entry chosen, which is why choosing the current piece's material runs materialChosen even
    // when its index is the same as before, and the labels show the edited sizes.
    s_.showMaterialEditor();
    fillMaterialLists();
    if (c_.Combo1->count() > 0)
        chooseMaterialEntry(currentMaterialIndex());
}

void EditorController::lengthBoxEnter()
{
    // The check comes before the snapshot, so a refused length adds no undo level and changes no
    // piece.
    if (!checkLengthInto(c_.Text2, currentMaterialIndex()))
        return;
    PushUndoSnapshot(design_, history_);
    setSelectedLengths(design_, static_cast<float>(boxLength(c_.Text2->text())));
    s_.drawViewGrid();
    s_.redrawViews();
    refresh3D();
    RefreshPieceList();
}

void EditorController::stepLength(int element)
{
    // The order matches Command12(0..3): +1, -1, +10, -10.
    static constexpr float Steps[4] = {1, -1, 10, -10};
    if (element < 0 || element > 3)
        return;
    const float step = Steps[element];
    // The box is written first because the check reads it: with 1800 shown, element 3 puts 1790
    // there. Further down the pieces are handed the step, not the box's number, so selected pieces
    // of different lengths are not set to one length.
    c_.Text2->setText(calcNumberText(leadingNumber(c_.Text2->text()) + step));
    if (!checkLengthInto(c_.Text2, currentMaterialIndex()))
        return;
    PushUndoSnapshot(design_, history_);
    stepSelectedLengths(design_, step);
    s_.drawViewGrid();
    s_.redrawViews();
    refresh3D();
    RefreshPieceList();
}

void EditorController::lengthByCalculator()
{
    const float result = askCalc(c_.Frame8, uiText(25, QStringLiteral("木材の長さ")),
                                 uiText(27, QStringLiteral("木材の長さをmmで入力してください。(式の記入も出来ます。例 1800-150 )")));
    // Written as a negation so that a NaN is turned away together with zero and negative results.
    if (!(result > 0))
        return;
    PushUndoSnapshot(design_, history_);
    // lengthBoxEnter takes its value from the box, so the result has to be placed there first; it
    // then passes the same check as a typed length.
    c_.Text2->setText(floatText(result));
    lengthBoxEnter();
}

void EditorController::materialSizeByCalculator(bool width)
{
    if (design_.PieceCount <= 0)
        return;
    const float result = askCalc(c_.Frame8, sizeTitle(width), sizePrompt(width));
    if (!(result > 0))
        return;
    // The range is tested before the snapshot, so a refused size leaves both the history and the
    // material as they were.
    if (!inDesignRange(result)) {
        prompts().message(rangeRefusalText());
        return;
    }
    PushUndoSnapshot(design_, history_);
    if (!setCurrentMaterialSize(design_, width ? MaterialSize::Width : MaterialSize::Thickness, result))
        return;
    // The material's index does not change here, so materialChosen is not run and the one affected
    // label is written directly.
    setLabel(width ? c_.Label10 : c_.Label9, result);
    s_.drawViewGrid();
    s_.redrawViews();
    refresh3D();
    RefreshPieceList();
}

void EditorController::checkOverlaps()
{
    const QString title = isJapaneseMode() ? QString() : uiText(215, {});
    if (FindOverlaps(design_) != 0) {
        prompts().message(uiText(173, QStringLiteral("重複した木材はが見つかりました。重複木材は網目で表示されます。")), title);
        refresh3D();
    } else {
        prompts().message(uiText(172, QStringLiteral("重複した木材は見つかりませんでした。")), title);
    }
}

// ---- the piece list and the selection ----

void EditorController::RefreshPieceList()
{
    // Kept aside because clearing and refilling the list could disturb CurrentPiece. It is put
    // back at the end even when it names no listed piece.
    const int remembered = design_.CurrentPiece;
    {
        const QSignalBlocker block(c_.List1);
        c_.List1->clear();
        *designReady_ = false;
        const int count = std::clamp(design_.PieceCount, 0, Capacity::Pieces);
        for (int n = 1; n <= count; ++n)
            addListLine(n, true);
        // Pieces count from 1 and rows from 0, so piece 3 is row 2. A CurrentPiece of 0 or beyond
        // the count leaves no row chosen.
        const bool live = remembered >= 1 && remembered <= count;
        c_.List1->setCurrentRow(live ? remembered - 1 : -1);
    }
    *designReady_ = true;
    design_.CurrentPiece = remembered;
    s_.redrawViews();
    s_.drawCurrentPiece(0);
}

void EditorController::listClicked(int row)
{
    // Drops calls made while the list is being rebuilt and calls for the row that is already
    // current. The second case lets other methods set CurrentPiece first and then move the row
    // without losing a multiple selection.
    if (!*designReady_ || row == design_.CurrentPiece - 1)
        return;
    if (row < 0 || row >= design_.PieceCount)
        return;
    design_.CurrentPiece = row + 1;
    // The flags are narrowed to this piece before the material entry is chosen below, since
    // materialChosen gives its material to the selection. In the other order, pieces selected
    // earlier could take over the clicked piece's material.
    for (int i = 1; i <= design_.PieceCount; ++i)
        design_.Pieces[i].Selected = i == design_.CurrentPiece ? FlagTrue : FlagFalse;
    s_.redrawViews();
    refresh3D();
    chooseMaterialEntry(design_.Pieces[design_.CurrentPiece].MaterialIndex);
}

void EditorController::listItemChecked(QListWidgetItem* item)
{
    if (!*designReady_)
        return;
    // The row is -1 for an item that is not in the list, which the next test rejects.
    const int k = c_.List1->row(item);
    if (k < 0 || k >= design_.PieceCount)
        return;
    design_.Pieces[k + 1].Shown = item->checkState() == Qt::Checked ? FlagTrue : FlagFalse;
    s_.drawCurrentPiece(0);
    HighlightCurrentPiece();
    refresh3D();
}

void EditorController::HighlightCurrentPiece()
{
    if (!*designReady_)
        return;
    // The callback reads the material index when it is called, so it sees the CurrentPiece of that
    // moment.
    markCurrentPiece(design_, meshes(), [this] { chooseMaterialEntry(currentMaterialIndex()); });
    s_.render3D();
}

void EditorController::SelectPickedPiece()
{
    if (!takePickedPiece(design_, meshes()))
        return;
    chooseMaterialEntry(currentMaterialIndex());
    // The row is derived from CurrentPiece, so listClicked returns at once if this change reaches
    // it, and the Selected flags stay as they are.
    c_.List1->setCurrentRow(design_.CurrentPiece - 1);
}

void EditorController::SyncMultiSelection()
{
    // The value is a piece number counted from 1. Without one, the list row and the length box
    // keep what they show, and the scene is still rendered.
    const std::optional<int> last = takeMarkedSelection(design_, meshes());
    if (last) {
        c_.List1->setCurrentRow(*last - 1);
        c_.Text2->setText(floatText(design_.Pieces[*last].Length));
    }
    s_.render3D();
}

void EditorController::SelectAllPieces()
{
    markAllPieces(design_, meshes());
    s_.render3D();
    s_.drawViewGrid();
    s_.drawCurrentPiece(0);
}

int EditorController::currentMaterialIndex() const
{
    // The clamp keeps the read inside Pieces: a CurrentPiece of -1 reads slot 0. The result may
    // still match no entry of the material box, which chooseMaterialEntry ignores.
    return design_.Pieces[std::clamp(design_.CurrentPiece, 0, Capacity::Pieces)].MaterialIndex;
}
