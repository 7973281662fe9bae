// The front and top views in the main window: the views and their scroll bars take the
// places of Picture6, Picture5, DispSC, DispSCY, DispSCZ and size in the control table,
// share the window's view values, and reach the window, editing and the 3D view through
// their hooks.
#include "mainview.h"

#include "shell/common/appstate.h"
#include "model/editing/calcdialog.h"
#include "model/editing/editing.h"
#include "mainviewcontrols.h"

#include "model/design.h"
#include "model/editcommands.h"
#include "platform/folders.h"
#include "views2d/viewwidgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The view scroll values as the window is built: each showing starts from the table's
// ranges, steps and values, as the old window re-created its bars.
void resetViewScrollValues(ViewState& s)
{
    const std::pair<const char*, ScrollValue*> bars[] = {
        {"size", &s.size}, {"DispSC", &s.DispSC}, {"DispSCY", &s.DispSCY}, {"DispSCZ", &s.DispSCZ}};
    for (const ScrollBarRecord& r : mainViewScrollBars()) {
        for (const auto& [name, value] : bars) {
            if (qstrcmp(r.objectName, name) == 0)
                *value = ScrollValue(int16_t(r.minimum), int16_t(r.maximum), int16_t(r.value), int16_t(r.smallStep),
                                     int16_t(r.largeStep));
        }
    }
}

} // namespace

std::map<QString, QWidget*> MainView::createViews()
{
    resetViewScrollValues(state()); // before the views hook the values' Change events
    views_ = new Views2D(document_.design, document_.history, state(), this);
    const ViewControls c = createViewControls(*views_, this);
    return {{QStringLiteral("Picture6"), c.Front}, {QStringLiteral("Picture5"), c.Top},
            {QStringLiteral("DispSC"), c.DispSC},  {QStringLiteral("DispSCY"), c.DispSCY},
            {QStringLiteral("DispSCZ"), c.DispSCZ}, {QStringLiteral("size"), c.size}};
}

void MainView::connectViews()
{
    Views2D& v = *views_;
    v.setFillColours(&colourTable().FillColors);
    const MainViewControls& c = controls_;
    for (OrthoView* view : {c.Picture6, c.Picture5})
        view->setGrainPictures(&state().WoodGrain);

    ViewHooks& h = v.hooks();
    h.RebuildScene3D = [this](int32_t pieces) { services_.view3d.RebuildScene3D(*this, pieces); };
    h.Render3D = [this] { services_.view3d.Render3D(*this); };
    h.ShowHelpTopic = [this](int16_t topic) { msg_set(topic); };
    h.LeaveEnlarged3D = [this] { LeaveEnlarged3D(); };
    h.SetPieceListWidth = [this](double twips) {
        geometry_[QStringLiteral("List1")].Width = static_cast<float>(twips);
        applyGeometry(QStringLiteral("List1"));
    };
    h.ShowCurrentLength = [this](float length) {
        for (QLineEdit* box : {controls_.Text1, controls_.Text2})
            box->setText(floatText(length));
    };
    h.AskDistance = [this](const QString& title, const QString& prompt) {
        return static_cast<double>(askCalc(this, title, prompt));
    };
    h.RefreshPieceList = [this] {
        if (EditorController* editor = parts_.editor)
            editor->RefreshPieceList();
    };

    // Typing in the grid box is its Change, choosing a step from its list its Click.
    QComboBox* grid = c.Combo3;
    connect(grid, &QComboBox::editTextChanged, &v, &Views2D::gridComboChange);
    connect(grid, &QComboBox::textActivated, &v, &Views2D::gridComboClick);
    // The views round to the grid while "グリッドに合わせる" is ticked; the box is built
    // unticked at every showing, the view values outlive it.
    QCheckBox* snap = c.Grid_Check;
    v.state().GridSnap = snap->isChecked();
    connect(snap, &QCheckBox::toggled, &v, [&v](bool on) { v.state().GridSnap = on; });
    connect(c.Command38_0, &QAbstractButton::clicked, &v, &Views2D::centreOnCurrentPiece);
}

void MainView::prepareViews()
{
    MainViewState& s = state();
    s.WoodGrain = loadGrainPictures(AppFolder());
    ViewTexts& t = views_->texts();
    t.FrontTitle = uiText(55, QStringLiteral("前から見た図"));
    t.TopTitle = uiText(56, QStringLiteral("上から見た図"));
    t.WidthPrefix = uiText(79, QStringLiteral("横幅最大="));
    t.HeightPrefix = uiText(80, QStringLiteral("高さ最大="));
    t.DepthPrefix = uiText(81, QStringLiteral("奥行最大"));
    t.MoveTitle = uiText(191, QStringLiteral("移動"));
    t.MovePrompt = uiText(192, QStringLiteral("移動距離は? (mm単位) (式の記入も出来ます。例 1800-150 ) "));
    t.LengthWord = uiText(10, QStringLiteral("長さ"));
    t.RangeRefusal = rangeRefusalText();
}

void MainView::hideGhosts()
{
    for (ViewId id : {ViewId::Front, ViewId::Top})
        views_->scene(id).Ghost.Visible = false;
    emit views_->changed();
}
