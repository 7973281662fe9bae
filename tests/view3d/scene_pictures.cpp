// Taking and comparing pictures of the 3D scene.
#include "scene_pictures.h"

#include "view3d/engine/light.h"
#include "view3d/engine/meshbuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>

// Draws the scene once and reads the image and the picks from that same drawing, row by row, so
// the picks of two shots match up index by index when size and step agree. The other functions
// count differing pixels, load references from a directory fixed at build time, and save actual
// pictures beside the running binary.
ScenePicture takeScenePicture(Scene3D& scene, int step)
{
    scene.Render();
    ScenePicture shot;
    shot.image = scene.engine().Image();
    for (int y = step / 2; y < shot.image.height(); y += step)
        for (int x = step / 2; x < shot.image.width(); x += step) {
            int piece = 0;
            const auto pick = scene.engine().Pick(x, y);
            const auto nearest = pick && pick->PickedCount() > 0 ? pick->PickedObject(0) : nullptr;
            // The pick gives a mesh handle, so the piece number has to be searched for; 0 stays
            // when nothing was hit or the mesh is no piece's.
            for (int i = 1; nearest && piece == 0 && i <= Capacity::Pieces; ++i)
                if (const auto mesh = scene.pieceMesh(i); mesh && mesh->lp == nearest->lp)
                    piece = i;
            shot.picks.push_back(piece);
        }
    return shot;
}

int differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    // A reference that failed to load is a null 0 × 0 image, so a 200 × 150 picture against it
    // counts as 30000 differing pixels.
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    // The rows can be read as QRgb only in a 32-bit format.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance ||
                std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance)
                ++count;
    }
    return count;
}

QImage referencePicture(const QString& name)
{
    return QImage(QStringLiteral(KURVAST_SCENE_PICTURES "/") + name + QStringLiteral(".png"));
}

void keepActualPicture(const QString& name, const QImage& actual)
{
    actual.save(QDir(QCoreApplication::applicationDirPath()).filePath(name + QStringLiteral("-actual.png")));
}
