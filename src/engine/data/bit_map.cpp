/*
 * Allocates and releases the pixel block of a BIT_MAP. bits_ owns the block and lpBitdata only
 * points into it, so the two change together; new pixels are not initialised.
 */
#include "bit_map.h"

#include "core/message_box.h"

#include <new>

int BIT_MAP::AllocBM(HWND hWnd, UINT width, UINT height, UINT bitsPerPix)
{
    DeallocBM();
    const std::uint32_t size = blockSize(width, height, bitsPerPix);
    // A zero size still gets one byte.
    bits_.reset(new (std::nothrow) BYTE[size == 0 ? 1 : size]);
    if (!bits_) {
        MessageBox(hWnd, "Can't allocate memory for bit map", "Memory Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    lpBitdata = bits_.get();
    uWidth = width;
    uHeight = height;
    uBitsPerPix = bitsPerPix;
    bAllocated = 1;
    return 1;
}

int BIT_MAP::DeallocBM()
{
    if (bAllocated) {
        bits_.reset();
        lpBitdata = nullptr;
        uWidth = 0;
        uHeight = 0;
        uBitsPerPix = 1;
        bAllocated = 0;
    }
    return 1;
}
