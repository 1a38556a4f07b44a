#pragma once
// Saving the animation, and the question before unsaved frames would be thrown away. They live
// here because besides the Animation menu, Exit and closing the main window ask it too.
#include "engine/data/animation.h"
#include "engine/data/draw_state.h"
#include "win16.h"

// Locks the frame table; null after "Can't lock animation memory." ("Memory Error").
ANIMATION* LockAnimation(HWND hWnd, HGLOBAL hAnimateMem);

// Writes the frame list, play style and speed to lpzAnimateFileName (also when it is still
// "noname.rda") and clears bAnimateModified. 1 when written; 0 after a reported write failure
// (the animation stays modified); -1 when the frame table could not be locked.
int SaveAnimationDocument(HWND hWnd, DRAW_STATE& DrawState);

// When the animation has unsaved changes, asks (Yes / No / Cancel, caption "Save Modified
// Window") the file name followed by "\nhas been modified.\nSave before " + beforeWhat + "?".
// Yes saves. 1 when the caller may go on (nothing unsaved, No, or saved); 0 when it must stop
// (Cancel, or the save failed); -1 after a fatal failure.
int AskToSaveAnimation(HWND hWnd, DRAW_STATE& DrawState, LPCSTR beforeWhat);
