// The dimension mode through its controls: entering and leaving, the markers on the
// canvas, dimension lines made from two marker clicks, their labels placed, moved and
// re-axed, notes, deleting, zoom clicks, the table's limit, the holder's arrow keys
// and the refusal of a control the window left out.
#include "mode_fixture.h"

#include <QImage>
#include <QPixmap>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

struct ModeTest : ::testing::Test {
    DimensionWindow w;
    ScriptedPrompts prompts;

    void SetUp() override { buildChair(*w.design); }
    // Two markers, then a click on the canvas at `labelAt` to place the label.
    void dimension(QPointF first, QPointF second, QPointF labelAt)
    {
        w.clickMarker(first.x(), first.y());
        w.clickMarker(second.x(), second.y());
        sendMove(w.canvas(), w.mode->frame().scale.toPixels(labelAt.x(), labelAt.y()));
        w.clickCanvas(labelAt);
    }
};

} // namespace

TEST_F(ModeTest, EnteringLaysTheCanvasOverTheViewsAndLeavingGivesThemBack)
{
    w.enter();
    EXPECT_EQ(w.editorMode, 5);
    EXPECT_FALSE(w.canvas()->isHidden());
    EXPECT_EQ(w.canvas()->geometry(), QRect(1, 0, 916, 516));
    EXPECT_EQ(w.zoom()->value(), 30); // lowest point 700 mm
    EXPECT_FALSE(w.widget("List1")->isEnabled());
    EXPECT_TRUE(w.widget("Command38(0)")->isHidden());

    w.mode->EnterDimensionMode(); // the toolbar button again switches it off
    EXPECT_TRUE(w.canvas()->isHidden());
    EXPECT_TRUE(w.widget("List1")->isEnabled());
    EXPECT_EQ(w.editorMode, 5);

    w.enter();
    w.control("Command36")->click();
    EXPECT_TRUE(w.widget("Picture9")->isHidden());
    EXPECT_TRUE(w.widget("SunpoBarX")->isHidden());
    EXPECT_EQ(w.editorMode, 0);
}

TEST_F(ModeTest, EntryDrawsEvenWhenTheZoomDoesNotChange)
{
    w.zoom()->setValue(30);
    w.enter();
    EXPECT_GT(w.mode->state().Markers.count, 0);
    ASSERT_NE(w.marker(1), nullptr);
    EXPECT_TRUE(w.marker(1)->isVisible());
}

TEST_F(ModeTest, MarkersSitOnTheCornersOfEachView)
{
    w.enter();
    const struct {
        const char* name;
        double h, v;
        int view;
    } corners[] = {
        {"front: foot of the right leg", 450, 700, 1},
        {"front: seat's lower edge", 450, 289, 1},
        {"top: back leg's front edge", 0, 89, 2},
        {"top: front right corner", 450, 400, 2},
        {"side: foot of the front leg", 400, 700, 3},
    };
    const DimensionModeState& s = w.mode->state();
    for (const auto& c : corners) {
        SCOPED_TRACE(c.name);
        const int k = w.markerAt(c.h, c.v);
        ASSERT_GT(k, 0);
        EXPECT_EQ(s.Markers.ViewCode[k], c.view);
        const QPointF at = canvasPoint(s.Layout, c.view, c.h, c.v);
        const QPointF px = w.mode->frame().scale.toPixels(at.x(), at.y());
        EXPECT_LE((QPointF(w.marker(k)->geometry().center()) - px).manhattanLength(), 2);
        EXPECT_TRUE(w.marker(k)->isVisible());
    }
}

TEST_F(ModeTest, TwoMarkersMakeADimensionAlongTheirAxis)
{
    w.enter();
    const struct {
        const char* name;
        QPointF first, second;
        const char* axis;
        double value;
        int view;
    } cases[] = {
        {"overall width, front", {0, 700}, {450, 700}, "X", 450, 1},
        {"overall height, side", {400, 0}, {400, 700}, "Y", 700, 3},
        {"overall depth, top", {0, 0}, {0, 400}, "Y", 400, 2},
        {"seat height, diagonal keeps the last axis", {450, 0}, {0, 289}, "Y", 289, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.clickMarker(c.first.x(), c.first.y());
        EXPECT_EQ(w.mode->state().DimensionPickState, 1);
        w.clickMarker(c.second.x(), c.second.y());
        ++n;
        EXPECT_EQ(w.table.DimensionCount, n);
        EXPECT_EQ(w.mode->state().DimensionPickState, 3);
        EXPECT_EQ(w.record(n).Axis, QLatin1String(c.axis));
        EXPECT_EQ(w.record(n).Value, c.value);
        EXPECT_EQ(w.record(n).ViewCode, c.view);
        w.clickCanvas({2000, 1500});
        EXPECT_EQ(w.mode->state().DimensionPickState, 0);
        EXPECT_EQ(w.record(n).Value, c.value);
        EXPECT_EQ(w.label(n)->text(), QString::number(c.value));
        EXPECT_TRUE(w.label(n)->isVisible());
    }
}

TEST_F(ModeTest, ThePlacedLabelStandsWhereTheOutlineWas)
{
    w.enter();
    const QPointF at(1500, 2300);
    dimension({0, 700}, {450, 700}, at);
    const DimensionLine& r = w.record(1);
    EXPECT_EQ(r.LineStart.v, r.LineEnd.v);
    EXPECT_EQ(r.LineStart.v, r.LabelPos.v);
    // The label's top lands on the outline's top, 2 x ViewScale above the pointer.
    const CanvasScale& s = w.mode->frame().scale;
    EXPECT_NEAR(w.label(1)->y(), s.toPixels(0, at.y() - 4).y(), 1);

    // Clicking the label moves it, and its line with it; the value stays.
    sendMouse(w.label(1), {2, 2}, Qt::LeftButton);
    EXPECT_EQ(w.mode->state().DimensionPickState, 30);
    EXPECT_FALSE(w.label(1)->isVisible());
    const double before = r.LineStart.v;
    w.clickCanvas({1500, 2600});
    EXPECT_NEAR(r.LineStart.v - before, 300, 1e-6);
    EXPECT_EQ(r.Value, 450);
    EXPECT_TRUE(w.label(1)->isVisible());
}

TEST_F(ModeTest, RightClickOrSpaceSwitchesTheAxis)
{
    w.enter();
    w.control("Option1(1)")->click(); // horizontal
    w.clickMarker(450, 0);
    w.clickMarker(0, 289);
    EXPECT_EQ(w.record(1).Axis, QStringLiteral("X"));
    EXPECT_EQ(w.record(1).Value, 450);
    w.clickCanvas({2000, 1500}, Qt::RightButton);
    EXPECT_EQ(w.record(1).Axis, QStringLiteral("Y"));
    EXPECT_EQ(w.record(1).Value, 289);
    EXPECT_TRUE(w.control("Option1(0)")->isChecked());
    sendKey(w.canvas(), Qt::Key_Space);
    EXPECT_EQ(w.record(1).Axis, QStringLiteral("X"));
    EXPECT_EQ(w.label(1)->text(), QStringLiteral("450"));

    // Two points at one height cannot measure up and down: told, and nothing changes.
    w.clickCanvas({2000, 1500});
    prompts.answerMessage(Answer::Ok);
    w.clickMarker(0, 700);
    w.clickMarker(450, 700);
    sendKey(w.canvas(), Qt::Key_Space);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("この方向は長さが0mmになるため変更できません。"));
    EXPECT_EQ(w.record(2).Axis, QStringLiteral("X"));
}

TEST_F(ModeTest, DeleteHidesTheCurrentDimension)
{
    w.enter();
    dimension({0, 700}, {450, 700}, {1500, 2300});
    w.control("Command37")->click();
    EXPECT_EQ(w.record(1).Value, 0);
    EXPECT_FALSE(w.label(1)->isVisible());
    EXPECT_EQ(w.table.DimensionCount, 1); // the record keeps its number
}

TEST_F(ModeTest, ANoteIsEditedThroughItsLabel)
{
    w.table.DimensionCount = 1;
    w.table.DimensionLines[1] = {3, {}, {}, {}, {}, 999, {40, 50}, QStringLiteral("Paint"), 0};
    w.enter();
    EXPECT_EQ(w.label(1)->text(), QStringLiteral("Paint"));

    prompts.answerInput(QStringLiteral("say \"oil\"")).answerMessage(Answer::Ok);
    sendMouse(w.label(1), {2, 2}, Qt::LeftButton);
    EXPECT_EQ(prompts.asked().size(), 2u); // the text, then why it is refused
    EXPECT_EQ(w.record(1).Axis, QStringLiteral("Paint"));
    EXPECT_EQ(w.mode->state().DimensionPickState, 0);

    w.root.move(250, 120);
    prompts.answerInput(QStringLiteral("Oil twice"));
    sendMouse(w.label(1), {2, 2}, Qt::LeftButton);
    EXPECT_EQ(prompts.proposedInputs().back(), QStringLiteral("Paint"));
    EXPECT_EQ(prompts.asked().back().place, QPoint(277, 173)); // 400 and 800 twips in from the window's corner
    EXPECT_EQ(w.mode->state().DimensionPickState, 3);
    w.clickCanvas({1000, 1000});
    EXPECT_EQ(w.record(1).Axis, QStringLiteral("Oil twice"));
    EXPECT_EQ(w.record(1).Value, 999);
    EXPECT_EQ(w.record(1).LabelPos.h, 1000 - 4); // where the outline was
    EXPECT_EQ(w.label(1)->text(), QStringLiteral("Oil twice"));
}

TEST_F(ModeTest, TheThousandthDimensionIsTheLast)
{
    w.table.DimensionCount = 999; // deleted records still count
    w.enter();
    dimension({0, 700}, {450, 700}, {1500, 2300});
    EXPECT_EQ(w.table.DimensionCount, 1000);
    prompts.answerMessage(Answer::Ok);
    w.clickMarker(400, 0);
    w.clickMarker(400, 700);
    EXPECT_EQ(w.table.DimensionCount, 1000);
    EXPECT_EQ(w.mode->state().DimensionPickState, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("寸法線は1000本")));
    EXPECT_EQ(w.record(1000).Value, 450);
    prompts.answerMessage(Answer::Ok); // a new note is refused before its text is asked
    w.control("Command16")->click();
    EXPECT_EQ(w.table.DimensionCount, 1000);
    EXPECT_EQ(prompts.asked().size(), 2u);
}

TEST_F(ModeTest, ANewNoteIsPlacedWithTheNextClick)
{
    w.enter();
    w.root.move(250, 120);
    prompts.answerInput(QStringLiteral("Oak"));
    w.control("Command16")->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].place, QPoint(277, 173)); // as a note's label places its box
    ASSERT_EQ(w.table.DimensionCount, 1);
    EXPECT_EQ(w.mode->state().DimensionPickState, 3);
    w.clickCanvas({600, 700});
    EXPECT_EQ(w.record(1).Axis, QStringLiteral("Oak"));
    EXPECT_EQ(w.record(1).Value, 999);
    EXPECT_EQ(w.record(1).ViewCode, 0);
    EXPECT_TRUE(w.label(1)->isVisible());
}

TEST_F(ModeTest, ANoteThatBeginsLikeATagIsShownAsWritten)
{
    // Drawn as markup, the note stands 900 pixels high without its tag.
    const QString note = QStringLiteral("<p style=font-size:900px>Oak & ash");
    w.enter();
    prompts.answerInput(note);
    w.control("Command16")->click();
    w.clickCanvas({600, 700});
    QLabel* label = w.label(1);
    EXPECT_EQ(label->text(), note);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_LT(label->sizeHint().height(), 3 * label->fontMetrics().lineSpacing());
    // What it draws is what the same label draws when told outright to show plain text.
    const QImage drawn = label->grab().toImage();
    label->setTextFormat(Qt::PlainText);
    label->setText(note);
    EXPECT_TRUE(label->grab().toImage() == drawn) << "the note is drawn as markup";
}

TEST_F(ModeTest, ANoteTakesNoMoreThanTheDesignFileReadsBack)
{
    // The box cuts a pasted text at the note's bound, so every note saved opens again.
    w.enter();
    prompts.answerInput(QString(Capacity::NoteText + 500, QLatin1Char('n')));
    w.control("Command16")->click();
    w.clickCanvas({600, 700});
    EXPECT_EQ(w.record(1).Axis, QString(Capacity::NoteText, QLatin1Char('n')));
}

TEST_F(ModeTest, IdleClicksZoomAboutThePoint)
{
    w.enter();
    w.clickCanvas({800, 900});
    EXPECT_EQ(w.zoom()->value(), 31);
    EXPECT_EQ(w.mode->state().DimensionZoomCentre, QPointF(800, 900));
    w.clickCanvas({800, 900}, Qt::RightButton);
    EXPECT_EQ(w.zoom()->value(), 30);
    w.clickCanvas({800, 900}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w.zoom()->value(), 30);
    w.zoom()->setValue(40);
    w.clickCanvas({100, 100});
    EXPECT_EQ(w.zoom()->value(), 40);
    EXPECT_EQ(w.mode->state().DimensionZoomCentre, QPointF(100, 100)); // kept for the next drawing
}

TEST_F(ModeTest, ARedrawWithFewerMarkersHidesTheRest)
{
    w.enter();
    const int before = w.mode->state().Markers.count;
    w.design->PieceCount = 1;
    w.control("Check2")->click(); // any redraw
    const int after = w.mode->state().Markers.count;
    ASSERT_LT(after, before);
    EXPECT_TRUE(w.marker(after)->isVisible());
    EXPECT_FALSE(w.marker(after + 1)->isVisible());
}

TEST_F(ModeTest, OpeningAnotherDesignForgetsMarkersLabelsAndAFirstPick)
{
    w.enter();
    dimension({0, 700}, {450, 700}, {1500, 2300});
    w.clickMarker(400, 0);
    w.mode->ClearDimensionControls();
    EXPECT_EQ(w.table.DimensionCount, 0);
    EXPECT_EQ(w.mode->state().DimensionPickState, 0);
    EXPECT_EQ(w.marker(1), nullptr);
    EXPECT_EQ(w.label(1), nullptr);
}

TEST_F(ModeTest, ArrowKeysOnTheHolderMoveEveryPiece)
{
    w.enter();
    dimension({0, 700}, {450, 700}, {1500, 2300});
    const DimensionLine kept = w.record(1);
    sendKey(w.widget("Picture3"), Qt::Key_Right);
    sendKey(w.widget("Picture3"), Qt::Key_Up);
    sendKey(w.widget("Picture3"), Qt::Key_Up, Qt::ShiftModifier); // not with Shift
    EXPECT_EQ(w.design->Pieces[1].X, 50);
    EXPECT_EQ(w.design->Pieces[5].Z, -50);
    EXPECT_EQ(w.viewsRedrawn, 2);
    EXPECT_EQ(w.record(1).LineStart.v, kept.LineStart.v);
}

TEST_F(ModeTest, AResizeGivesTheCanvasItsPlaceBack)
{
    w.enter();
    w.canvas()->setGeometry(0, 0, 100, 100); // as the window's own layout would
    w.mode->windowLaidOut();
    EXPECT_EQ(w.canvas()->geometry(), QRect(1, 0, 916, 516));
    EXPECT_EQ(w.mode->image().size(), QSize(916, 516));
}

TEST_F(ModeTest, PanelSwitchesForPartColoursAndGuideLines)
{
    w.enter();
    const DimensionModeState& s = w.mode->state();
    const auto pixel = [&](int view, double h, double v) {
        const QPointF c = canvasPoint(s.Layout, view, h, v);
        return w.mode->image().pixelColor(w.mode->frame().scale.toPixels(c.x(), c.y()).toPoint());
    };
    // The front view's top edge of the legs, and its dotted line 150 left of the drawing.
    EXPECT_EQ(pixel(1, 20, 0), QColor(Qt::black));
    const auto dotted = [&] { // non-white pixels in a band three pixels high along the line
        const QImage& image = w.mode->image();
        const CanvasScale& scale = w.mode->frame().scale;
        const QPointF from = canvasPoint(s.Layout, 1, -230, 0), to = canvasPoint(s.Layout, 1, -70, 0);
        const QPoint a = scale.toPixels(from.x(), from.y()).toPoint(), b = scale.toPixels(to.x(), to.y()).toPoint();
        int ink = 0;
        for (int x = a.x(); x <= b.x(); ++x)
            for (int y = a.y() - 1; y <= a.y() + 1; ++y)
                ink += image.pixelColor(x, y) != QColor(Qt::white);
        return ink;
    };
    EXPECT_GT(dotted(), 0);

    w.control("Command8")->click();
    EXPECT_TRUE(w.control("Check3")->isChecked());
    EXPECT_EQ(pixel(1, 20, 0), QColor(Qt::darkGreen));
    w.control("Check2")->click();
    EXPECT_EQ(dotted(), 0);
    EXPECT_EQ(pixel(1, 20, 0), QColor(Qt::darkGreen)); // the outlines stay
}

// A window that leaves a control out finds out when it builds the mode, not by a button
// that does nothing; nothing of the refused mode stays.
TEST_F(ModeTest, AControlLeftOutIsRefusedByName)
{
    using Leave = void (*)(DimensionMode::Controls&);
    const std::pair<const char*, Leave> cases[] = {
        {"DimensionMode::Controls::Command36 ", [](DimensionMode::Controls& c) { c.Command36 = nullptr; }},
        {"DimensionMode::Controls::Option1[1] ", [](DimensionMode::Controls& c) { c.Option1[1] = nullptr; }},
        {"DimensionMode::Controls::sunpo_zoom ", [](DimensionMode::Controls& c) { c.sunpo_zoom = nullptr; }},
        {"DimensionMode::Controls::Command38_0 ", [](DimensionMode::Controls& c) { c.Command38_0 = nullptr; }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        DimensionMode::Controls controls = w.controls();
        leave(controls);
        QObject window;
        try {
            DimensionMode refused(&window, controls, *w.design, w.table, {});
            ADD_FAILURE() << "built with the control left out";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_TRUE(window.children().isEmpty());
    }
}
