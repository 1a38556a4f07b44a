#pragma once
// The 42 x 42 picture an object button shows of its object: a one-pixel black frame around a
// white field, with the object scaled into the centred 34 x 34 square at (4, 4), its proportions
// kept. Depth objects are drawn as the depth view draws them over the full height range 0..255,
// strip objects in their own colours.
#include "engine/data/bit_map.h"
#include "engine/data/data_matrix.h"

constexpr UINT kThumbnailSide = 42;
constexpr UINT kThumbnailContent = 34;
constexpr UINT kThumbnailMargin = 4;

// The cells of the 34 x 34 content square: each samples the object cell under it; cells outside
// the scaled object are background (palette white 3 for a strip object, height 0 for a depth one).
// `content` is allocated here. 1, or 0 after a message on hWnd.
int SampleObjectThumbnail(HWND hWnd, const DATA_MATRIX& object, BOOL bStripObject, DATA_MATRIX& content);

// The thumbnail as a 4-bit, bottom-up device-independent bitmap (rows of 24 bytes) in `bits`,
// allocated here. 1, or 0 after a message on hWnd.
int BuildObjectThumbnail(HWND hWnd, const DATA_MATRIX& object, BOOL bStripObject, BIT_MAP& bits);
