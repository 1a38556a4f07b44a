#pragma once
// BIT_MAP: holder of the pixel bits of a picture the program builds (views, area images, printer
// bands). It only allocates, holds and releases the bits; whoever fills them decides the layout.
#include "core/handles.h"

#include <cstdint>
#include <memory>

class BIT_MAP {
public:
    BYTE* lpBitdata = nullptr;  // valid only while bAllocated is 1
    UINT uWidth = 0;
    UINT uHeight = 0;
    UINT uBitsPerPix = 1;
    BOOL bAllocated = 0;

    BIT_MAP() = default;
    ~BIT_MAP() { DeallocBM(); }
    BIT_MAP(const BIT_MAP&) = delete;
    BIT_MAP& operator=(const BIT_MAP&) = delete;

    // Size of the block for an image: (width / 8 + 4) x height x bits per pixel, which holds every
    // device-independent row of that width and depth padded to 4 bytes.
    static std::uint32_t blockSize(UINT width, UINT height, UINT bitsPerPix)
    {
        return (static_cast<std::uint32_t>(width) / 8u + 4u) * height * bitsPerPix;
    }

    int AllocBM(HWND hWnd, UINT width, UINT height, UINT bitsPerPix);
    int DeallocBM();

private:
    std::unique_ptr<BYTE[]> bits_;
};
