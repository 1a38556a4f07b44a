#pragma once
// The dialog "DEPTHPICTUREOPTIONS", which Import Depth Picture runs once the picture is read: keep
// the picture's size or fit it into the design size limits, which end of its grey is near, and
// the heights LOW and HIGH the grey is mapped onto.
#include "win16.h"

#include <cstdint>

namespace depth_picture_dialog {
constexpr WORD kOk = 1;
constexpr WORD kCancel = 2; // also the cancel key and the close box
constexpr WORD kLowSpin = 3;
constexpr WORD kHighSpin = 4;
constexpr WORD kKeepSize = 5;
constexpr WORD kFitSize = 6;
constexpr WORD kWhiteNear = 7;
constexpr WORD kBlackNear = 8;
constexpr WORD kPictureSize = 9;
} // namespace depth_picture_dialog

// The block: the picture's size in, the choices in and out.
struct DEPTHPICTUREATTR {
    std::int32_t nPictureWidth;
    std::int32_t nPictureHeight;
    std::int32_t nFittedWidth; // the size the picture has when fitted
    std::int32_t nFittedHeight;
    BOOL bFit; // fit into the design size limits; always set for a larger picture
    BOOL bBlackNear;
    std::int16_t nLow;
    std::int16_t nHigh;
};

// Registers the template for the program's instance; called once at start-up.
void RegisterDepthPictureDialog(HINSTANCE hInstance);

// Runs the dialog over choices. 1 when OK ended it, choices holding what was chosen; 0 when
// cancelled, choices as they were; -1 when its block could not be made (reported).
int RunDepthPictureDialog(HWND hWnd, HINSTANCE hInstance, DEPTHPICTUREATTR& choices);

// The dialog procedure.
BOOL DEPTHPICTUREDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked DEPTHPICTUREATTR of hMem, or null after a message on hWnd.
DEPTHPICTUREATTR* LockDepthPictureAttr(HWND hWnd, HGLOBAL hMem);
