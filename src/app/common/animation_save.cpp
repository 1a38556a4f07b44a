/*
 * Saves the animation's frame list and settings, and asks about unsaved changes before a caller
 * discards them. AskToSaveAnimation acts only while bAnimateModified is set and saves through
 * SaveAnimationDocument. That flag is cleared only after a successful write, so a failed save
 * leads to the question again.
 */
#include "animation_save.h"

#include "app/common/attribute_block.h"
#include "engine/files/animation_file.h"

#include <string>

ANIMATION* LockAnimation(HWND hWnd, HGLOBAL hAnimateMem)
{
    // The size is checked first, so the cast never covers a block smaller than ANIMATION.
    void* bytes = hAnimateMem && GlobalSize(hAnimateMem) >= sizeof(ANIMATION) ? GlobalLock(hAnimateMem) : nullptr;
    if (!bytes) {
        ReportStop(hWnd, "Can't lock animation memory.", "Memory Error");
        return nullptr;
    }
    return static_cast<ANIMATION*>(bytes);
}

int SaveAnimationDocument(HWND hWnd, DRAW_STATE& DrawState)
{
    ANIMATION* animation = LockAnimation(hWnd, DrawState.hAnimateMem);
    if (!animation) {
        return -1;
    }
    AnimationFileContents contents;
    contents.playStyle = DrawState.PlayStyle;
    contents.playSpeed = DrawState.nPlaySpeed;
    for (int i = 0; i < DrawState.nNumFrames; ++i) {
        // Only these four fields go to the file; bitmaps and their sizes are not saved.
        const BM_FRAME& frame = animation->Frames[i];
        contents.frames.push_back({frame.lpzFileName, frame.nStartX, frame.nStartY, frame.bCompressed});
    }
    GlobalUnlock(DrawState.hAnimateMem);
    if (!SaveAnimationFile(hWnd, contents, DrawState.lpzAnimateFileName)) {
        return 0;
    }
    DrawState.bAnimateModified = 0;
    return 1;
}

int AskToSaveAnimation(HWND hWnd, DRAW_STATE& DrawState, LPCSTR beforeWhat)
{
    if (!DrawState.bAnimateModified) {
        return 1;
    }
    const std::string question =
        std::string(DrawState.lpzAnimateFileName) + "\nhas been modified.\nSave before " + beforeWhat + "?";
    switch (MessageBox(hWnd, question.c_str(), "Save Modified Window", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: {
        const int saved = SaveAnimationDocument(hWnd, DrawState);
        return saved < 0 ? -1 : saved;
    }
    case IDNO: return 1;
    // Covers Cancel and also a message box that could not be shown, so nothing is discarded
    // without an answer.
    default: return 0;
    }
}
