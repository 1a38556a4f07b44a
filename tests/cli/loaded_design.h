#pragma once
// A design file relivo-cli wrote, loaded back through the engine's reader.
#include "engine/data/draw_state.h"
#include "engine/files/design_file_reader.h"

#include <string>
#include <vector>

struct LoadedDesign {
    DATA_MATRIX relivoData, randomDots, undoData;
    DRAW_STATE state;
    LoadedDesign()
    {
        SetDrawStateStartValues(state, relivoData, randomDots, undoData);
        undoData.AllocMatrix(HWND{}, 1, 1);
    }
    bool load(const std::string& path) { return DoLoad(HWND{}, state, path.c_str(), 0) == 1; }
};

// The cells of a matrix, column by column as it stores them.
inline std::vector<BYTE> cellsOf(const DATA_MATRIX& m)
{
    return std::vector<BYTE>(m.cells(), m.cells() + static_cast<std::size_t>(m.uWidth) * m.uHeight);
}

// The cells of a matrix row by row, top-down, as a picture is read.
inline std::vector<BYTE> rowsOf(const DATA_MATRIX& m)
{
    std::vector<BYTE> rows;
    for (UINT y = 0; y < m.uHeight; ++y) {
        for (UINT x = 0; x < m.uWidth; ++x) {
            rows.push_back(m.X[x].Y[y]);
        }
    }
    return rows;
}
