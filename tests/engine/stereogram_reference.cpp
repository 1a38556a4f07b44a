/*
 * Builds a stereogram row by row as packed pixels, to serve as the expected result for the fast
 * generator. Each output row starts from one scaled row of the strip, held in a ring of S pixels.
 * Going left to right, the depth at each position links two pixels S minus d apart, and the right
 * one takes the colour of the left. The ring is changed in place, so later pixels depend on
 * earlier ones and positions must be visited in order.
 */
#include "stereogram_reference.h"

#include <algorithm>
#include <cstdint>

namespace {

int truncated(double value) { return static_cast<int>(value); }

// At 101 pixels, 4 bits need 51 bytes, padded to 52. One bit needs 13, padded to 16 in a DIB but
// only to 14 otherwise.
std::size_t rowBytesOf(int width, int bits, bool isDib)
{
    std::size_t bytes = bits == 4 ? std::size_t(width / 2 + width % 2) : std::size_t(width / 8 + (width % 8 != 0));
    if (bits == 4 || isDib) {
        return (bytes + 3) / 4 * 4;
    }
    return bytes + (bytes % 2);
}

}  // namespace

std::vector<BYTE> referenceThreeDim(const ReferenceStereogram& in)
{
    const DATA_MATRIX& depth = *in.depth;
    const DATA_MATRIX& strip = *in.strip;
    int colours = std::clamp(in.numColors, 1, 16);
    if (in.bitsPerPixel == 1) {
        colours = 2;
    }
    // A width of at least 1 keeps the remainders by S below from dividing by zero.
    const std::int16_t S = static_cast<std::int16_t>(std::max(in.stripWidth, 1));
    const int Wo = in.outputWidth;
    const int Ho = in.outputHeight;
    const RECT r = in.rect;

    const float fWidthMult = float(Wo) / float(r.right - r.left + 1);
    const float fHeightMult = float(Ho) / float(r.bottom - r.top + 1);
    const float fStripXMult = float(S) / float(strip.uWidth);
    const float fStripYMult = float(strip.uHeight) / float(depth.uHeight);
    // With a rectangle from column 57 to 150 and 311 output pixels, this is trunc(57 x 311 / 94) =
    // 188. The positions before it are worked through but not written, because their links shape
    // the pixels that follow.
    const int nStartPixel = truncated(double(r.left) * double(fWidthMult));

    const int pixelsPerByte = in.bitsPerPixel == 4 ? 2 : 8;
    const bool topDown = in.bitsPerPixel == 1 && !in.isDib;
    const std::size_t rowBytes = rowBytesOf(Wo, in.bitsPerPixel, in.isDib);

    std::vector<BYTE> out;
    std::vector<BYTE> stripLine(S);
    std::vector<BYTE> working(S);
    for (int step = 0; step < Ho; ++step) {
        const int row = topDown ? step : Ho - 1 - step;
        const std::size_t rowStart = out.size();
        const int yd = truncated(double(row) / double(fHeightMult)) + r.top;
        const int ys = std::min(truncated(double(row) * double(fStripYMult) / double(fHeightMult) +
                                          double(r.top) * double(fStripYMult)),
                                int(strip.uHeight) - 1);
        for (int j = 0; j < S; ++j) {
            const int column = std::min(truncated(double(j) / double(fStripXMult)), int(strip.uWidth) - 1);
            int value = strip.X[column].Y[ys] % colours;
            if (colours == 2 && in.bitsPerPixel == 4 && value == 1) {
                value = 3;
            }
            // The working copy is overwritten along the row. The other keeps the plain strip for
            // the NO_SHADOW fill.
            stripLine[j] = working[j] = static_cast<BYTE>(value);
        }

        // These start values let the first position make a link, even at S = 3000 where it begins
        // at -1500, and keep a gap from being filled before that link exists.
        std::int32_t nPreviousFromX = -9999;
        std::int32_t nPreviousToX = 30000;
        unsigned nCurByte = 0;
        int nPixelsAdded = 0;
        for (std::int32_t x = 0; x < nStartPixel + Wo; ++x) {
            const int nStripIndex = x % S;
            const int column = std::min(truncated(double(x) / double(fWidthMult)), int(depth.uWidth) - 1);
            const std::uint32_t h = depth.X[column].Y[yd];
            // For S = 80, height 255 gives d = 20400 / 640 = 31. The halves become -25 and -24, so
            // the linked pixels lie 49 = S - d apart. The extra 1 in the first half makes odd
            // distances come out exact.
            const std::int16_t d = static_cast<std::int16_t>(h * std::uint32_t(S) / 640u);
            const std::int16_t fromHalf = static_cast<std::int16_t>(d - S - 1) / 2;
            const std::int16_t toHalf = static_cast<std::int16_t>(d - S) / 2;
            const std::int32_t nLineFromX = x + fromHalf;
            const std::int32_t nLineToX = x - toHalf;
            int nCopyFromX = nStripIndex + fromHalf;
            if (nCopyFromX < 0) {
                nCopyFromX += S;
            }
            int nCopyToX = nStripIndex - toHalf;
            if (nCopyToX >= S) {
                nCopyToX -= S;
            }
            // A left end that does not move forward is hidden behind nearer relief and makes no
            // link. For S = 80, a drop from height 255 at x = 100 to 0 silences x = 101 to 115.
            // The link at 116 then leaves pixels 125 to 155 uncovered, and the loop below fills
            // them.
            if (nLineFromX > nPreviousFromX) {
                if (nPreviousToX + 1 < nLineToX) {
                    int k = nCopyFromX - 1;
                    for (std::int32_t p = nPreviousToX + 1; p < nLineToX; ++p, --k) {
                        const int slot = p % S;
                        if (in.algorithm == NO_SHADOW) {
                            working[slot] = stripLine[S - 1 - slot];
                        } else {
                            // k runs backwards from the left end and may pass below zero, where
                            // the remainder in C++ is negative. Adding S brings it back into the
                            // ring.
                            const int source = ((k % S) + S) % S;
                            working[slot] = working[source];
                        }
                    }
                }
                working[nCopyToX] = working[nCopyFromX];
                nPreviousFromX = nLineFromX;
                nPreviousToX = nLineToX;
            }
            if (x >= nStartPixel) {
                nCurByte = ((nCurByte << (8 / pixelsPerByte)) + working[nStripIndex]) & 0xFFu;
                if (++nPixelsAdded == pixelsPerByte) {
                    out.push_back(static_cast<BYTE>(nCurByte));
                    nCurByte = 0;
                    nPixelsAdded = 0;
                }
            }
        }
        // The leftmost pixel belongs in the high bits, so a partly filled byte is moved up: 101
        // one-bit pixels leave 5 over, shifted by 3.
        if (nPixelsAdded > 0) {
            out.push_back(static_cast<BYTE>(nCurByte << ((pixelsPerByte - nPixelsAdded) * (8 / pixelsPerByte))));
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}
