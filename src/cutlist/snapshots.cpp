// Taking the 3D view's picture into a photo buffer and writing the snapshot bitmaps.
#include "cutlist/snapshots.h"

#include "platform/atomicfile.h"
#include "platform/textfile.h"
#include "shell/common/appstate.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

bool validPhoto(int k) { return k >= 0 && k < 3; }

} // namespace

QImage pictureOnSurface(const QImage& rendered, QSize size)
{
    QImage surface(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    surface.fill(Qt::black);
    if (!rendered.isNull()) {
        QPainter p(&surface);
        p.drawImage(QPoint(0, 0), rendered);
    }
    return surface;
}

Status writeSnapshotFile(const QString& path, const QImage& image)
{
    // The message, the file, and what stopped the write when the system said so.
    const auto failed = [&path](const WriteStatus& written) {
        QString text = uiText(284, QStringLiteral("写真を保存できませんでした。")) + QLatin1Char('\n')
                       + shownName(path);
        if (const QString cause = written.causeText(); !cause.isEmpty())
            text += QLatin1Char('\n') + cause;
        return Status::failure(text);
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return failed(WriteStatus());
    // A folder that cannot be made is told by the write's cause: missing, not allowed, read-only.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const WriteStatus written = writeFileAtomically(path, bytes); !written)
        return failed(written);
    return {};
}

Status WriteSnapshotBitmap(SnapshotContext& c, int k, const QImage& rendered)
{
    Q_ASSERT(validPhoto(k));
    const QImage whole = pictureOnSurface(rendered, c.viewSize());
    // The buffer keeps the whole view, whatever the write did: the save then stores the
    // same photo. A fixed square from the view's top-left corner would replace the photo
    // with a corner of it, since the view is larger than the square.
    c.buffers[static_cast<size_t>(k)] = whole;
    return writeSnapshotFile(c.photoFile(k), whole);
}

Status SaveSnapshot(SnapshotContext& c, int k)
{
    Q_ASSERT(validPhoto(k));
    const QImage& buffer = c.buffers[static_cast<size_t>(k)];
    if (buffer.isNull())
        return {};
    return writeSnapshotFile(c.photoFile(k), buffer);
}

Status TakeFirstSnapshot(SnapshotContext& c)
{
    c.BuildPartsList(); // leaves the 3D view rendered in part colours
    QImage& buffer = c.buffers[0];
    buffer = pictureOnSurface(c.renderedImage(), c.viewSize());
    c.showThumbnail(0, buffer);
    c.check3Click();
    return {};
}

Status takePhoto(SnapshotContext& c, int k)
{
    Q_ASSERT(validPhoto(k));
    if (c.colourByPart())
        c.BuildPartsList();
    else
        c.rebuildAndRender();
    c.PhotoTaken[static_cast<size_t>(k)] = true;
    c.rebuildAndRender();
    const QImage rendered = c.renderedImage();
    Status written;
    if (c.writeAtOnce())
        written = WriteSnapshotBitmap(c, k, rendered);
    else
        c.buffers[static_cast<size_t>(k)] = pictureOnSurface(rendered, c.viewSize());
    c.showThumbnail(k, c.buffers[static_cast<size_t>(k)]);
    return written;
}
