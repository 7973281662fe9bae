// The zone cursors of the piece images.
#include "dragcursors.h"

#include "platform/folders.h"
#include "viewpaint.h"

#include <QPixmap>

DragCursorSet loadDragCursors(const QString& folder)
{
    struct Entry {
        int16_t mode;
        const char* file;
        Qt::CursorShape fallback;
    };
    // The mode is used directly as the index into ByMode, so it must stay within 0..5.
    static constexpr Entry entries[] = {{1, "migiC.ico", Qt::SizeHorCursor},
                                        {2, "hidariC.ico", Qt::SizeHorCursor},
                                        {3, "shitac.ico", Qt::SizeVerCursor},
                                        {4, "ueC.ico", Qt::SizeVerCursor}};
    DragCursorSet set;
    // Filling comes first because the table covers modes 1 to 4 only; 0 and 5 keep this arrow.
    set.ByMode.fill(QCursor(Qt::SizeAllCursor));
    for (const Entry& e : entries) {
        const QImage icon = loadImageIgnoringCase(folder, QString::fromLatin1(e.file));
        const auto i = static_cast<size_t>(e.mode);
        // A failed load affects its own mode only, and FromFile stays false there.
        if (icon.isNull()) {
            set.ByMode[i] = QCursor(e.fallback);
            continue;
        }
        // Icons carry no hot spot: the arrows point away from the centre.
        set.ByMode[i] = QCursor(QPixmap::fromImage(icon), icon.width() / 2, icon.height() / 2);
        set.FromFile[i] = true;
    }
    return set;
}

const QCursor& dragCursor(int16_t dragMode)
{
    // Built on the first call and kept, so icon files changed later have no effect. QPixmap needs
    // the GUI application to exist by then.
    static const DragCursorSet set = loadDragCursors(AppFolder());
    // A mode outside 0..5, such as -1 or 6, takes entry 0.
    return set.ByMode[dragMode >= 0 && dragMode <= 5 ? static_cast<size_t>(dragMode) : 0];
}
