#include "app/animation/animation_document.h"
#include "lifecycle.h"

namespace {

// Frees a movable block if there is one and forgets its handle.
void freeBlock(HGLOBAL& block)
{
    if (block) {
        GlobalFree(block);
        block = HGLOBAL{};
    }
}

void unlockAndFreeBlock(HGLOBAL& block)
{
    if (block) {
        GlobalUnlock(block);
        freeBlock(block);
    }
}

template <class Kind> void deleteGdiObject(Handle<Kind>& object)
{
    if (object) {
        DeleteObject(object);
        object = Handle<Kind>{};
    }
}

void destroyWindow(HWND& window)
{
    if (window) {
        DestroyWindow(window);
        window = HWND{};
    }
}

void freeProcInstance(DLGPROC& procedure)
{
    if (procedure) {
        FreeProcInstance(procedure);
        procedure = nullptr;
    }
}

} // namespace

void ShutDown(ProgramState& program)
{
    DRAW_STATE& state = program.DrawState;
    COPY_PASTE& paste = state.CopyPaste;

    program.RandomDots.DeallocMatrix();
    program.RelivoData.DeallocMatrix();
    program.UndoData.DeallocMatrix();

    unlockAndFreeBlock(program.hUndoMem);
    state.lpUndoSects = nullptr;

    paste.CopyData.DeallocMatrix();
    paste.AreaData.DeallocMatrix();
    paste.OriginalData.DeallocMatrix();
    paste.ObjectData.DeallocMatrix();

    freeBlock(program.hDevNames);
    freeBlock(program.hDevMode);

    // ghPanel goes to 0 first, so the message loop hands nothing more to the destroyed panel.
    destroyWindow(program.ghPanel);
    state.hPanel = HWND{};
    destroyWindow(program.ghScreen);
    state.hScreen = HWND{};
    freeProcInstance(program.lpfnPanelProc);
    destroyWindow(program.ghObjects);
    state.hObjects = HWND{};
    freeProcInstance(program.lpfnObjectProc);

    freeBlock(program.hScreenMem);
    state.hScreenMem = HGLOBAL{};

    freeBlock(state.hInfoMem);
    unlockAndFreeBlock(state.hUpdateMem);
    freeBlock(state.TextAttr.hFontMem);
    deleteGdiObject(state.TextAttr.hBitmap);
    deleteGdiObject(state.hBitmap);

    state.BitMap.DeallocBM();

    deleteGdiObject(paste.hBitmap);
    for (HBITMAP& objectBitmap : paste.hObjectBitmap) {
        deleteGdiObject(objectBitmap);
    }

    // The frames' bitmaps go with the list, then the list's block.
    if (state.hAnimateMem) {
        FREEANIMATE(program.ghMain, state);
    }
    freeBlock(state.hAnimateMem);

    // A title window left by a start-up that stopped goes with its owner.
    destroyWindow(program.hTitle);
    program.ghMain = HWND{};
    PostQuitMessage(0);
}
