// Cursors: the system cursors as Qt's shapes, resource cursors from their pixels.
#include "qt_backend.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace platform::qt {

// A listed system id picks a Qt shape at once, whatever pixels the cursor carries. Other cursors
// are drawn from their own pixels.
QCursor qtCursor(HCURSOR cursor)
{
    const CursorInfo info = cursorInfo(cursor);
    switch (info.systemId) {
    case 32513: return QCursor(Qt::IBeamCursor);
    case 32514: return QCursor(Qt::WaitCursor);
    case 32515: return QCursor(Qt::CrossCursor);
    case 32516: return QCursor(Qt::UpArrowCursor);
    case 32640: return QCursor(Qt::SizeAllCursor);
    case 32642: return QCursor(Qt::SizeFDiagCursor);
    case 32643: return QCursor(Qt::SizeBDiagCursor);
    case 32644: return QCursor(Qt::SizeHorCursor);
    case 32645: return QCursor(Qt::SizeVerCursor);
    default: break;
    }
    // An unlisted id without a usable size ends as the arrow, so the image below is not made
    // empty.
    if (info.width <= 0 || info.height <= 0) {
        return QCursor(Qt::ArrowCursor);
    }
    QImage image(info.width, info.height, QImage::Format_ARGB32);
    for (int y = 0; y < info.height; ++y) {
        for (int x = 0; x < info.width; ++x) {
            // Rows follow each other without padding: at width 32, x 5 of row 2 is index 2 * 32 +
            // 5 = 69.
            image.setPixel(x, y, info.pixels[static_cast<std::size_t>(y * info.width + x)]);
        }
    }
    return QCursor(QPixmap::fromImage(image), info.hotX, info.hotY);
}

}  // namespace platform::qt
