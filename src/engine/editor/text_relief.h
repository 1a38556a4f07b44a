#pragma once
// The matrix side of the text tools: a rendered glyph becomes a character matrix in the relief
// convention (0 outside the letter, a height relative to 127 inside it), flat or with a Rounded
// or Angled profile, optionally in reverse video; the character is then merged into the edited
// matrix raised (text brush) or cut (text knife) at the current height, and Backspace puts back
// what was under it from the undo copy. Nothing here touches a window or a font: the editor's
// text module renders the glyph and hands over its bits.
#include "core/win16_types.h"
#include "engine/data/draw_state.h"

// A glyph as the platform draws it on a monochrome bitmap: rows top first, rowBytes apart (at
// least (width + 7) / 8), most significant bit leftmost, a 0 bit is ink.
struct GlyphBits {
    const BYTE* bits = nullptr;
    UINT width = 0;
    UINT height = 0;
    UINT rowBytes = 0;
};

// The shape given to the letters' cross-section.
enum class TextProfile { Flat, Rounded, Angled };

// The profile the design state asks for: Rounded or Angled only in the depth view.
TextProfile TextProfileOf(const DRAW_STATE& DrawState);

// Fills CharData (allocated here, w x h) from the glyph: 127 on ink, 0 elsewhere, then the
// profile (the thickest point of the letter comes to 127; for the text knife the profile is
// turned upside down), then reverse video when bReverse is set. Cells of CharData beyond the
// glyph's bits are no ink, so a glyph drawn smaller than its advance and cell never reads outside
// its buffer. 1, or 0 after AllocMatrix's message on hWnd.
int BuildCharacterMatrix(HWND hWnd, const GlyphBits& glyph, UINT w, UINT h, TextProfile profile, bool knife,
                         bool reverse, DATA_MATRIX& CharData);

// Whether a w x h character at (x, y) lies inside the edited matrix with a cell to spare on the
// right and below, the rule by which a character that does not fit is dropped.
bool CharacterFits(const DRAW_STATE& DrawState, int x, int y, UINT w, UINT h);

// Merges a character that fits at (x, y) into the edited matrix. Depth view: every non-zero cell
// c gives the target c + nHeight - 127 (held to 0..255); the text brush raises lower cells to it,
// the text knife cuts higher ones down to it. Strip view: every non-zero cell paints colour 0
// (knife) or nBrushHeight (brush). Every changed cell flags its undo section.
void MergeCharacter(DRAW_STATE& DrawState, const DATA_MATRIX& CharData, int x, int y);

// Copies the rectangle back from UndoData into the edited matrix (the part inside both), flagging
// its undo sections: what was there before the text entry began.
void RestoreFromUndo(DRAW_STATE& DrawState, const RECT& rect);
