// Benchmark of the cutting plan at the piece limit: 500 pieces over 20 materials in the
// parts-list order, lengths varied so the bars fill unevenly.
#include "cutlist/cuttingplan.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<Design> plannedDesign(int pieces, int materials)
{
    auto d = std::make_unique<Design>();
    for (int m = 0; m < materials; ++m)
        d->DesignMaterials[m] = {89.0 + m, 19, 1820.0 + 300 * (m % 4), 398.0 + m,
                                 QStringLiteral("M%1").arg(m), QStringLiteral("2")};
    d->DesignMaterialCount = static_cast<int16_t>(materials);
    const int perMaterial = pieces / materials;
    int n = 0;
    for (int m = materials - 1; m >= 0; --m) {
        for (int i = 0; i < perMaterial; ++i) {
            PieceRecord& p = d->Pieces[++n];
            p.MaterialIndex = static_cast<int16_t>(m);
            p.Length = 1800.0f - 67.5f * static_cast<float>(i); // longest first, as sorted
            p.Orientation = 1;
        }
    }
    d->PieceCount = n;
    return d;
}

void BM_CuttingPlan500Pieces20Materials(benchmark::State& state)
{
    const auto d = plannedDesign(500, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(makeCuttingPlan(*d));
}
BENCHMARK(BM_CuttingPlan500Pieces20Materials)->Unit(benchmark::kMicrosecond);

} // namespace
