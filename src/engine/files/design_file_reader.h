#pragma once
// Reading design and object files into the design state. Every byte of a file is treated as
// hostile: sizes and counts are checked before anything is allocated, the file is read into
// temporaries, and the design state changes only when the whole file has been read.
#include "engine/data/draw_state.h"

#include <cstddef>
#include <span>

// Loads the file lpzFileName as a design (bIsObject 0: RelivoData, nNumStrips, nNumColors,
// RandomDots, and UndoData resized to hold both) or as an object (bIsObject 1: CopyPaste.ObjectData
// and bStripObject). 1 when loaded; 0 after a reported failure, with the state unchanged; -1 after
// a memory failure the caller treats as fatal.
int DoLoad(HWND hWnd, DRAW_STATE& DrawState, LPCSTR lpzFileName, BOOL bIsObject);

// The same reader over bytes already in memory; lpzFileName only names the file in messages.
int DoLoadFromBytes(HWND hWnd, DRAW_STATE& DrawState, LPCSTR lpzFileName, std::span<const BYTE> bytes,
                    BOOL bIsObject);
