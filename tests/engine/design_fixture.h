#pragma once
// A design state wired to its three matrices, as the main window sets it up, for engine tests.
#include "engine/data/draw_state.h"

#include <cstdint>
#include <vector>

struct DesignFixture {
    DATA_MATRIX relivoData;
    DATA_MATRIX randomDots;
    DATA_MATRIX undoData;
    DRAW_STATE state;

    DesignFixture(UINT width, UINT height, UINT stripWidth, UINT stripHeight)
    {
        SetDrawStateStartValues(state, relivoData, randomDots, undoData);
        relivoData.AllocMatrix(HWND{}, width, height);
        relivoData.fill(0);
        randomDots.AllocMatrix(HWND{}, stripWidth, stripHeight);
        randomDots.fill(0);
        undoData.AllocMatrix(HWND{}, width > stripWidth ? width : stripWidth,
                             height > stripHeight ? height : stripHeight);
        undoData.fill(0);
    }

    // Sets a matrix from rows written top to bottom, as a picture reads.
    static void setRows(DATA_MATRIX& matrix, const std::vector<std::vector<int>>& rows)
    {
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                matrix.X[x].Y[y] = static_cast<BYTE>(rows[y][x]);
            }
        }
    }

    static std::vector<BYTE> cells(const DATA_MATRIX& matrix)
    {
        const BYTE* begin = matrix.cells();
        return std::vector<BYTE>(begin, begin + static_cast<std::size_t>(matrix.uWidth) * matrix.uHeight);
    }
};
