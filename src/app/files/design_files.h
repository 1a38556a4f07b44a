#pragma once
// Choosing and reading design and object files, and saving the design: Save, Save As (with its
// "Save as Bitmap" choice) and the question asked before unsaved changes would be lost.
#include "engine/data/draw_state.h"
#include "win16.h"

#include <string>

// Lets the user choose a design (bIsObject 0, dialog "OPENFILENAME") or object file (1,
// "OPENOBJECTFILE") and reads it (DoLoad). lpzFileName (kFileNameLength characters) receives the
// chosen path only when the file was loaded, so a file that failed to load is never taken for the
// design's own file. 1 loaded; 0 cancelled or a reported failure, with the design unchanged; -1
// after a memory failure (reported), which ends the program.
int LoadFile(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance, BOOL bIsObject);

// The names a design has before it was ever saved or opened ("noname.rdd", "noname.dat").
bool IsDefaultDesignName(LPCSTR lpzFileName);

// Save: writes the design to lpzFileName; a design that still has a default name is saved as Save
// As saves it. 1 when the design was written (bModified cleared); 0 when cancelled or after a
// reported failure, with nothing lost; -1 after a memory failure (reported).
// With bNameOnlyOffered (an imported design), the save is a Save As offering the name.
int SaveDesign(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance, bool bNameOnlyOffered = false);

// Save As: the user chooses a file in "SAVEFILENAME"; a name typed without an extension gets
// ".rdd" (".bmp" with "Save as Bitmap"), and an existing file is only replaced when the user says
// so. The design is written there and lpzFileName and the screen caption take the new name; with
// "Save as Bitmap" the stereogram is written instead (a PNG file when the name ends in ".png", a
// BMP file otherwise) and the design keeps its name and state.
// 1 when the design was written; 0 otherwise (cancelled, a bitmap written, or a reported failure);
// -1 after a memory failure (reported).
int SaveDesignAs(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance);

// The file a name chosen in a save dialog stands for: `extension` (".rdd") is added to a name
// typed without any; a path too long for a file name buffer is refused with a message, and an
// existing file is only taken when the user agrees to replace it. Empty when refused.
std::string CheckedSavePath(HWND hWnd, const std::string& chosen, const char* extension);

// Before work that would drop a design changed since it was created, opened or saved: asks
// whether to save it. Yes saves (SaveDesign), No goes on, Cancel stops. 1 go on (also when
// nothing changed); 0 stop (cancelled, or the save did not happen); -1 after a memory failure.
int AskToSaveChanges(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance,
                     bool bNameOnlyOffered = false);
