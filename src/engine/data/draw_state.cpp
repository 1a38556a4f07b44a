/*
 * Gives a DRAW_STATE the values a new session starts with, leaving text and paste settings to two
 * helpers. It assigns members one by one, so those it does not name, such as lpColorMap,
 * bGuideDots and the paste matrices, keep what they had.
 */
#include "draw_state.h"

#include <cstring>

namespace {

// Copies at most 199 characters into the zeroed buffer, so the name is always terminated and a
// longer one is cut.
void copyName(char (&target)[kFileNameLength], const char* name)
{
    std::memset(target, 0, sizeof target);
    std::strncpy(target, name, sizeof target - 1);
}

void setTextStartValues(TEXT_ATTR& text)
{
    text.nLength = 0;
    text.bItalic = 0;
    text.bBold = 1;
    text.bUnderline = 0;
    text.bStrikeOut = 0;
    text.bReverse = 0;
    text.bRounded = 0;
    text.bAngled = 0;
    text.hFontMem = HGLOBAL{};
    std::memset(text.cFontName, 0, sizeof text.cFontName);
    std::strncpy(text.cFontName, "Arial", sizeof text.cFontName - 1);
    text.nFontSize = start_values::kFontSize;
}

void setPasteStartValues(COPY_PASTE& paste)
{
    paste.bAreaSelected = 0;
    // Brush is the paste mode at the start; knife and replace are off.
    paste.bBrush = 1;
    paste.bKnife = 0;
    paste.bReplace = 0;
    paste.hBitmap = HBITMAP{};
    paste.bCopyArea = 0;
    paste.bStripCopy = 0;
    paste.bStripObject = 0;
    for (int i = 0; i < kObjectButtons; ++i) {
        std::memset(paste.lpzObjectName[i], 0, sizeof paste.lpzObjectName[i]);
        paste.hObjectBitmap[i] = HBITMAP{};
    }
    // Lies outside the button indexes 0 to 8, whereas the member's own default of 0 is a valid
    // index.
    paste.nLastObject = -1;
}

}  // namespace

// Handles are overwritten, not released, so any the state already holds must be freed by the
// caller first.
void SetDrawStateStartValues(DRAW_STATE& state, DATA_MATRIX& relivoData, DATA_MATRIX& randomDots,
                             DATA_MATRIX& undoData)
{
    state.bModified = 0;
    state.Display = NONE;
    // Only the addresses are kept, so the three matrices must live as long as the state uses them.
    state.RelivoData = &relivoData;
    state.RandomDots = &randomDots;
    state.UndoData = &undoData;
    state.nNumStrips = start_values::kNumStrips;
    state.nDotClumping = start_values::kDotClumping;
    state.nDotDispersion = start_values::kDotDispersion;
    state.nDotShift = start_values::kDotShift;
    state.nNumColors = start_values::kNumColors;
    state.bGridOn = 1;
    state.nGridDistance = start_values::kGridDistance;
    state.Tool = ARROW;
    state.hInfoMem = HGLOBAL{};
    state.hUpdateMem = HGLOBAL{};
    state.hBitmap = HBITMAP{};
    state.nBMWidth = 0;
    state.nBMHeight = 0;
    state.nHeight = start_values::kHeight;
    state.nBrushShape = 0;
    state.nBrushSize = 0;
    state.nBrushHeight = 0;
    state.Algorithm = SMOOTH_BACK;
    state.DisplaySize = NORMAL;
    state.nZoomStartX = 0;
    state.nZoomStartY = 0;
    state.bTextOn = 0;
    setTextStartValues(state.TextAttr);
    setPasteStartValues(state.CopyPaste);
    state.nLowShow = start_values::kLowShow;
    state.nHighShow = start_values::kHighShow;
    state.nDepthSize = 0;
    std::memset(state.cDepthArray, 0, sizeof state.cDepthArray);
    copyName(state.lpzAnimateFileName, "noname.rda");
    // Differs from the record's own default, FORWARD, as do Display and Algorithm above, so a
    // state that skips this function behaves differently.
    state.PlayStyle = BACK_AND_FORTH;
    state.nPlaySpeed = start_values::kPlaySpeed;
    state.nNumFrames = 0;
    state.bAnimateModified = 0;
    state.nFrame = 0;
    std::memset(state.lpzAddedFrame, 0, sizeof state.lpzAddedFrame);
}
