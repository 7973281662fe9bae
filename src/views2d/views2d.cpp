// The views' controller: construction, the scroll bars' Change events, part colours
// and finding the piece image under the pointer.
#include "views2d.h"

#include "model/partcolour.h"

Views2D::Views2D(Design& design, UndoHistory& history, QObject* parent)
    : Views2D(design, history, ownState_, parent)
{
}

Views2D::Views2D(Design& design, UndoHistory& history, ViewState& state, QObject* parent)
    : QObject(parent), design_(design), history_(history), state_(state)
{
    state_.size.Change = [this] { size_Change(); };
    for (ScrollValue* bar : {&state_.DispSC, &state_.DispSCY, &state_.DispSCZ})
        bar->Change = [this, bar] { scrollChanged(*bar); };
    front_.Marks[0].LabelWidthTwips = 1455; // ScaleX_Lbl
    front_.Marks[1].LabelWidthTwips = 1395; // ScaleY_Lbl
    front_.MarkCount = 2;
    top_.Marks[0].LabelWidthTwips = 1515;   // ScaleZ_Lbl
    top_.MarkCount = 1;
}

Views2D::~Views2D()
{
    // A state kept by the host must not call into views that are gone.
    for (ScrollValue* bar : {&state_.size, &state_.DispSC, &state_.DispSCY, &state_.DispSCZ})
        bar->Change = nullptr;
}

uint32_t Views2D::partColour(int row) const
{
    if (!fillColours_)
        return 0;
    return (*fillColours_)[static_cast<size_t>(partColourNumber(row))];
}

// A scroll bar's Change (and Scroll) event: its value becomes the edge it stands for;
// the views repaint only once the window has finished loading or zooming.
void Views2D::scrollChanged(ScrollValue& bar)
{
    const float v = bar.Value();
    if (&bar == &state_.DispSC) {
        state_.Top.Left = v;
        state_.Front.Left = v;
    } else if (&bar == &state_.DispSCY) {
        state_.Front.Top = v;
    } else {
        state_.Top.Top = v;
    }
    if (state_.LoadComplete == 1)
        RedrawViews();
    emit changed();
}

int Views2D::imageAt(ViewId view, double x, double y) const
{
    const ViewScene& s = scene(view);
    for (auto it = shownImages_.rbegin(); it != shownImages_.rend(); ++it) {
        if (*it > design_.PieceCount) // the piece was removed since the last drawing
            continue;
        const PieceImage& im = s.Images[static_cast<size_t>(*it)];
        if (im.Visible && x >= im.Left && x < im.Left + im.Width && y >= im.Top && y < im.Top + im.Height)
            return *it;
    }
    return -1;
}
