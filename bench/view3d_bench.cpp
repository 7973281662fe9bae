// One editing action as the user waits for it: the undo snapshot, both 2D views
// repainted and painted, the 3D scene rebuilt and rendered. At 500 pieces it should fit
// in a frame (16.7 ms) with room to spare, and cost little more than at 100: the views
// paint and draw again only where the edit changed them. The parts are timed apart too,
// to show what costs what; the whole 3D drawing (after a turn of the view, a new start)
// is timed on its own. bench/two_cores.sh runs the action on two cores.
#include "model/undo.h"
#include "view3d/engine/direct3drm.h"
#include "view3d/scene3d.h"
#include "views2d/viewpaint.h"

#include "benchdesign.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int ViewWidth = 421, ViewHeight = 316; // the 3D view as the window lays it out

struct Fixture {
    std::unique_ptr<Design> design;
    UndoHistory history;
    Views2D views;
    int32_t window;
    Scene3D scene;
    QImage image{500, 328, QImage::Format_RGB32};
    GrainPictures grain;

    explicit Fixture(int pieces)
        : design(designOf(pieces)), views(*design, history),
          window(registerViewWindow([] { return QSize(ViewWidth, ViewHeight); })),
          scene(*design, Engine3D(), window)
    {
        views.state().ViewExtents = {7500, 4920, 7500, 4920};
        views.size_Change();
        StartUndoHistory(*design, history);
        scene.inputs().FormActive = true;
        scene.inputs().TextureMode = true;
        scene.RestartScene3D();
    }
    ~Fixture()
    {
        Engine3D().Quit();
        unregisterViewWindow(window);
    }

    // The edit itself: the current piece moves by a millimetre, back and forth.
    void edit(int step)
    {
        PushUndoSnapshot(*design, history);
        moveCurrentPiece(step);
    }
    void moveCurrentPiece(int step) { design->Pieces[static_cast<size_t>(design->CurrentPiece)].X += step % 2 ? 1 : -1; }
    void repaint2D()
    {
        views.RedrawViews();
        QPainter p(&image);
        paintFrontView(p, views, viewTransform(views.state(), ViewId::Front, image.size()), grain);
        paintTopView(p, views, viewTransform(views.state(), ViewId::Top, image.size()), grain);
    }
    void rebuild3D()
    {
        scene.RebuildScene3D(design->PieceCount);
        scene.Render();
    }
};

void BM_EditingAction(benchmark::State& state)
{
    // Held on the heap: the undo history is far larger than a stack.
    auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
    Fixture& f = *fixture;
    int step = 0;
    for (auto _ : state) {
        f.edit(++step);
        f.repaint2D();
        f.rebuild3D();
    }
}

void BM_Rebuild3DOnly(benchmark::State& state)
{
    auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
    Fixture& f = *fixture;
    int step = 0;
    for (auto _ : state) {
        f.moveCurrentPiece(++step);
        f.scene.RebuildScene3D(f.design->PieceCount);
    }
}

// The 3D part of an action: one piece moved, the scene rebuilt and drawn.
void BM_RebuildAndRender3D(benchmark::State& state)
{
    auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
    Fixture& f = *fixture;
    int step = 0;
    for (auto _ : state) {
        f.moveCurrentPiece(++step);
        f.rebuild3D();
    }
}

void BM_SnapshotOnly(benchmark::State& state)
{
    auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
    Fixture& f = *fixture;
    int step = 0;
    for (auto _ : state)
        f.edit(++step);
}

// A render with nothing changed since the last one, so nothing is drawn anew.
void BM_Render3DUnchanged(benchmark::State& state)
{
    auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
    Fixture& f = *fixture;
    for (auto _ : state)
        f.scene.Render();
}

// A render that draws every pixel anew, as after a turn of the view.
void BM_Render3DWhole(benchmark::State& state)
{
    auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
    Fixture& f = *fixture;
    for (auto _ : state)
        f.scene.engine().Render(true);
}

// The whole drawing with the pieces textured (MeshAlpha 1) and transparent (0.6, sorted
// and blended without the grain).
void BM_Render3DTransparent(benchmark::State& state)
{
    auto fixture = std::make_unique<Fixture>(500);
    Fixture& f = *fixture;
    f.scene.inputs().MeshAlpha = state.range(0) ? 0.6 : 1.0;
    f.scene.RestartScene3D();
    for (auto _ : state)
        f.scene.engine().Render(true);
}

void BM_Repaint2DUnchanged(benchmark::State& state)
{
    auto fixture = std::make_unique<Fixture>(static_cast<int>(state.range(0)));
    Fixture& f = *fixture;
    for (auto _ : state)
        f.repaint2D();
}

} // namespace

BENCHMARK(BM_EditingAction)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Rebuild3DOnly)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RebuildAndRender3D)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SnapshotOnly)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Render3DUnchanged)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Render3DWhole)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Render3DTransparent)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Repaint2DUnchanged)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!engineHasOpenGL())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
