#pragma once
// DRAW_STATE: the one record that describes the design being edited and every choice the user has
// made about editing and showing it. The main window owns exactly one; nearly every operation of
// the program receives it by reference. It embeds the text tool state (TEXT_ATTR), the selection
// and paste state (COPY_PASTE) and the view's pixel holder, and points at the three matrices.
#include "core/handles.h"
#include "engine/data/bit_map.h"
#include "engine/data/data_matrix.h"

#include <cstdint>

// Every enumeration is stored as a 16-bit integer, like the record's other int members.

// What the screen window shows.
enum DISPLAYED_BM : std::int16_t { TWOD_BM = 0, RELIVO_BM = 1, STRIP_BM = 2, NONE = 3 };

// The current editing tool.
enum DRAW_TOOL : std::int16_t {
    ARROW = 0,
    BRUSH = 1,
    KNIFE = 2,
    LINEBRUSH = 3,
    LINEKNIFE = 4,
    FILL = 5,
    TEXTBRUSH = 6,
    TEXTKNIFE = 7
};

// How the stereogram generator fills positions hidden from one eye.
enum ALGORITHM : std::int16_t { NO_SHADOW = 0, SMOOTH_BACK = 1 };

// Screen magnification: one cell per pixel, or one cell per 8 x 8 pixels.
enum DISPLAY_SIZE : std::int16_t { NORMAL = 0, ZOOM_IN = 1 };

// Animation playback order.
enum PLAY_STYLE : std::int16_t { FORWARD = 0, BACKWARD = 1, BACK_AND_FORTH = 2, FORWARD_LOOP = 3, BACKWARD_LOOP = 4 };

// Which kind of file the file selection dialog lists. FT_PICTURE lists every picture Import Bitmap
// reads (BMP, PNG and JPEG files), FT_DEPTH_PICTURE every picture Import Depth Picture reads (PNG,
// JPEG, PGM/PPM, BMP).
enum FILETYPE : std::int16_t {
    FT_DATA = 0,
    FT_OBJECT = 1,
    FT_BITMAP = 2,
    FT_ANIMATION = 3,
    FT_PICTURE = 4,
    FT_DEPTH_PICTURE = 5
};

// Fixed sizes of the record's buffers.
constexpr int kFileNameLength = 200;     // every file name buffer, terminator included
constexpr int kMaxTextChars = 100;       // characters of one text entry
constexpr int kFontNameLength = 32;      // font face name, terminator included
constexpr int kObjectButtons = 9;        // object buttons on the object panel
constexpr int kDepthArraySide = 40;      // largest brush footprint side
constexpr int kUndoSectsPerRow = 94;     // 94 sections of 32 cells cover the largest side of 3000
constexpr int kUndoSectsBytes = kUndoSectsPerRow * kUndoSectsPerRow;  // 8836
constexpr int kColorMapEntries = 256;    // one colour-map entry per height

struct TEXT_ATTR {
    std::int16_t nLength = 0;
    RECT rStart[kMaxTextChars] = {};
    std::int16_t nCurXLoc = 0;
    std::int16_t nCurYLoc = 0;
    HBITMAP hBitmap;
    std::int16_t nCaretSize = 0;
    BOOL bItalic = 0;
    BOOL bBold = 0;
    BOOL bUnderline = 0;
    BOOL bStrikeOut = 0;
    BOOL bReverse = 0;
    BOOL bRounded = 0;
    BOOL bAngled = 0;
    std::int16_t nNumFonts = 0;
    HGLOBAL hFontMem;
    char cFontName[kFontNameLength] = {};
    std::int16_t nFontSize = 0;
};

struct COPY_PASTE {
    BOOL bAreaSelected = 0;
    DATA_MATRIX AreaData;
    DATA_MATRIX OriginalData;
    std::int16_t nAreaX = 0;
    std::int16_t nAreaY = 0;
    std::int16_t nAreaWidth = 0;
    std::int16_t nAreaHeight = 0;
    std::int16_t nAreaLowHeight = 0;
    std::int16_t nAreaHighHeight = 0;
    std::int16_t nOriginalLowHeight = 0;
    std::int16_t nOriginalHighHeight = 0;
    BOOL bBrush = 0;
    BOOL bKnife = 0;
    BOOL bReplace = 0;
    std::int16_t nOldHeight = 0;
    HBITMAP hBitmap;
    BOOL bCopyArea = 0;
    BOOL bStripCopy = 0;
    DATA_MATRIX CopyData;
    BOOL bStripObject = 0;
    DATA_MATRIX ObjectData;
    char lpzObjectName[kObjectButtons][kFileNameLength] = {};
    HBITMAP hObjectBitmap[kObjectButtons] = {};
    std::int16_t nLastObject = 0;
};

// Members are in the record's declaration order. Everything starts at zero; the start values the
// program works with are set by SetDrawStateStartValues during main-window creation.
struct DRAW_STATE {
    HINSTANCE hInstance;
    HMENU hMenu;
    BOOL bModified = 0;
    DISPLAYED_BM Display = TWOD_BM;
    DATA_MATRIX* RelivoData = nullptr;
    DATA_MATRIX* RandomDots = nullptr;
    DATA_MATRIX* UndoData = nullptr;
    BYTE* lpUndoSects = nullptr;  // kUndoSectsBytes change flags, in the block hUndoMem
    std::int8_t lpColorMap[kColorMapEntries] = {};  // depth intensity 0..18 per height
    std::int16_t nNumStrips = 0;
    std::int16_t nDotClumping = 0;
    std::int16_t nDotDispersion = 0;
    std::int16_t nDotShift = 0;
    std::int16_t nNumColors = 0;
    BOOL bGridOn = 0;
    std::int16_t nGridDistance = 0;
    DRAW_TOOL Tool = ARROW;
    HGLOBAL hInfoMem;
    HGLOBAL hUpdateMem;
    HGLOBAL hScreenMem;
    HWND hScreen;
    HWND hPanel;
    HWND hObjects;
    BIT_MAP BitMap;
    HBITMAP hBitmap;
    std::int16_t nBMWidth = 0;
    std::int16_t nBMHeight = 0;
    std::int16_t nHeight = 0;
    std::int16_t nBrushShape = 0;
    std::int16_t nBrushSize = 0;
    std::int16_t nBrushHeight = 0;
    ALGORITHM Algorithm = NO_SHADOW;
    DISPLAY_SIZE DisplaySize = NORMAL;
    std::int16_t nZoomStartX = 0;
    std::int16_t nZoomStartY = 0;
    BOOL bTextOn = 0;
    TEXT_ATTR TextAttr;
    COPY_PASTE CopyPaste;
    std::int16_t nLowShow = 0;
    std::int16_t nHighShow = 0;
    std::int16_t nDepthSize = 0;
    BYTE cDepthArray[kDepthArraySide][kDepthArraySide] = {};  // [row][column]
    char lpzAnimateFileName[kFileNameLength] = {};
    HGLOBAL hAnimateMem;
    PLAY_STYLE PlayStyle = FORWARD;
    std::int16_t nPlaySpeed = 0;
    std::int16_t nNumFrames = 0;
    BOOL bAnimateModified = 0;
    std::int16_t nFrame = 0;
    char lpzAddedFrame[kFileNameLength] = {};
    // The user's "Guide Dots" choice (kept between runs, not in the design): the stereogram view,
    // the saved bitmap and the printed stereogram get two guide dots at their top.
    BOOL bGuideDots = 0;

    DRAW_STATE() = default;
    DRAW_STATE(const DRAW_STATE&) = delete;
    DRAW_STATE& operator=(const DRAW_STATE&) = delete;
};

// Start values of the design-state settings that do not depend on windows or memory blocks: the
// strip and dot settings, grid, tool, brush and height, algorithm, focus, text attributes, paste
// mode, empty object buttons, animation settings and names, and the three matrix pointers.
// Window, menu, instance and memory handles (and lpUndoSects) are set by whoever creates them.
void SetDrawStateStartValues(DRAW_STATE& state, DATA_MATRIX& relivoData, DATA_MATRIX& randomDots,
                             DATA_MATRIX& undoData);

// The start values that also live elsewhere (dialogs, relivo-cli, design files) read them here.
namespace start_values {
constexpr std::int16_t kNumStrips = 7;
constexpr std::int16_t kDotClumping = 4;
constexpr std::int16_t kDotDispersion = 4;
constexpr std::int16_t kDotShift = 0;
constexpr std::int16_t kNumColors = 16;
constexpr std::int16_t kGridDistance = 50;
constexpr std::int16_t kHeight = 50;
constexpr std::int16_t kLowShow = 0;
constexpr std::int16_t kHighShow = 255;
constexpr std::int16_t kFontSize = 96;
constexpr std::int16_t kPlaySpeed = 100;
constexpr UINT kDesignWidth = 560;
constexpr UINT kDesignHeight = 400;
constexpr UINT kStripWidth = 80;
constexpr UINT kStripHeight = 400;
}  // namespace start_values
