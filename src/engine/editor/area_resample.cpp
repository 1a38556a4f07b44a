#include "area.h"
#include "core/message_box.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// The lowest and highest non-zero byte of a matrix, 255 and 0 when every byte is 0.
void nonZeroRange(const DATA_MATRIX& matrix, std::int16_t& low, std::int16_t& high)
{
    std::array<bool, 256> seen{};
    const BYTE* cells = matrix.cells();
    const std::size_t count = static_cast<std::size_t>(matrix.uWidth) * matrix.uHeight;
    for (std::size_t k = 0; k < count; ++k) {
        seen[cells[k]] = true;
    }
    low = 255;
    high = 0;
    for (int v = 1; v < 256; ++v) {
        if (seen[v]) {
            low = std::min<std::int16_t>(low, static_cast<std::int16_t>(v));
            high = static_cast<std::int16_t>(v);
        }
    }
}

void copyMatrix(const DATA_MATRIX& from, DATA_MATRIX& to)
{
    std::memcpy(to.cells(), from.cells(), static_cast<std::size_t>(from.uWidth) * from.uHeight);
}

// OriginalData keeps the area at the resolution it had when it was lifted or pasted; it is made
// from AreaData by the first transform.
int keepOriginal(HWND hWnd, COPY_PASTE& area)
{
    if (area.OriginalData.bAllocated) {
        return 1;
    }
    if (!area.OriginalData.AllocMatrix(hWnd, area.AreaData.uWidth, area.AreaData.uHeight)) {
        return 0;
    }
    copyMatrix(area.AreaData, area.OriginalData);
    nonZeroRange(area.OriginalData, area.nOriginalLowHeight, area.nOriginalHighHeight);
    return 1;
}

// Source index for each destination index: truncate(i x factor) with a single-precision factor,
// evaluated in double. It never reaches `sourceSize`, but is held below it should rounding try.
std::vector<int> nearestIndices(int destinationSize, int sourceSize)
{
    const float factor = static_cast<float>(sourceSize) / static_cast<float>(destinationSize);
    std::vector<int> indices(destinationSize);
    for (int i = 0; i < destinationSize; ++i) {
        const auto index = static_cast<int>(static_cast<double>(i) * static_cast<double>(factor));
        indices[i] = std::min(index, sourceSize - 1);
    }
    return indices;
}

// The height each byte of OriginalData takes in the depth view: 0 stays 0 (transparent), other
// heights are mapped linearly from the original range onto nAreaLowHeight..nAreaHighHeight.
std::array<BYTE, 256> heightMapping(const COPY_PASTE& area)
{
    const int targetRange = std::max(1, area.nAreaHighHeight - area.nAreaLowHeight);
    const int originalRange = std::max(1, area.nOriginalHighHeight - area.nOriginalLowHeight);
    const float factorZ = static_cast<float>(targetRange) / static_cast<float>(originalRange);
    const int heightAdj = area.nAreaLowHeight - area.nOriginalLowHeight;
    std::array<BYTE, 256> mapping{};
    for (int s = 1; s < 256; ++s) {
        // Truncation toward zero, as the conversion to an integer does.
        const auto v = static_cast<long>(static_cast<double>(s - area.nOriginalLowHeight) *
                                             static_cast<double>(factorZ) +
                                         area.nOriginalLowHeight + heightAdj);
        mapping[s] = static_cast<BYTE>(std::clamp<long>(v, 0, 255));
    }
    return mapping;
}

} // namespace

int ResampleArea(HWND hWnd, DRAW_STATE& DrawState)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    if (area.nAreaWidth < 1 || area.nAreaHeight < 1 || !area.AreaData.bAllocated) {
        MessageBox(hWnd, "The area to resample is empty.", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (!keepOriginal(hWnd, area)) {
        return 0;
    }
    if (!area.AreaData.AllocMatrix(hWnd, area.nAreaWidth, area.nAreaHeight)) {
        return 0;
    }
    const DATA_MATRIX& original = area.OriginalData;
    const std::vector<int> sourceColumns = nearestIndices(area.nAreaWidth, original.uWidth);
    const std::vector<int> sourceRows = nearestIndices(area.nAreaHeight, original.uHeight);
    std::array<BYTE, 256> mapping{};
    if (DrawState.Display == TWOD_BM) {
        mapping = heightMapping(area);
    } else {
        for (int s = 0; s < 256; ++s) {
            mapping[s] = static_cast<BYTE>(s); // in the strip view only the size changes
        }
    }
    for (int i = 0; i < area.nAreaWidth; ++i) {
        const BYTE* source = original.X[sourceColumns[i]].Y;
        BYTE* destination = area.AreaData.X[i].Y;
        for (int j = 0; j < area.nAreaHeight; ++j) {
            destination[j] = mapping[source[sourceRows[j]]];
        }
    }
    return 1;
}

int TransformArea(HWND hWnd, DRAW_STATE& DrawState, AreaTransform transform)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    if (!area.AreaData.bAllocated) {
        MessageBox(hWnd, "There is no area to transform.", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    // Both matrices come to hold the area at the resolution of OriginalData; AreaData is then the
    // source and OriginalData receives the transformed pixels.
    if (area.OriginalData.bAllocated) {
        if (!area.AreaData.AllocMatrix(hWnd, area.OriginalData.uWidth, area.OriginalData.uHeight)) {
            return 0;
        }
        copyMatrix(area.OriginalData, area.AreaData);
    } else if (!keepOriginal(hWnd, area)) {
        return 0;
    }
    const DATA_MATRIX& source = area.AreaData;
    const UINT w = source.uWidth;
    const UINT h = source.uHeight;
    const bool rotation = transform == AreaTransform::RotateLeft || transform == AreaTransform::RotateRight;
    if (rotation && !area.OriginalData.AllocMatrix(hWnd, h, w)) {
        return 0;
    }
    DATA_MATRIX& destination = area.OriginalData;
    const int lowPlusHigh = area.nOriginalLowHeight + area.nOriginalHighHeight;
    for (UINT j = 0; j < destination.uWidth; ++j) {
        BYTE* column = destination.X[j].Y;
        for (UINT k = 0; k < destination.uHeight; ++k) {
            switch (transform) {
            case AreaTransform::FlipVertically:
                column[k] = source.X[w - 1 - j].Y[k];
                break;
            case AreaTransform::FlipHorizontally:
                column[k] = source.X[j].Y[h - 1 - k];
                break;
            case AreaTransform::RotateLeft:
                column[k] = source.X[w - 1 - k].Y[j];
                break;
            case AreaTransform::RotateRight:
                column[k] = source.X[k].Y[h - 1 - j];
                break;
            case AreaTransform::Invert: {
                const BYTE s = source.X[j].Y[k];
                column[k] = s == 0 ? 0 : static_cast<BYTE>(std::clamp(lowPlusHigh - s, 0, 255));
                break;
            }
            }
        }
    }
    if (rotation) {
        std::swap(area.nAreaWidth, area.nAreaHeight);
    }
    return ResampleArea(hWnd, DrawState);
}
