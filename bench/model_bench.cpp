// Benchmarks of the design core at the table limits: overlap scan and undo pushes.
#include "model/design.h"
#include "model/undo.h"

#include <benchmark/benchmark.h>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

// Counts heap allocations, so the undo benchmarks can show that a push allocates nothing.
static std::atomic<long> allocations{0};
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

std::unique_ptr<Design> fullDesign()
{
    auto d = std::make_unique<Design>();
    d->PieceCount = Capacity::Pieces;
    for (int i = 1; i <= Capacity::Pieces; ++i) {
        d->Pieces[i].X = i * 10.0;
        d->Pieces[i].Length = 900;
        d->Pieces[i].Orientation = 1;
    }
    d->CurrentPiece = 1;
    return d;
}

void BM_FindOverlaps500(benchmark::State& state)
{
    auto d = fullDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindOverlaps(*d));
}
BENCHMARK(BM_FindOverlaps500);

// A push that stores a level (the current piece changes every time) below the limit.
void BM_PushUndoSnapshot500(benchmark::State& state)
{
    auto d = fullDesign();
    auto h = std::make_unique<UndoHistory>();
    const long before = allocations;
    for (auto _ : state) {
        if (h->UndoLevel >= Capacity::UndoLevels - 1)
            h->UndoLevel = 0;
        d->Pieces[1].X += 1;
        PushUndoSnapshot(*d, *h);
    }
    state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(BM_PushUndoSnapshot500);

// A push at the 299-level limit: every stored level moves down by one.
void BM_PushUndoSnapshotAtLimit(benchmark::State& state)
{
    auto d = fullDesign();
    auto h = std::make_unique<UndoHistory>();
    for (int i = 0; i < Capacity::UndoLevels; ++i) {
        d->Pieces[1].X += 1;
        PushUndoSnapshot(*d, *h);
    }
    const long before = allocations;
    for (auto _ : state) {
        d->Pieces[1].X += 1;
        PushUndoSnapshot(*d, *h);
    }
    state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(BM_PushUndoSnapshotAtLimit);

} // namespace
