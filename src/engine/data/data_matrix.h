#pragma once
// DATA_MATRIX: the byte grid every part of the program works on (depth map, pattern strip, undo
// copy, selection and object grids). Cells live in one contiguous column-major buffer; the X table
// points at each column, so X[x].Y[y] is the byte in column x, row y, reached without a call.
#include "core/handles.h"

#include <memory>

struct COLUMN_OF_DATA {
    BYTE* Y = nullptr;
};

class DATA_MATRIX {
public:
    // Valid only while bAllocated is 1; never keep them across Alloc/Resize/Dealloc.
    COLUMN_OF_DATA* X = nullptr;
    UINT uWidth = 0;
    UINT uHeight = 0;
    BOOL bAllocated = 0;

    DATA_MATRIX() = default;
    ~DATA_MATRIX() { DeallocMatrix(); }
    DATA_MATRIX(const DATA_MATRIX&) = delete;
    DATA_MATRIX& operator=(const DATA_MATRIX&) = delete;

    // Makes this a matrix of the given size; previous contents are released first and the new
    // cells are not initialised. 1 on success; on failure a message box on hWnd, 0, unallocated.
    int AllocMatrix(HWND hWnd, UINT uParamWidth, UINT uParamHeight);
    // Releases everything; harmless when unallocated. Always 1.
    int DeallocMatrix();
    // Changes the size keeping the top-left overlap; every other cell becomes 0.
    int ResizeMatrix(HWND hWnd, UINT uParamWidth, UINT uParamHeight);

    // The whole column-major buffer: column x starts at cells() + x * uHeight.
    BYTE* cells() { return cells_.get(); }
    const BYTE* cells() const { return cells_.get(); }
    // Sets every cell to one value.
    void fill(BYTE value);
    // Exchanges size and contents with another matrix; both objects stay where they are, so
    // pointers to them (as the design state holds) see the exchanged contents.
    void swap(DATA_MATRIX& other) noexcept;

private:
    std::unique_ptr<BYTE[]> cells_;
    std::unique_ptr<COLUMN_OF_DATA[]> columns_;

    // Allocates storage for a w x h matrix without touching this one; false when memory is short.
    static bool allocateStorage(UINT w, UINT h, std::unique_ptr<BYTE[]>& cells,
                                std::unique_ptr<COLUMN_OF_DATA[]>& columns);
    void adopt(std::unique_ptr<BYTE[]> cells, std::unique_ptr<COLUMN_OF_DATA[]> columns, UINT w, UINT h);
};
