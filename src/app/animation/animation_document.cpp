/*
 * Creates, loads, saves and edits the current animation, which lives in DRAW_STATE as a frame
 * table in global memory, a frame count, a file name and a modified mark. The table is locked just
 * while its entries are used. Loading and adding both go through CreateFrameBitmap, and the
 * bitmaps belong to the table's entries until a frame is deleted or FREEANIMATE lets them all go.
 * The command functions return 0 when the program cannot go on and 1 otherwise, also when the user
 * cancels.
 */
#include "animation_document.h"

#include "app/animation/frame_list_dialog.h"
#include "app/common/animation_save.h"
#include "app/common/attribute_block.h"
#include "app/common/screen_protocol.h"
#include "app/files/file_dialog.h"
#include "engine/files/animation_file.h"
#include "engine/files/bitmap_file_reader.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

constexpr WORD kDeleteFrameItem = 76;
constexpr char kNoName[] = "noname.rda";

// The target must hold kFrameNameLength bytes. Clearing it first and copying at most one byte less
// keeps the name terminated; a longer name is cut.
void copyName(char* target, const std::string& name)
{
    std::memset(target, 0, kFrameNameLength);
    std::strncpy(target, name.c_str(), kFrameNameLength - 1);
}

// The screen window's hourglass, shown at once. The next operation that sets a cursor (a tool
// choice) puts the arrow back.
void showBusyCursor(const DRAW_STATE& DrawState)
{
    if (DrawState.hScreen) {
        SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    }
}

bool isRegularFile(const char* name)
{
    struct stat status {};
    return ::stat(name, &status) == 0 && S_ISREG(status.st_mode);
}

// Clearing the handle makes a second call for the same frame harmless.
void deleteFrameBitmap(BM_FRAME& frame)
{
    if (frame.hBitmap) {
        DeleteObject(frame.hBitmap);
        frame.hBitmap = HBITMAP{};
    }
}

// The frames of a file that was read whole: each bitmap made in turn. A frame whose bitmap cannot
// be made has been reported by name and is left out; the rest are loaded. 0 after a fatal failure.
int loadFrames(HWND hWnd, DRAW_STATE& DrawState, const AnimationFileContents& contents)
{
    ANIMATION* animation = LockAnimation(hWnd, DrawState.hAnimateMem);
    if (!animation) {
        return 0;
    }
    for (const AnimationFileFrame& entry : contents.frames) {
        // The count rises only once a bitmap exists, so the slot of a frame left out is filled by
        // the next one. With three frames and the second missing, slots 0 and 1 are used and the
        // count is 2.
        BM_FRAME& frame = animation->Frames[DrawState.nNumFrames];
        frame = BM_FRAME{};
        copyName(frame.lpzFileName, entry.fileName);
        frame.nStartX = entry.nStartX;
        frame.nStartY = entry.nStartY;
        frame.bCompressed = entry.bCompressed;
        if (!CreateFrameBitmap(hWnd, frame)) {
            GlobalUnlock(DrawState.hAnimateMem);
            return 0;
        }
        if (frame.hBitmap) {
            ++DrawState.nNumFrames;
        }
    }
    GlobalUnlock(DrawState.hAnimateMem);
    return 1;
}

// The insertion of one chosen bitmap file at nFrame. 1 when added; 2 when its bitmap could not be
// made (reported, nothing changed); 0 after a fatal failure.
int insertFrame(HWND hWnd, DRAW_STATE& DrawState, const char* fileName)
{
    ANIMATION* animation = LockAnimation(hWnd, DrawState.hAnimateMem);
    if (!animation) {
        return 0;
    }
    const int at = DrawState.nFrame;
    // A position equal to the count appends. With 3 frames and position 1, frames 1 and 2 move to
    // 2 and 3, and slot 1 becomes free.
    OpenFrameGap(*animation, DrawState.nNumFrames, at);
    BM_FRAME& frame = animation->Frames[at];
    // The slot can still hold what was there before the move, including a bitmap handle that now
    // belongs to the neighbour, so it is emptied before use.
    frame = BM_FRAME{};
    copyName(frame.lpzFileName, fileName);
    if (!CreateFrameBitmap(hWnd, frame)) {
        // The count has not been raised yet, but the table already holds one entry more because of
        // the gap; hence the + 1.
        CloseFrameGap(*animation, DrawState.nNumFrames + 1, at);
        GlobalUnlock(DrawState.hAnimateMem);
        return 0;
    }
    if (!frame.hBitmap) {
        CloseFrameGap(*animation, DrawState.nNumFrames + 1, at);
        GlobalUnlock(DrawState.hAnimateMem);
        return 2;
    }
    GlobalUnlock(DrawState.hAnimateMem);
    DrawState.bAnimateModified = 1;
    ++DrawState.nNumFrames;
    return 1;
}

}  // namespace

// Must be called after each change of the frame count, or the menu item keeps its old state.
void SetDeleteFrameState(const DRAW_STATE& DrawState)
{
    EnableMenuItem(DrawState.hMenu, kDeleteFrameItem, DrawState.nNumFrames > 0 ? MF_ENABLED : MF_GRAYED);
}

// The caller fills in the file name first. The answer 1 does not mean success: it also covers a
// file that could not be used, and the caller tells the two apart by whether hBitmap is set. An
// earlier handle is overwritten without being deleted, so the frame must not own a bitmap on
// entry.
int CreateFrameBitmap(HWND hWnd, BM_FRAME& frame)
{
    frame.hBitmap = HBITMAP{};
    BITMAPINFO* info = nullptr;
    BITMAPFILEHEADER* fileHeader = nullptr;
    HGLOBAL block;
    const int read = READBITMAP(hWnd, &info, &fileHeader, &block, frame.lpzFileName, kLargestFrameSide);
    if (read < 0) {
        return 0;
    }
    if (read == 0) {
        return 1;
    }
    // bfOffBits counts from the start of the file header, so the pixels are found from there and
    // not from the info header.
    const BYTE* bits = reinterpret_cast<const BYTE*>(fileHeader) + fileHeader->bfOffBits;
    const HDC dc = GetDC(hWnd);
    // CBM_INIT copies the pixels into the new bitmap, which is why the file's block can be freed
    // below.
    frame.hBitmap = CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS);
    ReleaseDC(hWnd, dc);
    if (!frame.hBitmap) {
        const std::string text = std::string("Unable to create a bitmap from\n  ") + frame.lpzFileName;
        ReportStop(hWnd, text.c_str(), "File Error");
    } else {
        frame.nWidth = static_cast<std::int16_t>(info->bmiHeader.biWidth);
        frame.nHeight = static_cast<std::int16_t>(info->bmiHeader.biHeight);
    }
    GlobalUnlock(block);
    GlobalFree(block);
    return 1;
}

// The table's own memory block stays allocated for the next animation, and the play style and
// speed are left as they are. The loop needs the old count, so that is reset after it.
int FREEANIMATE(HWND hWnd, DRAW_STATE& DrawState)
{
    ANIMATION* animation = LockAnimation(hWnd, DrawState.hAnimateMem);
    if (!animation) {
        return 0;
    }
    for (int i = 0; i < DrawState.nNumFrames; ++i) {
        deleteFrameBitmap(animation->Frames[i]);
    }
    GlobalUnlock(DrawState.hAnimateMem);
    copyName(DrawState.lpzAnimateFileName, kNoName);
    DrawState.nNumFrames = 0;
    DrawState.bAnimateModified = 0;
    SetDeleteFrameState(DrawState);
    return 1;
}

int NEWANIMATE(HWND hWnd, DRAW_STATE& DrawState)
{
    if (DrawState.bAnimateModified) {
        // A negative answer is a fatal failure, 0 means the user wants to stop here, and a
        // positive one lets the command go on.
        const int goOn = AskToSaveAnimation(hWnd, DrawState, "creating a new animation");
        if (goOn <= 0) {
            return goOn < 0 ? 0 : 1;
        }
    } else if (MessageBox(hWnd, "Start a new animation?", "New Animation Window", MB_YESNO | MB_ICONQUESTION) !=
               IDYES) {
        return 1;
    }
    return FREEANIMATE(hWnd, DrawState);
}

int LOADANIMATE(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    const int goOn = AskToSaveAnimation(hWnd, DrawState, "opening a new animation");
    if (goOn <= 0) {
        return goOn < 0 ? 0 : 1;
    }
    // The name is chosen into a buffer of its own, so that an animation that is not loaded keeps
    // its name as well as its frames.
    char chosen[kFileNameLength];
    std::memcpy(chosen, DrawState.lpzAnimateFileName, sizeof chosen);
    BOOL saveBitmap = 0;
    const int named = GetFileName(hWnd, chosen, hInstance, "OPENANIMATE", FT_ANIMATION, saveBitmap);
    if (named <= 0) {
        return named < 0 ? 0 : 1;
    }
    // The whole file is read and checked before anything of the current animation is let go.
    AnimationFileContents contents;
    int formatError = 0;
    switch (ReadAnimationFile(chosen, contents, &formatError)) {
    case AnimationReadResult::Read: break;
    case AnimationReadResult::CannotOpen:
        ReportStop(hWnd, (std::string("Can't open read file: ") + chosen).c_str(), "File Error");
        return 1;
    case AnimationReadResult::InvalidFormat:
        ReportStop(hWnd, AnimationFormatMessage(chosen, formatError).c_str(), "File Error");
        return 1;
    }
    showBusyCursor(DrawState);
    if (!FREEANIMATE(hWnd, DrawState)) {
        return 0;
    }
    // FREEANIMATE has just reset the name to noname.rda, so the chosen one can be stored only
    // after it.
    copyName(DrawState.lpzAnimateFileName, chosen);
    DrawState.PlayStyle = contents.playStyle;
    DrawState.nPlaySpeed = contents.playSpeed;
    const int loaded = loadFrames(hWnd, DrawState, contents);
    // Runs after a failed load too, so the menu agrees with the frames that did get in.
    SetDeleteFrameState(DrawState);
    DrawState.bAnimateModified = 0;
    // framesInFile is the number the file has, which can be larger than the number taken over. The
    // text names the limit in words of its own, so it has to follow a change of kMaxFrames.
    if (loaded && contents.framesInFile > kMaxFrames) {
        MessageBox(hWnd, "The animation file has more than 200 frames:\nonly the first 200 frames were loaded.",
                   "Animation Message", MB_OK | MB_ICONINFORMATION);
    }
    return loaded;
}

int SAVEANIMATE(HWND hWnd, DRAW_STATE& DrawState)
{
    showBusyCursor(DrawState);
    // A failed write has been reported and leaves the animation marked modified; only a lost
    // frame table ends the program.
    return SaveAnimationDocument(hWnd, DrawState) < 0 ? 0 : 1;
}

int SAVEANIMATEAS(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    BOOL saveBitmap = 0;
    const int named =
        GetFileName(hWnd, DrawState.lpzAnimateFileName, hInstance, "SAVEANIMATE", FT_ANIMATION, saveBitmap);
    if (named <= 0) {
        return named < 0 ? 0 : 1;
    }
    struct stat status {};
    // Anything that exists under the name raises the question, also the file the animation came
    // from.
    if (::stat(DrawState.lpzAnimateFileName, &status) == 0) {
        const std::string question = std::string("Overwrite existing file ") + DrawState.lpzAnimateFileName + " ?";
        if (MessageBox(hWnd, question.c_str(), "Overwrite Window", MB_YESNO) != IDYES) {
            return 1;
        }
    }
    return SAVEANIMATE(hWnd, DrawState);
}

int ADDFRAME(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    // This message is for a command started on a full table. When the last free place is filled in
    // the loop below, the command ends without it.
    if (DrawState.nNumFrames >= kMaxFrames) {
        MessageBox(hWnd, "The animation already has 200 frames,\nas many as it can hold.", "Add Frame Window",
                   MB_OK | MB_ICONINFORMATION);
        return 1;
    }
    // nFrame is shared with the frame list dialog, which leaves the insertion position in it, or a
    // negative value for no choice. It is set once, so a further round starts from the last
    // position.
    DrawState.nFrame = 0;
    while (DrawState.nNumFrames < kMaxFrames) {
        char chosen[kFileNameLength] = {};
        BOOL saveBitmap = 0;
        const int named = GetFileName(hWnd, chosen, hInstance, "OPENBITMAP", FT_BITMAP, saveBitmap);
        if (named <= 0) {
            return named < 0 ? 0 : 1;
        }
        if (!isRegularFile(chosen)) {
            ReportStop(hWnd, (std::string("Can't open bitmap file ") + chosen + ".").c_str(), "File Error");
            return 1;
        }
        copyName(DrawState.lpzAddedFrame, chosen);
        if (!RunFrameListDialog(hWnd, DrawState, hInstance, "ADDFRAME") || DrawState.nFrame < 0) {
            return 1;
        }
        const int inserted = insertFrame(hWnd, DrawState, chosen);
        // A bitmap that could not be made (2) ends the round of adding but not the program; frames
        // added in earlier rounds stay.
        if (inserted != 1) {
            return inserted == 0 ? 0 : 1;
        }
        SetDeleteFrameState(DrawState);
    }
    return 1;
}

int DELETEFRAME(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    if (DrawState.nNumFrames == 0) {
        return 1;
    }
    DrawState.nFrame = 0;
    DrawState.lpzAddedFrame[0] = '\0';
    while (DrawState.nNumFrames > 0) {
        // Unlike an insertion, a deletion needs an existing frame, so a position equal to the
        // count is refused as well.
        if (!RunFrameListDialog(hWnd, DrawState, hInstance, "DELETEFRAME") || DrawState.nFrame < 0 ||
            DrawState.nFrame >= DrawState.nNumFrames) {
            return 1;
        }
        ANIMATION* animation = LockAnimation(hWnd, DrawState.hAnimateMem);
        if (!animation) {
            return 0;
        }
        // The bitmap goes before the gap is closed, because closing it overwrites the entry and
        // with it the handle. The count passed is still the old one: with 3 frames and position 0,
        // frames 1 and 2 move to 0 and 1, and then the count becomes 2.
        deleteFrameBitmap(animation->Frames[DrawState.nFrame]);
        CloseFrameGap(*animation, DrawState.nNumFrames, DrawState.nFrame);
        GlobalUnlock(DrawState.hAnimateMem);
        DrawState.bAnimateModified = 1;
        --DrawState.nNumFrames;
        SetDeleteFrameState(DrawState);
    }
    return 1;
}
