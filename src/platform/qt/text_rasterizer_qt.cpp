/*
 * Turns a font request into a Qt font and draws strings with it as 8-bit coverage masks. The
 * request is mapped to a family and style first, then to a pixel size, and finally stretched if a
 * width was asked for. The constructor settles font and metrics once; measuring and rendering then
 * read them without changing them, so a mask is exactly as wide as the measured advance.
 */
#include "text_rasterizer_qt.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <set>

namespace platform {
namespace {

// Cell height when a font asks for the default (height 0).
constexpr int defaultCellHeight = 16;

// Every byte becomes one character, so no input fails to decode, and the explicit length means the
// view needs no terminating zero.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Sets everything but the size, which the caller must choose afterwards because it depends on
// measuring this font.
QFont baseFont(const FontRequest& request)
{
    QFont font;
    if (request.face.empty()) {
        font.setFamily(request.fixedPitch ? QStringLiteral("monospace") : QStringLiteral("Arial"));
    } else {
        font.setFamily(QString::fromLatin1(request.face.c_str()));
    }
    if (request.fixedPitch) {
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    }
    font.setWeight(static_cast<QFont::Weight>(std::clamp(request.weight, 100, 900)));
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setStrikeOut(request.strikeOut);
    // Pair adjustments would make a character's advance depend on its neighbour.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The largest pixel size whose cell (ascent + descent) still fits the wanted cell height.
int pixelSizeForCell(QFont font, int cellHeight)
{
    // Searches downwards from the cell height: if a face needs 18 pixels at size 16 and 16 at size
    // 14, a cell of 16 gives 14. Size 1 is returned unmeasured, which ends the loop for any face.
    int size = std::max(1, cellHeight);
    while (size > 1) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= cellHeight) {
            break;
        }
        --size;
    }
    return size;
}

class QtRasterFont : public RasterFont {
public:
    explicit QtRasterFont(const FontRequest& request) : font_(baseFont(request))
    {
        const int cell = request.height == 0 ? defaultCellHeight : request.height;
        // Height 0 has become a cell of 16 by now; -12 skips the search and gives pixel size 12.
        const int pixelSize = cell > 0 ? pixelSizeForCell(font_, cell) : std::max(1, -cell);
        font_.setPixelSize(pixelSize);
        if (request.width > 0) {
            // Stretch the face so that its average character width becomes the asked width.
            const int natural = std::max(1, QFontMetrics(font_).averageCharWidth());
            // A percentage: width 10 asked of a face averaging 8 gives 125. The pixel size must
            // already be set, since the natural width is measured at it.
            font_.setStretch(std::clamp(request.width * 100 / natural, 1, 4000));
        }
        // Measured anew because QFontMetrics does not follow later changes to the font, here the
        // stretch.
        const QFontMetrics metrics(font_);
        metrics_.ascent = metrics.ascent();
        metrics_.height = cell > 0 ? cell : metrics.ascent() + metrics.descent();
        // The descent takes up the slack, so ascent + descent equals the height: a cell of 16 with
        // ascent 12 reports 4 even if the face's own descent is 3.
        metrics_.descent = metrics_.height - metrics_.ascent;
        metrics_.internalLeading = std::max(0, metrics_.height - pixelSize);
        metrics_.externalLeading = std::max(0, metrics.leading());
        metrics_.aveCharWidth = metrics.averageCharWidth();
        metrics_.maxCharWidth = metrics.maxWidth();
        metrics_.weight = request.weight;
        // Font matching may not report pitch for every face; a fixed request is fixed.
        metrics_.fixedPitch = request.fixedPitch || QFontInfo(font_).fixedPitch();
    }

    FontMetrics metrics() const override { return metrics_; }

    int advance(std::string_view text) const override { return QFontMetrics(font_).horizontalAdvance(latin1(text)); }

    TextMask render(std::string_view text, bool antialiased) const override
    {
        TextMask mask;
        mask.width = advance(text);
        mask.height = metrics_.height;
        // Empty text ends here with width 0, the normal height and no coverage bytes.
        if (mask.width <= 0 || mask.height <= 0) {
            mask.width = std::max(mask.width, 0);
            return mask;
        }
        QFont font = font_;
        font.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
        QImage image(mask.width, mask.height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image's pixels are read.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
            painter.setFont(font);
            painter.setPen(Qt::white);
            // drawText takes the baseline, so the ascent puts the top of the cell at row 0.
            painter.drawText(0, metrics_.ascent, latin1(text));
        }
        mask.coverage.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
        for (int y = 0; y < mask.height; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < mask.width; ++x) {
                const int alpha = qAlpha(row[x]);
                // White on transparent leaves the coverage in alpha. Without antialiasing it is
                // forced to two levels: 127 becomes 0, 128 becomes 255.
                mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
                    static_cast<std::uint8_t>(antialiased ? alpha : (alpha >= 128 ? 255 : 0));
            }
        }
        return mask;
    }

private:
    QFont font_;
    FontMetrics metrics_;
};

}  // namespace

std::unique_ptr<RasterFont> QtTextRasterizer::createFont(const FontRequest& request)
{
    return std::make_unique<QtRasterFont>(request);
}

std::vector<std::string> QtTextRasterizer::faceNames()
{
    // The set sorts the names and drops repeats.
    std::set<std::string> names;
    for (const QString& family : QFontDatabase::families()) {
        // Foundry-qualified duplicates ("Family [Foundry]") name a face already listed; a name that
        // Latin-1 cannot spell could not be asked for again.
        if (!family.contains(QLatin1Char('[')) && QString::fromLatin1(family.toLatin1()) == family) {
            names.insert(family.toLatin1().toStdString());
        }
    }
    return {names.begin(), names.end()};
}

void installQtTextRasterizer()
{
    // Static because the registered pointer must stay valid after this function returns; calling
    // again registers the same object.
    static QtTextRasterizer rasterizer;
    setTextRasterizer(&rasterizer);
}

}  // namespace platform
