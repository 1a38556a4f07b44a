/*
 * Moves objects between their files, the nine button slots and the view. A slot is a pair of
 * entries in CopyPaste, a name and a thumbnail, and the thumbnail alone decides whether it is
 * taken. A click reloads the object from its file into ObjectData, pastes it and releases
 * ObjectData again, so the buttons keep no object cells. Adding expects ObjectData to be loaded
 * already and leaves its release to the caller.
 */
#include "object_buttons.h"

#include "app/common/screen_protocol.h"
#include "app/editor/area.h"
#include "app/editor/clipboard.h"
#include "app/editor/text_tool.h"
#include "app/objects/object_panel.h"
#include "app/panels/tool_panel.h"
#include "app/views/views.h"
#include "engine/files/design_file_reader.h"
#include "engine/render/object_thumbnail.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A zoomed view takes no object wider or higher than this many cells.
constexpr UINT kLargestZoomedObject = 100;

void showInformation(HWND hWnd, LPCSTR text, LPCSTR caption)
{
    MessageBox(hWnd, text, caption, MB_OK | MB_ICONINFORMATION);
}

// The busy cursor on the screen window while it lives, and the cursor before it afterwards.
class BusyCursor {
  public:
    explicit BusyCursor(const DRAW_STATE& DrawState) : hScreen_(DrawState.hScreen)
    {
        if (hScreen_) {
            // The earlier cursor code is kept so that nested or repeated use puts back what was
            // there, not simply the arrow.
            previous_ = SetScreenCursorCode(hScreen_, kCursorHourglass);
        }
    }
    ~BusyCursor()
    {
        if (hScreen_) {
            SetScreenCursorCode(hScreen_, previous_);
        }
    }
    // A copy would restore the cursor a second time, when the first one had already ended.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    HWND hScreen_;
    int previous_ = kCursorArrow;
};

// Back to the arrow tool without dropping the area just placed: the tool reset would drop it.
void arrowToolKeepingArea(DRAW_STATE& DrawState)
{
    if (!DrawState.hPanel) {
        return;
    }
    COPY_PASTE& paste = DrawState.CopyPaste;
    const BOOL areaSelected = paste.bAreaSelected;
    // SendMessage returns only after the panel has handled the command, so the flag is hidden for
    // just that time. A posted message would arrive with the flag set again, and the area would be
    // dropped.
    paste.bAreaSelected = 0;
    SendMessage(DrawState.hPanel, WM_COMMAND, tool_panel::kArrowButton, 0);
    paste.bAreaSelected = areaSelected;
}

} // namespace

bool ObjectPanelFull(const DRAW_STATE& DrawState)
{
    for (const HBITMAP& thumbnail : DrawState.CopyPaste.hObjectBitmap) {
        if (!thumbnail) {
            return false;
        }
    }
    return true;
}

bool ObjectFitsView(HWND hWnd, const DRAW_STATE& DrawState)
{
    const COPY_PASTE& paste = DrawState.CopyPaste;
    // Only this direction is refused here; a depth object passes in the strip view.
    if (DrawState.Display == TWOD_BM && paste.bStripObject) {
        showInformation(hWnd, "You can't paste a STRIP object into\nthe TWO DIMENSIONAL edit screen.",
                        "Object Pasting Error");
        return false;
    }
    // The limit itself is allowed: 100 x 100 cells pass, 101 x 20 are refused. Other display sizes
    // have no limit here.
    if (DrawState.DisplaySize == ZOOM_IN &&
        (paste.ObjectData.uWidth > kLargestZoomedObject || paste.ObjectData.uHeight > kLargestZoomedObject)) {
        showInformation(hWnd,
                        "The selected object is too large\nto paste into a ZOOM-IN display.\nZOOM-OUT before "
                        "pasting the object\ninto the design.",
                        "Object Pasting Error");
        return false;
    }
    return true;
}

int PROCESSOBJECTCOMMAND(HWND hWnd, WPARAM wParam, DRAW_STATE& DrawState)
{
    // An object button ends a text entry in progress and drops a floating area before it acts.
    if (DrawState.bTextOn && !EndText(hWnd, DrawState)) {
        return 0;
    }
    COPY_PASTE& paste = DrawState.CopyPaste;
    if (paste.bAreaSelected && !REMOVEAREA(hWnd, DrawState)) {
        return 0;
    }
    if (DrawState.hPanel) {
        SendMessage(DrawState.hPanel, kPanelDeselectTools, 0, 0);
    }
    // The range check comes before the narrowing to 16 bits, so a large wParam cannot turn into a
    // valid index.
    if (DrawState.Display == RELIVO_BM || wParam >= static_cast<WPARAM>(kObjectButtons)) {
        return 1;
    }
    const auto index = static_cast<std::int16_t>(wParam);
    // Remembered even for an empty button, because DELETEOBJECT works on the last clicked button
    // and tells the user when it is empty.
    paste.nLastObject = index;
    if (!paste.hObjectBitmap[index]) {
        return 1;
    }
    int loaded;
    {
        // The inner block ends the busy cursor before Paste, so the hourglass does not stay while
        // the object follows the mouse.
        const BusyCursor busy(DrawState);
        loaded = DoLoad(hWnd, DrawState, paste.lpzObjectName[index], 1);
    }
    if (loaded != 1) {
        // A negative result is fatal and becomes 0; a plain 0 means the object was not loaded, and
        // the program goes on.
        return loaded < 0 ? 0 : 1;
    }
    // An object the view refuses counts as placed, since the user has been told; only a failing
    // Paste makes this false.
    const bool placed = !ObjectFitsView(hWnd, DrawState) || Paste(hWnd, DrawState, 1);
    paste.ObjectData.DeallocMatrix();
    if (!placed) {
        return 0;
    }
    arrowToolKeepingArea(DrawState);
    return 1;
}

int ADDOBJECT(HWND hWnd, DRAW_STATE& DrawState, LPCSTR lpzObjectName)
{
    COPY_PASTE& paste = DrawState.CopyPaste;
    for (int i = 0; i < kObjectButtons; ++i) {
        if (paste.hObjectBitmap[i]) {
            continue;
        }
        // The slot is written only once the thumbnail exists, so a failure leaves the button
        // empty.
        HBITMAP thumbnail;
        if (!MakeObjectBitmap(hWnd, DrawState, thumbnail)) {
            return 0;
        }
        paste.hObjectBitmap[i] = thumbnail;
        std::strncpy(paste.lpzObjectName[i], lpzObjectName, kFileNameLength - 1);
        // strncpy adds no terminator when the name fills the space, so the last character is set
        // by hand.
        paste.lpzObjectName[i][kFileNameLength - 1] = '\0';
        if (DrawState.hObjects) {
            // The handle travels in the low word of lParam, where the panel's dialog procedure
            // reads it.
            SendMessage(DrawState.hObjects, kObjectsShowThumbnail, static_cast<WPARAM>(i),
                        static_cast<LPARAM>(static_cast<WORD>(thumbnail)));
        }
        return 1;
    }
    // With every button taken the object is passed over without a message, which lets LoadInit
    // carry on with a long settings file.
    return 1;
}

int DELETEOBJECT(HWND hWnd, DRAW_STATE& DrawState)
{
    COPY_PASTE& paste = DrawState.CopyPaste;
    const int index = paste.nLastObject;
    if (index < 0 || index >= kObjectButtons) {
        showInformation(hWnd, "An object must be selected prior to deletion.\nSelect an object then call Delete Object.",
                        "Delete Object Error");
        return 1;
    }
    if (!paste.hObjectBitmap[index]) {
        const std::string text = "Object button #" + std::to_string(index + 1) + " is already empty.";
        showInformation(hWnd, text.c_str(), "Delete Message");
        return 1;
    }
    const std::string question = "Delete the object on button #" + std::to_string(index + 1) + "?\n  (" +
                                 paste.lpzObjectName[index] + ")";
    if (MessageBox(hWnd, question.c_str(), "Delete Object Window", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return 1;
    }
    // The panel switches to its empty picture before the thumbnail is deleted, so the button never
    // refers to a deleted bitmap.
    if (DrawState.hObjects) {
        SendMessage(DrawState.hObjects, kObjectsShowEmpty, static_cast<WPARAM>(index), 0);
    }
    DeleteObject(paste.hObjectBitmap[index]);
    // The zero handle is what empties the slot; the old name stays behind until ADDOBJECT
    // overwrites it.
    paste.hObjectBitmap[index] = HBITMAP{};
    return 1;
}

int MakeObjectBitmap(HWND hWnd, DRAW_STATE& DrawState, HBITMAP& hBitmap)
{
    const BusyCursor busy(DrawState);
    BIT_MAP bits;
    const COPY_PASTE& paste = DrawState.CopyPaste;
    if (!BuildObjectThumbnail(hWnd, paste.ObjectData, paste.bStripObject, bits)) {
        return 0;
    }
    return CREATE16COLORBM(hWnd, hBitmap, kThumbnailSide, kThumbnailSide, 4, bits.lpBitdata, DrawState);
}
