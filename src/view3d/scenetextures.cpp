// Generated texture pictures: wood grain from a fixed-seed random walk of streaks, and
// the overlap hatches.
#include "scenetextures.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr int Side = 256;

// The engine's raw output only, so the picture does not depend on how a standard
// library implements its distributions.
double unit(std::mt19937& random) { return static_cast<double>(random()) / 4294967296.0; }

// Near-white with darker streaks running down the picture: each column takes the shade
// of a slowly wandering streak profile, and each streak drifts a little sideways.
QImage grainAlongHeight()
{
    std::mt19937 random(20240611u);
    double profile[Side];
    double level = 0;
    for (double& p : profile) {
        level = 0.85 * level + 0.15 * unit(random);
        p = level;
    }
    double phase[Side];
    for (double& p : phase)
        p = unit(random) * 6.2831853;
    QImage image(Side, Side, QImage::Format_RGB888);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const double drift = 2.0 * std::sin(y / 40.0 + phase[x % Side]);
            const int col = (x + static_cast<int>(std::lround(drift)) + Side) % Side;
            const double streak = std::pow(profile[col], 3.0); // few dark streaks, most wood pale
            const int shade = static_cast<int>(std::lround(250.0 - 60.0 * streak));
            image.setPixel(x, y, qRgb(shade, shade - 8, shade - 24));
        }
    }
    return image;
}

// Black bars on white in three bands, slanting by `slant` (radians) from the horizontal.
QImage hatch(double slant)
{
    QImage image(Side, Side, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.translate(Side / 2.0, Side / 2.0);
    p.rotate(slant * 180.0 / 3.14159265358979);
    p.translate(-Side / 2.0, -Side / 2.0);
    for (int band = 0; band < 3; ++band)
        for (int bar = 0; bar < 3; ++bar)
            p.drawRect(QRectF(-Side / 2.0, band * 85.0 + 14 + bar * 20.0, Side * 2.0, 8));
    p.end();
    return image;
}

QImage plainWhite()
{
    QImage image(Side, Side, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

ScenePictures makePictures()
{
    ScenePictures s;
    s.Grain1 = grainAlongHeight();
    s.Grain2 = s.Grain1.transformed(QTransform().rotate(90));
    s.Overlap1 = hatch(0.08);
    s.Overlap2 = s.Overlap1.transformed(QTransform().rotate(90));
    s.Plain = plainWhite();
    return s;
}

} // namespace

const ScenePictures& scenePictures()
{
    static const ScenePictures pictures = makePictures();
    return pictures;
}
