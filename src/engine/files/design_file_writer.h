#pragma once
// Writing design and object files in exactly the form the reader accepts.
#include "engine/data/draw_state.h"
#include "core/kernel/file_saver.h"

#include <string>

// The bytes of a design file for RelivoData, nNumStrips, RandomDots and nNumColors.
std::string DesignFileBytes(const DRAW_STATE& DrawState);
// The bytes of an object file holding matrix, a strip object when bStripObject is set.
std::string ObjectFileBytes(const DATA_MATRIX& matrix, BOOL bStripObject);

// Write the file lpzFileName through the one save routine (core/kernel/file_saver.h), so a failed
// save never leaves a damaged file behind. 1 when
// written; 0 after a reported failure ("Can't open write file: " + name, or "File write failed
// (1)"; a design the reader would refuse is reported as a "Program Error" and not written).
int SaveDesignFile(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName);
int SaveObjectFile(HWND hWnd, const DATA_MATRIX& matrix, BOOL bStripObject, LPCSTR lpzFileName);
