// The eight layouts of the file selection dialog. They differ only in caption, the label of the
// name field and the confirm button's text; the design's save dialog adds "Save as Bitmap" below,
// with the two kinds of picture it writes beside it (a name ending in ".png" makes a PNG file).
#include "file_dialog.h"

#include <array>

namespace {

using platform::DialogItemTemplate;
using namespace file_dialog;

constexpr std::int16_t kWidth = 204;
constexpr std::int16_t kHeight = 102;
constexpr std::int16_t kSaveDesignHeight = 117;
constexpr DWORD kListStyle = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kLabelStyle = SS_LEFT | SS_NOPREFIX;

// The name field comes first, so it has the focus when the dialog opens; the lists keep the
// order the directory listing gives them ("..", the subdirectories, the root).
constexpr std::array<DialogItemTemplate, 10> itemsWith(LPCSTR nameLabel, LPCSTR confirmText)
{
    return {{
        {"STATIC", nameLabel, 0xFFFF, kLabelStyle, 6, 20, 140, 10},
        {"EDIT", "", kNameEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 30, 142, 12},
        {"BUTTON", confirmText, kConfirm, BS_DEFPUSHBUTTON | WS_TABSTOP, 154, 28, 44, 14},
        {"BUTTON", "&Cancel", kCancel, BS_PUSHBUTTON | WS_TABSTOP, 154, 46, 44, 14},
        {"STATIC", "Path:", 0xFFFF, kLabelStyle, 6, 6, 22, 10},
        {"STATIC", "", kCurrentDirectory, kLabelStyle, 30, 6, 168, 10},
        {"STATIC", "Files:", 0xFFFF, kLabelStyle, 6, 46, 68, 10},
        {"LISTBOX", "", kFileList, kListStyle, 6, 56, 68, 42},
        {"STATIC", "Directories:", 0xFFFF, kLabelStyle, 80, 46, 68, 10},
        {"LISTBOX", "", kDirectoryList, kListStyle, 80, 56, 68, 42},
    }};
}

constexpr std::array<DialogItemTemplate, 12> saveDesignItems()
{
    const auto common = itemsWith("Save File Name:", "&Save");
    std::array<DialogItemTemplate, 12> items{};
    for (std::size_t i = 0; i < common.size(); ++i) {
        items[i] = common[i];
    }
    items[10] = {"BUTTON", "Save as Bitmap", kSaveAsBitmap, BS_RADIOBUTTON | WS_TABSTOP, 6, 101, 64, 12};
    items[11] = {"STATIC", "(.bmp or .png)", 0xFFFF, kLabelStyle, 72, 103, 60, 10};
    return items;
}

constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

constexpr auto kOpenFileItems = itemsWith("Open File Name:", "&Open");
constexpr auto kSaveFileItems = saveDesignItems();
constexpr auto kObjectLoadItems = itemsWith("Object File Name:", "&Load");
constexpr auto kObjectSaveItems = itemsWith("Object File Name:", "&Save");
constexpr auto kOpenAnimationItems = itemsWith("Open Animation File Name:", "&Open");
constexpr auto kSaveAnimationItems = itemsWith("Animation File Name:", "&Save");
constexpr auto kAddFrameItems = itemsWith("Bitmap File Name:", "&Add");
constexpr auto kImportBitmapItems = itemsWith("Bitmap File Name:", "&Import");
constexpr auto kImportDepthPictureItems = itemsWith("Picture File Name:", "&Import");

struct NamedTemplate {
    LPCSTR name;
    platform::DialogTemplate layout;
};

const NamedTemplate kTemplates[] = {
    {"OPENFILENAME", {kDialogStyle, 20, 20, kWidth, kHeight, "Open File Selection Window", kOpenFileItems}},
    {"SAVEFILENAME",
     {kDialogStyle, 20, 20, kWidth, kSaveDesignHeight, "Save File Selection Window", kSaveFileItems}},
    {"OPENOBJECTFILE",
     {kDialogStyle, 20, 20, kWidth, kHeight, "Load Object Selection Window", kObjectLoadItems}},
    {"SAVEOBJECTFILE",
     {kDialogStyle, 20, 20, kWidth, kHeight, "Save Object Selection Window", kObjectSaveItems}},
    {"OPENANIMATE",
     {kDialogStyle, 20, 20, kWidth, kHeight, "Open Animation Selection Window", kOpenAnimationItems}},
    {"SAVEANIMATE",
     {kDialogStyle, 20, 20, kWidth, kHeight, "Save Animation Selection Window", kSaveAnimationItems}},
    {"OPENBITMAP", {kDialogStyle, 20, 20, kWidth, kHeight, "Add Frame Selection Window", kAddFrameItems}},
    {"IMPORTBITMAP",
     {kDialogStyle, 20, 20, kWidth, kHeight, "Import Bitmap Selection Window", kImportBitmapItems}},
    {"IMPORTDEPTHPICTURE",
     {kDialogStyle, 20, 20, kWidth, kHeight, "Import Depth Picture Selection Window", kImportDepthPictureItems}},
};

} // namespace

void RegisterFileDialogs(HINSTANCE hInstance)
{
    for (const NamedTemplate& entry : kTemplates) {
        platform::registerDialogTemplate(hInstance, entry.name, entry.layout);
    }
}
