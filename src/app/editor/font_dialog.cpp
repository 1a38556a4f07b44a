// The font dialog: the face list built once from the system's enumeration, the dialog procedure
// and the example window.
#include "app/editor/font_dialog.h"
#include "app/common/attribute_block.h"
#include "app/common/dialog_procedure.h"
#include "app/common/spin_attributes.h"
#include "app/editor/text_tool.h"
#include "spin/spin.h"

#include <cstring>

namespace {

using namespace font_dialog;

constexpr char kExampleClass[] = "TextExample";
constexpr char kSample[] = "aAbBcCdDeEfFgGhHiIjJ";
// Pixels in the dialog's client area, as CreateWindow takes them, not dialog units. The sample
// rectangle in WriteExample is fitted to this size, so the two change together.
constexpr int kExampleX = 20;
constexpr int kExampleY = 150;
constexpr int kExampleWidth = 308;
constexpr int kExampleHeight = 130;

// The open dialog's working values; only one font dialog is ever open.
struct OpenFontDialog {
    DRAW_STATE* state = nullptr;
    SpinBlock spinSize;
    HWND hExample;
    // Size and face are working copies; TextAttr receives them only when OK is pressed.
    std::int16_t nFontSize = 0;
    char cFontName[kFontNameLength] = {};
};
OpenFontDialog gDialog;

// Starts with a one-byte block because ENUMFONTCALLBACK grows an existing block and cannot create
// one. If even this allocation fails, hFontMem stays null and the next GetFont tries again.
void listFaces(HWND hWnd, DRAW_STATE& DrawState)
{
    TEXT_ATTR& text = DrawState.TextAttr;
    text.hFontMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 1);
    if (!text.hFontMem) {
        ReportStop(hWnd, "Can't allocate memory for font names", "Memory Error");
        return;
    }
    // The callback uses the count as the index of the next entry, so it has to be zero before the
    // enumeration starts.
    text.nNumFonts = 0;
    const HDC dc = GetDC(hWnd);
    // With no face name given, EnumFonts reports one font for each typeface, so a face is not
    // repeated for its sizes.
    EnumFonts(dc, nullptr, ENUMFONTCALLBACK, &DrawState);
    ReleaseDC(hWnd, dc);
}

// False only when the names cannot be locked, which makes initialise fail as well.
bool fillFaceList(HWND hDlg, const TEXT_ATTR& text)
{
    if (!text.hFontMem) {
        return true;  // the list could not be made; the dialog opens with an empty list
    }
    const char* names = static_cast<const char*>(GlobalLock(text.hFontMem));
    if (!names) {
        ReportStop(hDlg, "Can't lock font name memory", "Memory Error");
        return false;
    }
    for (int i = 0; i < text.nNumFonts; ++i) {
        // Entries have a fixed width, so name i starts at i * 33: the third name (i = 2) is at
        // byte 66.
        SendDlgItemMessage(hDlg, kFaceList, LB_ADDSTRING, 0, platform::pointerParam(names + i * kFaceEntryBytes));
    }
    GlobalUnlock(text.hFontMem);
    return true;
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    // Clears what an earlier dialog left before any step can fail, so release finds only what this
    // run has set.
    gDialog = OpenFontDialog{};
    DRAW_STATE* state = platform::paramPointer<DRAW_STATE>(parameter);
    if (!state) {
        ReportStop(hDlg, "Invalid design state for the font dialog.", "Program Error");
        return false;
    }
    gDialog.state = state;
    gDialog.nFontSize = state->TextAttr.nFontSize;
    std::memcpy(gDialog.cFontName, state->TextAttr.cFontName, kFontNameLength);
    // The copy takes the whole array, whatever it holds; the forced terminator lets the name be
    // used as a string from here on.
    gDialog.cFontName[kFontNameLength - 1] = '\0';
    if (!gDialog.spinSize.configure(hDlg, kSizeSpin, "SIZE", gDialog.nFontSize, kSmallestSize, kLargestSize,
                                    kSizeStep, 0)) {
        return false;
    }
    SetDlgItemText(hDlg, kFaceName, gDialog.cFontName);
    if (!fillFaceList(hDlg, state->TextAttr)) {
        return false;
    }
    // The class has to be registered before CreateWindow can name it.
    REGISTERTEXTEXAMPLECLASS(state->hInstance);
    gDialog.hExample = CreateWindow(kExampleClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, kExampleX, kExampleY,
                                    kExampleWidth, kExampleHeight, hDlg, HMENU{}, state->hInstance, nullptr);
    return true;
}

// A window handle implies a valid state pointer, since initialise sets the state first and release
// clears both. False means there is no example window or its font could not be created.
bool drawExample(HWND hDlg)
{
    return gDialog.hExample &&
           WriteExample(hDlg, gDialog.hExample, *gDialog.state, gDialog.cFontName, gDialog.nFontSize) != 0;
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kFaceList:
        // The notification code is in the high word of lParam; wParam carries the control's id
        // alone.
        if (HIWORD(static_cast<DWORD>(lParam)) == LBN_SELCHANGE) {
            const LRESULT index = SendDlgItemMessage(hDlg, kFaceList, LB_GETCURSEL, 0, 0);
            char name[kFaceEntryBytes] = {};
            // The length excludes the terminator, so a name must be shorter than kFontNameLength
            // to fit. With no selection or a longer name the working face stays as it was.
            if (index != LB_ERR &&
                SendDlgItemMessage(hDlg, kFaceList, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) < kFontNameLength) {
                SendDlgItemMessage(hDlg, kFaceList, LB_GETTEXT, static_cast<WPARAM>(index), platform::pointerParam(name));
                // The length was checked above; the copy still stops short of the record's end.
                const std::size_t length = strnlen(name, kFontNameLength - 1);
                std::memcpy(gDialog.cFontName, name, length);
                gDialog.cFontName[length] = '\0';
                SetDlgItemText(hDlg, kFaceName, gDialog.cFontName);
                drawExample(hDlg);
            }
        }
        return TRUE;
    case kSizeSpin:
        if (HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED) {
            gDialog.nFontSize = spinValue(lParam);
            if (!drawExample(hDlg)) {
                EndDialog(hDlg, 0);
            }
        }
        return TRUE;
    case kOk:
        // Both working values are stored before the dialog ends, because release wipes gDialog.
        gDialog.state->TextAttr.nFontSize = gDialog.nFontSize;
        std::memcpy(gDialog.state->TextAttr.cFontName, gDialog.cFontName, kFontNameLength);
        EndDialog(hDlg, 1);
        return TRUE;
    case kCancel:
        EndDialog(hDlg, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

// The example window and its class go with the dialog, the spin's block with the dialog's state.
void release(HWND)
{
    // The window goes first: Windows refuses to unregister a class while a window of it still
    // exists.
    if (gDialog.hExample) {
        DestroyWindow(gDialog.hExample);
    }
    if (gDialog.state) {
        UnregisterClass(kExampleClass, gDialog.state->hInstance);
    }
    gDialog = OpenFontDialog{};
}

const DialogSteps kSteps{initialise, onCommand, release};

}  // namespace

// Grows the block by one entry per face and writes the name at its end. With two faces listed, the
// block becomes 3 * 33 = 99 bytes and the new name starts at byte 66.
int ENUMFONTCALLBACK(const LOGFONT* lpLogFont, const TEXTMETRIC* /*lpTextMetric*/, int /*nFontType*/, void* data)
{
    auto* DrawState = static_cast<DRAW_STATE*>(data);
    TEXT_ATTR& text = DrawState->TextAttr;
    const DWORD bytes = static_cast<DWORD>(text.nNumFonts + 1) * kFaceEntryBytes;
    // The result is kept apart from hFontMem because a failed GlobalReAlloc leaves the old block
    // valid; the faces listed so far remain usable.
    const HGLOBAL grown = GlobalReAlloc(text.hFontMem, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (!grown) {
        return 0;
    }
    text.hFontMem = grown;
    char* names = static_cast<char*>(GlobalLock(text.hFontMem));
    if (!names) {
        return 0;
    }
    char* entry = names + static_cast<std::size_t>(text.nNumFonts) * kFaceEntryBytes;
    // At most 32 characters are copied and byte 33 is the terminator, as strncpy adds none when
    // the source fills the space.
    std::strncpy(entry, lpLogFont->lfFaceName, kFaceEntryBytes - 1);
    entry[kFaceEntryBytes - 1] = '\0';
    GlobalUnlock(text.hFontMem);
    // Counted only once the entry is complete, so the early returns above never leave an unwritten
    // name in the count.
    ++text.nNumFonts;
    return 1;
}

int GetFont(HWND hWnd, DRAW_STATE& DrawState)
{
    // A null handle marks the list as not yet made; afterwards the same list serves every later
    // opening.
    if (!DrawState.TextAttr.hFontMem) {
        listFaces(hWnd, DrawState);
    }
    // The state travels as the dialog's parameter, which initialise reads back. Only -1 means the
    // dialog could not be opened; OK and Cancel need no distinction here, as OK has already stored
    // its values.
    if (DialogBoxParam(DrawState.hInstance, "GETFONT", hWnd, GETFONTDLGFN, platform::pointerParam(&DrawState)) == -1) {
        ReportStop(hWnd, "Can't open the Font Selection dialog.", "Program Error");
    }
    return 1;
}

// Painting is handled here and everything else goes through kSteps. The state is null before
// initialise and after release, and a paint arriving then draws no example.
BOOL GETFONTDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // The example is drawn over the dialog's own painting, which goes on as usual.
        if (gDialog.state && !drawExample(hDlg)) {
            EndDialog(hDlg, 0);
        }
        return FALSE;
    }
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

BOOL REGISTERTEXTEXAMPLECLASS(HINSTANCE hInstance)
{
    WNDCLASS windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = TEXTEXAMPLEWNDFN;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    // Windows takes a system colour in place of a brush as its index plus one, which keeps index
    // zero apart from a null brush.
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = kExampleClass;
    return RegisterClass(&windowClass);
}

LRESULT TEXTEXAMPLEWNDFN(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
    // The sample is drawn from outside this procedure, so erasing here would wipe it until the
    // next WriteExample.
    case WM_ERASEBKGND:
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

int WriteExample(HWND hDlg, HWND hExample, const DRAW_STATE& DrawState, LPCSTR cFontName, int nFontSize)
{
    // The font is made before anything is painted, so a failure leaves the previous example
    // standing.
    const HFONT font = CreateTextFont(DrawState.TextAttr, cFontName, nFontSize);
    if (!font) {
        ReportStop(hDlg, "Can't create font", "Program Error");
        return 0;
    }
    const HDC dc = GetDC(hExample);
    RECT whole;
    GetClientRect(hExample, &whole);
    FillRect(dc, &whole, fromGdiObject<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const HFONT oldFont = SelectObject(dc, font);
    const bool reverse = DrawState.TextAttr.bReverse != 0;
    SetTextColor(dc, reverse ? RGB(255, 255, 255) : RGB(0, 0, 0));
    SetBkColor(dc, reverse ? RGB(0, 0, 0) : RGB(255, 255, 255));
    // Opaque mode fills the character cells with the background colour: in reverse video the text
    // line turns black while the rest of the window stays white.
    SetBkMode(dc, OPAQUE);
    // A one-pixel border leaves 306 x 128 of the 308 x 130 window, so this keeps two pixels free
    // on every side.
    RECT sample{2, 2, 304, 126};
    // DT_VCENTER takes effect only together with DT_SINGLELINE; -1 lets DrawText find the end of
    // the string itself.
    DrawText(dc, kSample, -1, &sample, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, oldFont);
    ReleaseDC(hExample, dc);
    DeleteObject(font);
    return 1;
}
