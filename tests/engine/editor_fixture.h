#pragma once
// A design wired as the program wires it, with the undo section flags, for the editing tests.
#include "design_fixture.h"

#include "engine/editor/brush.h"

struct EditorFixture : DesignFixture {
    std::vector<BYTE> sections = std::vector<BYTE>(kUndoSectsBytes, 0);

    EditorFixture(UINT width, UINT height, UINT stripWidth = 8, UINT stripHeight = 8)
        : DesignFixture(width, height, stripWidth, stripHeight)
    {
        state.lpUndoSects = sections.data();
        state.Display = TWOD_BM;
    }

    void setBrush(DRAW_TOOL tool, int shape, int size, int brushHeight)
    {
        state.Tool = tool;
        state.nBrushShape = static_cast<std::int16_t>(shape);
        state.nBrushSize = static_cast<std::int16_t>(size);
        state.nBrushHeight = static_cast<std::int16_t>(brushHeight);
        TranslateBrush(state);
    }

    // Rows of a matrix top to bottom, as a picture reads.
    static std::vector<std::vector<int>> rows(const DATA_MATRIX& matrix)
    {
        std::vector<std::vector<int>> result(matrix.uHeight, std::vector<int>(matrix.uWidth));
        for (UINT y = 0; y < matrix.uHeight; ++y) {
            for (UINT x = 0; x < matrix.uWidth; ++x) {
                result[y][x] = matrix.X[x].Y[y];
            }
        }
        return result;
    }
};
