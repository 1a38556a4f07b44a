/*
 * Manages the storage of a DATA_MATRIX: one block of cells and a table of pointers to its columns.
 * AllocMatrix and ResizeMatrix build both parts in local owners through allocateStorage and hand
 * them to adopt only when both exist, so a matrix never holds half its storage.
 */
#include "data_matrix.h"

#include "core/message_box.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

void reportMemory(HWND hWnd, const char* text)
{
    MessageBox(hWnd, text, "Memory Error", MB_OK | MB_ICONSTOP);
}

}  // namespace

bool DATA_MATRIX::allocateStorage(UINT w, UINT h, std::unique_ptr<BYTE[]>& cells,
                                  std::unique_ptr<COLUMN_OF_DATA[]>& columns)
{
    // Widened before multiplying, so that the product is formed in size_t rather than UINT.
    const std::size_t count = static_cast<std::size_t>(w) * h;
    cells.reset(new (std::nothrow) BYTE[count == 0 ? 1 : count]);
    columns.reset(new (std::nothrow) COLUMN_OF_DATA[w == 0 ? 1 : w]);
    if (!cells || !columns) {
        cells.reset();
        columns.reset();
        return false;
    }
    for (UINT c = 0; c < w; ++c) {
        // With h = 400, column 2 starts at byte 800.
        columns[c].Y = cells.get() + static_cast<std::size_t>(c) * h;
    }
    return true;
}

// Assigning the new owners frees the old storage, so anything still needed from it must be copied
// first. X has to follow columns_, or it would point at the freed table.
void DATA_MATRIX::adopt(std::unique_ptr<BYTE[]> cells, std::unique_ptr<COLUMN_OF_DATA[]> columns, UINT w, UINT h)
{
    cells_ = std::move(cells);
    columns_ = std::move(columns);
    X = columns_.get();
    uWidth = w;
    uHeight = h;
    bAllocated = 1;
}

int DATA_MATRIX::AllocMatrix(HWND hWnd, UINT uParamWidth, UINT uParamHeight)
{
    // The old storage goes before the new is requested, so both are never held together, and a
    // failure leaves the matrix unallocated.
    if (bAllocated) {
        DeallocMatrix();
    }
    std::unique_ptr<BYTE[]> cells;
    std::unique_ptr<COLUMN_OF_DATA[]> columns;
    if (!allocateStorage(uParamWidth, uParamHeight, cells, columns)) {
        reportMemory(hWnd, "Can't allocate memory for data matrix");
        return 0;
    }
    adopt(std::move(cells), std::move(columns), uParamWidth, uParamHeight);
    return 1;
}

int DATA_MATRIX::DeallocMatrix()
{
    if (!bAllocated) {
        return 1;
    }
    cells_.reset();
    columns_.reset();
    X = nullptr;
    uWidth = 0;
    uHeight = 0;
    bAllocated = 0;
    return 1;
}

int DATA_MATRIX::ResizeMatrix(HWND hWnd, UINT uParamWidth, UINT uParamHeight)
{
    if (!bAllocated) {
        MessageBox(hWnd, "Can't resize an unallocated matrix", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    std::unique_ptr<BYTE[]> cells;
    std::unique_ptr<COLUMN_OF_DATA[]> columns;
    if (!allocateStorage(uParamWidth, uParamHeight, cells, columns)) {
        // The matrix keeps its old size and contents, so callers can still release it safely.
        reportMemory(hWnd, "Can't allocate memory for data matrix (resize)");
        return 0;
    }
    // Growing 4 x 3 to 5 x 2 keeps 2 rows in columns 0 to 3, and column 4 becomes all 0.
    const UINT keptRows = std::min(uHeight, uParamHeight);
    for (UINT i = 0; i < uParamWidth; ++i) {
        BYTE* column = columns[i].Y;
        std::size_t from = 0;
        if (i < uWidth) {
            std::memcpy(column, X[i].Y, keptRows);
            from = keptRows;
        }
        // Needed because new cells hold undefined values.
        std::memset(column + from, 0, uParamHeight - from);
    }
    adopt(std::move(cells), std::move(columns), uParamWidth, uParamHeight);
    return 1;
}

void DATA_MATRIX::fill(BYTE value)
{
    if (bAllocated) {
        std::memset(cells_.get(), value, static_cast<std::size_t>(uWidth) * uHeight);
    }
}

void DATA_MATRIX::swap(DATA_MATRIX& other) noexcept
{
    std::swap(cells_, other.cells_);
    std::swap(columns_, other.columns_);
    // The column pointers stay valid, because the buffers they point into change owner but do not
    // move.
    std::swap(X, other.X);
    std::swap(uWidth, other.uWidth);
    std::swap(uHeight, other.uHeight);
    std::swap(bAllocated, other.bAllocated);
}
