#pragma once
// The straightforward stereogram generator: one position at a time, every index evaluated from the
// float factors as the generator defines it. It is slow on purpose and exists only so the tests can
// compare the fast generator with it byte for byte. It assumes inputs the fast generator accepts.
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"

#include <vector>

struct ReferenceStereogram {
    const DATA_MATRIX* depth = nullptr;
    const DATA_MATRIX* strip = nullptr;
    int numColors = 16;
    ALGORITHM algorithm = SMOOTH_BACK;
    int outputWidth = 0;
    int outputHeight = 0;
    int bitsPerPixel = 4;
    RECT rect{};
    int stripWidth = 80;
    bool isDib = true;
};

// The bytes of every row in buffer order, padding included.
std::vector<BYTE> referenceThreeDim(const ReferenceStereogram& in);
