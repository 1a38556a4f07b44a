// A small program on the platform layer alone: a main window with a menu, a captioned child window
// with scroll bars showing a bitmap, and a modal dialog with standard controls. Not installed.
// Run with --dialog to open the dialog at once (for a screenshot).
#include "qt/qt_platform.h"
#include "win16.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Command ids: the menu tables below attach them to items, and mainProcedure receives them as the
// wParam of WM_COMMAND.
constexpr WORD kOpenDialog = 1;
constexpr WORD kExit = 2;
constexpr WORD kZoomIn = 10;
constexpr WORD kGrid = 11;
constexpr WORD kAbout = 20;
constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 420;

constexpr platform::MenuItemTemplate kFileItems[] = {
    {"&Open Dialog...", kOpenDialog, 0, {}}, {nullptr, 0, 0, {}}, {"E&xit", kExit, 0, {}}};
constexpr platform::MenuItemTemplate kViewItems[] = {{"Zoom &In", kZoomIn, MF_GRAYED, {}}, {"&Grid", kGrid, MF_CHECKED, {}}};
constexpr platform::MenuItemTemplate kHelpItems[] = {{"&About...", kAbout, 0, {}}};
constexpr platform::MenuItemTemplate kBar[] = {
    {"&File", 0, 0, kFileItems}, {"&View", 0, 0, kViewItems}, {"\b&Help", 0, 0, kHelpItems}};
constexpr platform::MenuTemplate kMenu{kBar};

// dialogProcedure refers to these ids by number, so change both together. The two radio buttons
// need consecutive ids for CheckRadioButton, and WS_GROUP on 104 and again on 106 marks where
// their group begins and ends.
constexpr platform::DialogItemTemplate kDialogItems[] = {
    {"STATIC", "File &name:", 100, 0, 8, 8, 60, 8},
    {"EDIT", "", 101, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 8, 18, 110, 12},
    {"STATIC", "Files:", 102, 0, 8, 36, 60, 8},
    {"LISTBOX", "", 103, WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, 8, 46, 110, 60},
    {"BUTTON", "&Raised", 104, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 128, 18, 60, 12},
    {"BUTTON", "&Cut in", 105, BS_AUTORADIOBUTTON, 128, 32, 60, 12},
    {"BUTTON", "&Grid lines", 106, WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 128, 50, 60, 12},
    {"BUTTON", "&OK", IDOK, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 128, 74, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, WS_TABSTOP, 128, 92, 50, 14},
};
constexpr platform::DialogTemplate kDialog{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 40, 30, 196, 114,
                                           "Demo Selection Window", kDialogItems};

HINSTANCE instance;
HWND picture;
HBITMAP pictureBitmap;
// The picture pixel shown at the client area's top left corner. Both offsets are held between 0
// and the part of the picture that does not fit.
int scrollX = 0;
int scrollY = 0;

// A 4-bit DIB of the 16 classic colours: bands, rings and a grid, built in memory.
HBITMAP makePicture()
{
    // The colour table must follow the header directly, as in BITMAPINFO. Zero initialisation also
    // leaves biCompression as BI_RGB and biClrUsed as 0, which for 4 bits means all 16 colours.
    struct Dib {
        BITMAPINFOHEADER header;
        RGBQUAD colours[16];
    } info{};
    static constexpr BYTE palette[16][3] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                            {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                            {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                                            {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = kPictureWidth;
    info.header.biHeight = kPictureHeight;
    info.header.biPlanes = 1;
    info.header.biBitCount = 4;
    for (int i = 0; i < 16; ++i) {
        info.colours[i].rgbRed = palette[i][0];
        info.colours[i].rgbGreen = palette[i][1];
        info.colours[i].rgbBlue = palette[i][2];
    }
    // DIB rows are padded to whole 32-bit units: 600 pixels take 2400 bits, which is 75 units or
    // 300 bytes.
    const int stride = ((kPictureWidth * 4 + 31) / 32) * 4;
    std::vector<BYTE> bits(static_cast<std::size_t>(stride) * kPictureHeight, 0);
    for (int row = 0; row < kPictureHeight; ++row) {
        const int y = kPictureHeight - 1 - row;  // DIB rows are bottom-up
        for (int x = 0; x < kPictureWidth; ++x) {
            const double dx = x - kPictureWidth / 2.0;
            const double dy = y - kPictureHeight / 2.0;
            // Vertical bands 75 pixels wide, using colours 8 to 15 from left to right.
            int colour = 8 + (x / 75) % 8;
            const double radius = std::sqrt(dx * dx + dy * dy);
            // Rings 24 pixels wide replace the bands near the centre: radius 50 gives 1 + 2 = 3.
            // From 168 to 170 the remainder wraps, and a thin outer ring has colour 1 again.
            if (radius < 170) {
                colour = 1 + static_cast<int>(radius / 24) % 7;
            }
            // Grid lines are set last, so they cover bands and rings alike.
            if (x % 50 == 49 || y % 50 == 49) {
                colour = 9;
            }
            BYTE& byte = bits[static_cast<std::size_t>(row) * stride + x / 2];
            // Two pixels share a byte, the even x in the high half. Pixels 6 and 7 both fall in
            // byte 3, and each write keeps the other's half.
            byte = static_cast<BYTE>(x % 2 ? (byte & 0xF0) | colour : (byte & 0x0F) | (colour << 4));
        }
    }
    const HDC screen = GetDC(picture);
    const HBITMAP bitmap = CreateDIBitmap(screen, &info.header, CBM_INIT, bits.data(),
                                          reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
    ReleaseDC(picture, screen);
    return bitmap;
}

// The client size is read again after each range call, since a bar that appears or disappears can
// change it. With a client width of 400 the horizontal range is 0 to 200; from 600 up it is 0.
void updateScrollBars(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    SetScrollRange(window, SB_HORZ, 0, std::max(0, kPictureWidth - client.right), TRUE);
    GetClientRect(window, &client);
    SetScrollRange(window, SB_VERT, 0, std::max(0, kPictureHeight - client.bottom), TRUE);
    GetClientRect(window, &client);
    // A window that has grown may leave an offset beyond the new range: 200 with a client width of
    // 450 is pulled back to 150.
    scrollX = std::min(scrollX, std::max(0, kPictureWidth - client.right));
    scrollY = std::min(scrollY, std::max(0, kPictureHeight - client.bottom));
    SetScrollPos(window, SB_HORZ, scrollX, TRUE);
    SetScrollPos(window, SB_VERT, scrollY, TRUE);
}

// Serves both bars, as the horizontal line and page codes have the same values as the vertical
// ones. thumb matters only for SB_THUMBPOSITION; codes not listed leave without moving or
// redrawing.
void scroll(HWND window, int bar, WPARAM code, int thumb)
{
    int& position = bar == SB_HORZ ? scrollX : scrollY;
    int minPos = 0;
    int maxPos = 0;
    GetScrollRange(window, bar, &minPos, &maxPos);
    switch (code) {
    case SB_LINEUP: position -= 10; break;
    case SB_LINEDOWN: position += 10; break;
    case SB_PAGEUP: position -= 100; break;
    case SB_PAGEDOWN: position += 100; break;
    case SB_THUMBPOSITION: position = thumb; break;
    default: return;
    }
    // The steps above may overshoot either end, so the offset is brought into range before the bar
    // and the next paint use it.
    position = std::clamp(position, minPos, maxPos);
    SetScrollPos(window, bar, position, TRUE);
    InvalidateRect(window, nullptr, FALSE);
}

LRESULT pictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // The first WM_SIZE arrives inside CreateWindow, before the global picture is assigned, so
        // the handle from the message is passed on.
        updateScrollBars(window);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scroll(window, message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam, LOWORD(static_cast<std::uint32_t>(lParam)));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        const HDC memory = CreateCompatibleDC(dc);
        const HBITMAP old = SelectObject(memory, pictureBitmap);
        RECT client;
        GetClientRect(window, &client);
        // The scroll offsets are the source origin, so scrolling only needs a new offset and a
        // repaint.
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, scrollX, scrollY, SRCCOPY);
        // The previous bitmap goes back first, so that pictureBitmap is not selected in the memory
        // DC when that is deleted.
        SelectObject(memory, old);
        DeleteDC(memory);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

// TRUE means the message was handled; FALSE leaves it to the dialog's default handling.
BOOL dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        // A writable array and not a literal, because DlgDirList may change the path it is given.
        char pattern[] = "*";
        DlgDirList(dialog, pattern, 103, 0, 0);
        SetDlgItemText(dialog, 101, "picture.rdd");
        CheckRadioButton(dialog, 104, 105, 104);
        CheckDlgButton(dialog, 106, 1);
        return TRUE;
    }
    case WM_COMMAND:
        // The button's id becomes the dialog's result. Notifications from the other controls are
        // accepted without any action.
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(dialog, wParam);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT mainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        switch (wParam) {
        case kOpenDialog: DialogBoxIndirectParam(instance, &kDialog, window, dialogProcedure, 0); break;
        case kExit: DestroyWindow(window); break;
        case kAbout: MessageBox(window, "A demonstration of the platform layer.", "About", MB_OK | MB_ICONINFORMATION); break;
        case kGrid:
            // Reads the current check mark and sets the opposite one, so the menu item itself
            // holds the grid state.
            CheckMenuItem(GetMenu(window), kGrid, (GetMenuState(GetMenu(window), kGrid, MF_BYCOMMAND) & MF_CHECKED) ? MF_UNCHECKED : MF_CHECKED);
            break;
        default: break;
        }
        return 0;
    case WM_DESTROY:
        // Ends the message loop in main. The Exit command gets here by way of DestroyWindow.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

// The order matters: the platform starts first, the menu template and classes are registered
// before a window uses them, and the child window exists before makePicture borrows its device
// context.
int main(int argc, char** argv)
{
    platform::qt::start();
    instance = platform::programInstance();
    platform::registerMenuTemplate(instance, "demo", kMenu);

    WNDCLASS mainClass;
    mainClass.style = CS_HREDRAW | CS_VREDRAW;
    mainClass.lpfnWndProc = mainProcedure;
    mainClass.hInstance = instance;
    mainClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    // A system colour used as a class brush is given as its index plus one, so that index 0 does
    // not look like no brush.
    mainClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_APPWORKSPACE + 1));
    mainClass.lpszMenuName = "demo";
    mainClass.lpszClassName = "DemoMain";
    WNDCLASS pictureClass = mainClass;
    pictureClass.lpfnWndProc = pictureProcedure;
    pictureClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    pictureClass.lpszMenuName = nullptr;
    pictureClass.lpszClassName = "DemoPicture";
    if (!RegisterClass(&mainClass) || !RegisterClass(&pictureClass)) {
        return 1;
    }
    // Created without WS_VISIBLE, so the main window stays hidden until the child and its bitmap
    // are ready.
    const HWND main = CreateWindow("DemoMain", "Platform Demo", WS_OVERLAPPEDWINDOW, 40, 40, 640, 480, HWND{}, HMENU{},
                                   instance, nullptr);
    picture = CreateWindow("DemoPicture", "GRAPHIC DISPLAY",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL,
                           8, 8, 420, 330, main, HMENU{}, instance, nullptr);
    pictureBitmap = makePicture();
    ShowWindow(main, SW_SHOW);
    UpdateWindow(main);
    if (argc > 1 && std::strcmp(argv[1], "--dialog") == 0) {
        // Posted and not sent, so the dialog opens from the message loop below instead of holding
        // up main here.
        PostMessage(main, WM_COMMAND, kOpenDialog, 0);
    }
    MSG message;
    // GetMessage returns zero for WM_QUIT, whose wParam is the code given to PostQuitMessage and
    // becomes the exit status.
    while (GetMessage(&message, HWND{}, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    DeleteObject(pictureBitmap);
    return static_cast<int>(message.wParam);
}
