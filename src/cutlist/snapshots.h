// The snapshots of the 3D view: the picture a photo button keeps in its buffer, the
// bitmap files written from it, and the photo panel of the main window that takes them.
#pragma once

#include "platform/result.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <span>

class QWidget;

// The rendered picture drawn unscaled from the top-left corner of a black surface of
// `size`; a picture that is null (a device that never started) leaves it all black.
QImage pictureOnSurface(const QImage& rendered, QSize size);

// Writes `image` as a Windows bitmap to `path` through the atomic write, making the
// folder with its parents when it is missing.
Status writeSnapshotFile(const QString& path, const QImage& image);

// What taking and storing photos reads and writes of the main window and the program.
struct SnapshotContext {
    std::span<bool, 3> PhotoTaken;   // photo k was taken, or found when the design was opened
    std::array<QImage, 3>& buffers;  // Picture2(0..2): the pictures the save stores
    std::function<QString(int k)> photoFile{};     // the file of photo k beside the design
    // False while the design's title is another design's: a photo then waits in its
    // buffer for the save, which asks before it replaces that design's files.
    std::function<bool()> writeAtOnce{};
    std::function<QSize()> viewSize{};             // Picture1 in pixels
    std::function<QImage()> renderedImage{};       // Direct3DRM.Image
    std::function<void()> rebuildAndRender{};      // RebuildScene3D(PieceCount), Render
    std::function<void()> BuildPartsList{};        // the build with its message and 3D colours
    std::function<void()> check3Click{};           // the colouring the check box asks for
    std::function<bool()> colourByPart{};          // Check3 is checked
    std::function<void(int k, const QImage& photo)> showThumbnail{}; // Image1(k)
};

// Writes the picture at the 3D view's size as photo k and keeps the same picture in
// buffer k for the next save.
Status WriteSnapshotBitmap(SnapshotContext& c, int k, const QImage& rendered);
// Stores buffer k as photo k's file. A buffer that holds no picture writes nothing, so
// a stored photo is never replaced by an empty one.
Status SaveSnapshot(SnapshotContext& c, int k);
// Photo 0 from the 3D view in part colours into its buffer and thumbnail, for a save
// whose photo 0 was never taken; the save writes it with the design. Leaves
// PhotoTaken(0) as it is.
Status TakeFirstSnapshot(SnapshotContext& c);
// Click of photo button k: the picture goes into buffer k and thumbnail k, and into its
// file at once unless writeAtOnce() says the file is another design's.
Status takePhoto(SnapshotContext& c, int k);
