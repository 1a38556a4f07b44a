#pragma once
// The file selection dialog every file command uses: one dialog procedure over eight templates
// (open and save of designs, objects and animations, adding a frame and importing a bitmap). It
// lists the current directory's files of one type, its subdirectories with ".." and the root, and
// returns the full path of the file chosen or typed.
#include "engine/data/draw_state.h"
#include "win16.h"

// The block handed to the dialog: what to list, the name offered, and what the user chose.
struct FILEATTR {
    BOOL bCancel;                      // 1 when the dialog was cancelled
    FILETYPE FileType;                 // the files listed
    BOOL bSaveBitmap;                  // the "Save as Bitmap" choice at confirmation
    char lpzFileName[kFileNameLength]; // in: the name offered; out: the full path chosen
};

// Control ids, the same in every template.
namespace file_dialog {
constexpr WORD kFileList = 1;
constexpr WORD kDirectoryList = 2;
constexpr WORD kNameEdit = 3;
constexpr WORD kCurrentDirectory = 4;
constexpr WORD kSaveAsBitmap = 5; // only in "SAVEFILENAME"
constexpr WORD kCancel = 6;
constexpr WORD kConfirm = 7;

// A pattern is at most this many characters (it lives in a 10-character buffer).
constexpr int kLongestPattern = 9;
} // namespace file_dialog

// Registers the eight templates ("OPENFILENAME", "SAVEFILENAME", "OPENOBJECTFILE",
// "SAVEOBJECTFILE", "OPENANIMATE", "SAVEANIMATE", "OPENBITMAP", "IMPORTBITMAP") for the program's
// instance; called once at start-up.
void RegisterFileDialogs(HINSTANCE hInstance);

// Runs the dialog lpzDialogName listing FileType files. 1 when a name was chosen: the full path is
// in lpzParamFileName (kFileNameLength characters) and the "Save as Bitmap" choice in bSaveBitmap;
// 0 when cancelled (nothing written); -1 when the dialog's block could not be made (reported).
int GetFileName(HWND hWnd, LPSTR lpzParamFileName, HINSTANCE hInstance, LPCSTR lpzDialogName,
                FILETYPE FileType, BOOL& bSaveBitmap);

// The dialog procedure of all eight templates.
BOOL FILENAMEDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked FILEATTR of hMem, or null after a message on hWnd.
FILEATTR* LockFileAttr(HWND hWnd, HGLOBAL hMem);
