// The full repaint of the front and top views (model pass, and model pass with
// painting both views into images) at 100, 250 and 500 pieces: it must grow linearly.
// One step of a drag at the same sizes: a move scans every other piece's corners, marks
// them and shows the ghost; it must stay well within a frame.
#include "views2d/viewpaint.h"
#include "model/undo.h"

#include "benchdesign.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Fixture {
    std::unique_ptr<Design> design;
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    Views2D views;
    explicit Fixture(int pieces) : design(designOf(pieces)), views(*design, *history)
    {
        views.state().ViewExtents = {7500, 4920, 7500, 4920};
        views.size_Change();
    }
};

void BM_RedrawViews(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state)
        f.views.RedrawViews();
}

void BM_RedrawAndPaintBothViews(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    QImage image(500, 328, QImage::Format_RGB32);
    const GrainPictures grain;
    for (auto _ : state) {
        f.views.RedrawViews();
        QPainter p(&image);
        paintFrontView(p, f.views, viewTransform(f.views.state(), ViewId::Front, image.size()), grain);
        paintTopView(p, f.views, viewTransform(f.views.state(), ViewId::Top, image.size()), grain);
    }
}

// A move step that catches no corner, so every other piece is scanned; the pointer
// alternates between two places so each step computes afresh. With `paint` both views
// are painted as well, as the screen would after the step.
void moveSteps(benchmark::State& state, bool paint)
{
    Fixture f(static_cast<int>(state.range(0)));
    Views2D& v = f.views;
    const int32_t cur = f.design->CurrentPiece;
    // The press grabs the middle of the image; the steps move the ghost far below the
    // design.
    const PieceImage& im = v.scene(ViewId::Front).Images[static_cast<size_t>(cur)];
    const double scale = v.state().ViewScale;
    const double x = im.Width / 2 * scale, y = im.Height / 2 * scale;
    v.imageMouseMove(ViewId::Front, cur, 0, 0, x, y);
    v.imageMouseDown(ViewId::Front, cur, ViewInput::LeftButton, 0, x, y);
    QImage image(500, 328, QImage::Format_RGB32);
    const GrainPictures grain;
    int i = 0;
    for (auto _ : state) {
        const double dy = (5000 + (i++ % 2) * 300) * scale;
        v.imageMouseMove(ViewId::Front, cur, ViewInput::LeftButton, 0, x + 1234 * scale, y + dy);
        if (paint) {
            QPainter p(&image);
            paintFrontView(p, v, viewTransform(v.state(), ViewId::Front, image.size()), grain);
            paintTopView(p, v, viewTransform(v.state(), ViewId::Top, image.size()), grain);
        }
    }
    state.counters["ghost_left"] = v.scene(ViewId::Front).Ghost.Left;
}

void BM_MoveStep(benchmark::State& state)
{
    moveSteps(state, false);
}

void BM_MoveStepAndPaint(benchmark::State& state)
{
    moveSteps(state, true);
}

} // namespace

BENCHMARK(BM_MoveStep)->Arg(100)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MoveStepAndPaint)->Arg(100)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawViews)->Arg(100)->Arg(250)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawAndPaintBothViews)->Arg(100)->Arg(250)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
