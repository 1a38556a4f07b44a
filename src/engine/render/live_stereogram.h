#pragma once
// The stereogram of a design kept up to date while the design is edited. A stereogram row depends
// only on the same row of the depth matrix and on the strip row it repeats, so an edit is brought
// into the picture by rendering again just the rows it touched. The picture is made from copies of
// the depth matrix and the strip, taken row by row as they are rendered; comparing the design with
// those copies finds the rows an edit changed when nobody said which. A depth area floating in the
// depth view is shown merged with its paste mode, where dropping it would put it.
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"
#include "engine/render/stereogram.h"

#include <cstddef>
#include <memory>
#include <vector>

// A range of picture rows, top and bottom inclusive; empty when bottom < top.
struct LiveRows {
    int top = 0;
    int bottom = -1;

    bool empty() const { return bottom < top; }
    int count() const { return empty() ? 0 : bottom - top + 1; }
    void add(int first, int last);
    void add(const LiveRows& rows) { add(rows.top, rows.bottom); }
};

// What is known about the edits since the last update.
struct LiveChanges {
    LiveRows rows;            // depth rows an edit wrote
    bool compareAll = false;  // anything may have changed: compare the whole design with the copies
};

class LiveStereogram {
public:
    LiveStereogram();
    ~LiveStereogram();
    LiveStereogram(const LiveStereogram&) = delete;
    LiveStereogram& operator=(const LiveStereogram&) = delete;

    // Brings the picture up to date with the design in `state` as the stereogram view draws it
    // (the whole design, the strip repeated nNumStrips times, 4 bits, bottom-up DIB rows, the guide
    // dots when they are on). A new size, strip size, strip count, colour count, algorithm or
    // guide-dot choice renders everything. `rendered`
    // receives the picture rows rendered again, empty when none. 1, or 0 after a message on hWnd
    // (memory), with the picture dropped; without a design or strip there is no picture and 1.
    int update(HWND hWnd, const DRAW_STATE& state, const LiveChanges& changes, LiveRows& rendered);

    // Drops the picture and the copies; the next update renders everything.
    void clear();

    bool hasPicture() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t rowBytes() const { return rowBytes_; }
    // The picture's rows, the bottom row first, each rowBytes() long.
    const BYTE* bits() const { return bits_.data(); }

private:
    struct Settings {
        UINT width = 0;
        UINT height = 0;
        UINT stripWidth = 0;
        UINT stripHeight = 0;
        int repeatWidth = 0;
        int colors = 0;
        ALGORITHM algorithm = NO_SHADOW;
        bool guideDots = false;
        bool operator==(const Settings&) const = default;
    };
    // The floating area's cells inside the matrix: columns and rows, right and bottom exclusive.
    struct Overlay {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
        bool operator==(const Overlay&) const = default;
    };

    static Settings settingsOf(const DRAW_STATE& state);
    static Overlay overlayOf(const DRAW_STATE& state);
    int renderEverything(HWND hWnd, const DRAW_STATE& state, const Settings& settings, LiveRows& rendered);
    // The rows in which the design differs from the copies; a changed strip is copied at once (it
    // is small), the depth rows are left to takeRows.
    LiveRows takeChangedStripAndFindRows(const DRAW_STATE& state);
    void takeRows(const DRAW_STATE& state, const LiveRows& rows);
    int renderRows(const LiveRows& rows);

    Settings settings_;
    Overlay overlay_;
    DATA_MATRIX depth_;  // the depth rows the picture shows, floating area merged
    DATA_MATRIX strip_;  // the strip the picture repeats
    std::unique_ptr<DRAW_STATE> copyState_;  // names the copies, colours and algorithm for the generator
    StereogramBands bands_;
    std::vector<BYTE> bits_;
    int width_ = 0;
    int height_ = 0;
    std::size_t rowBytes_ = 0;
};
