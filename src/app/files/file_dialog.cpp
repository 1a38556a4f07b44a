// GetFileName and the file selection dialog's procedure.
#include "file_dialog.h"

#include "app/common/dialog_procedure.h"
#include "app/common/modal_dialog.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

using namespace file_dialog;

constexpr char kSelectionCaption[] = "File Selection";
constexpr std::size_t kLongestPath = kFileNameLength - 1;

// The longest filter the dialog sets itself: the picture filters name several patterns, more than
// a typed pattern may have.
constexpr std::size_t kLongestFilter = 47;

// The open dialog's state; only one file dialog is ever open.
struct OpenFileDialog {
    DialogRecord<FILEATTR, LockFileAttr> file;
    char cSearchStr[kLongestFilter + 1] = {};
    // When and at which row a click in the directory list last changed the directory: the second
    // click of a double click lands on the refilled list at the same row and is no new choice.
    std::optional<DWORD> enteredAt;
    int enteredRow = -1;
};
OpenFileDialog gDialog;

LPCSTR filterFor(FILETYPE FileType)
{
    switch (FileType) {
    case FT_OBJECT:
        return "*.RDO";
    case FT_BITMAP:
        return "*.BMP";
    case FT_ANIMATION:
        return "*.RDA";
    case FT_PICTURE:
        return "*.BMP;*.PNG;*.JPG;*.JPEG";
    case FT_DEPTH_PICTURE:
        return "*.PNG;*.JPG;*.JPEG;*.PGM;*.PPM;*.BMP";
    case FT_DATA:
        break;
    }
    return "*.RDD";
}

void setFilter(LPCSTR pattern)
{
    std::strncpy(gDialog.cSearchStr, pattern, kLongestFilter);
    gDialog.cSearchStr[kLongestFilter] = '\0';
}

void refuse(HWND hDlg, const std::string& text)
{
    MessageBox(hDlg, text.c_str(), kSelectionCaption, MB_OK | MB_ICONEXCLAMATION);
}

// The whole text of a control, however long.
std::string controlText(HWND hDlg, WORD id)
{
    const HWND control = GetDlgItem(hDlg, id);
    std::string text(static_cast<std::size_t>(GetWindowTextLength(control)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// DlgDirList writes the pattern back into the path it is given, so each call gets its own copy.
bool listDirectory(HWND hDlg, std::string pathPattern, WORD listId, WORD staticId, UINT attributes)
{
    return DlgDirList(hDlg, pathPattern.data(), listId, staticId, attributes) != 0;
}

// The files of the current directory that match the filter, and the directory itself in control 4.
void listFiles(HWND hDlg)
{
    listDirectory(hDlg, gDialog.cSearchStr, kFileList, kCurrentDirectory, DDL_READWRITE);
}

void listDirectories(HWND hDlg)
{
    listDirectory(hDlg, "*", kDirectoryList, 0, DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE);
}

void showFilter(HWND hDlg)
{
    SetDlgItemText(hDlg, kNameEdit, gDialog.cSearchStr);
}

void copySelectedFile(HWND hDlg)
{
    char entry[256];
    if (!DlgDirSelectEx(hDlg, entry, sizeof entry, kFileList) && entry[0]) {
        SetDlgItemText(hDlg, kNameEdit, entry);
    }
}

// Lists `pattern` in `folder` (which becomes the current directory) and the folders there.
bool changeDirectory(HWND hDlg, const std::string& folder, const std::string& pattern)
{
    std::string pathPattern = folder;
    if (!pathPattern.empty() && pathPattern.back() != '/') {
        pathPattern += '/';
    }
    if (!listDirectory(hDlg, pathPattern + pattern, kFileList, kCurrentDirectory, DDL_READWRITE)) {
        refuse(hDlg, "Can't open the directory " + folder);
        return false;
    }
    setFilter(pattern.c_str());
    showFilter(hDlg);
    listDirectories(hDlg);
    return true;
}

// A directory (or the root) chosen in the directory list becomes the current directory at once.
void enterSelectedDirectory(HWND hDlg)
{
    char entry[256];
    if (!DlgDirSelectEx(hDlg, entry, sizeof entry, kDirectoryList)) {
        return;
    }
    changeDirectory(hDlg, entry, gDialog.cSearchStr);
}

void directoryClicked(HWND hDlg)
{
    const DWORD now = GetMessageTime();
    const int row = static_cast<int>(SendDlgItemMessage(hDlg, kDirectoryList, LB_GETCURSEL, 0, 0));
    if (gDialog.enteredAt && row == gDialog.enteredRow && now - *gDialog.enteredAt <= GetDoubleClickTime()) {
        // Nothing stays selected, so that a later click on that row is a choice again.
        SendDlgItemMessage(hDlg, kDirectoryList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        return;
    }
    gDialog.enteredAt = now;
    gDialog.enteredRow = row;
    enterSelectedDirectory(hDlg);
}

void toggleSaveAsBitmap(HWND hDlg)
{
    BOOL& saveBitmap = gDialog.file.record.bSaveBitmap;
    saveBitmap = saveBitmap ? 0 : 1;
    setFilter(saveBitmap ? "*.BMP" : "*.RDD");
    CheckDlgButton(hDlg, kSaveAsBitmap, saveBitmap ? 1 : 0);
    SetFocus(GetDlgItem(hDlg, kConfirm));
    showFilter(hDlg);
    listFiles(hDlg);
}

void cancel(HWND hDlg)
{
    gDialog.file.record.bCancel = 1;
    gDialog.file.write(hDlg);
    EndDialog(hDlg, 0);
}

// A text with "*" or "?" anywhere is a pattern, not a file name.
bool isPattern(const std::string& typed)
{
    return typed.find_first_of("*?") != std::string::npos;
}

// "~" at the start stands for the user's home folder, as in a shell.
std::string withHome(const std::string& typed)
{
    if (typed == "~" || typed.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home && *home) {
            return home + typed.substr(1);
        }
    }
    return typed;
}

std::string chosenPath(HWND hDlg, const std::string& typed);

// A pattern lists other files; with a folder part ("designs/d*.rdd") that folder becomes the
// current directory first. The dialog stays open either way.
void applyPattern(HWND hDlg, const std::string& typed)
{
    const std::size_t slash = typed.find_last_of('/');
    const std::string pattern = slash == std::string::npos ? typed : typed.substr(slash + 1);
    // The filter the dialog shows is always taken again, however long.
    if (typed == gDialog.cSearchStr) {
        listFiles(hDlg);
        return;
    }
    if (pattern.empty() || pattern.size() > static_cast<std::size_t>(kLongestPattern) || isPattern(typed.substr(0, slash == std::string::npos ? 0 : slash))) {
        refuse(hDlg, "The pattern \"" + typed + "\" can't be used.\nA pattern has at most " +
                         std::to_string(kLongestPattern) + " characters after the last \"/\", and the folder "
                         "before it none of \"*\" and \"?\".");
        return;
    }
    if (slash == std::string::npos) {
        setFilter(pattern.c_str());
        listFiles(hDlg);
        return;
    }
    const std::string folder = slash == 0 ? std::string("/") : chosenPath(hDlg, typed.substr(0, slash));
    changeDirectory(hDlg, folder, pattern);
}

bool isDirectory(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The name typed is taken relative to the directory shown, unless it is a full path itself.
std::string chosenPath(HWND hDlg, const std::string& typed)
{
    if (!typed.empty() && typed.front() == '/') {
        return typed;
    }
    std::string path = controlText(hDlg, kCurrentDirectory);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path + typed;
}

void confirm(HWND hDlg)
{
    const std::string typed = withHome(controlText(hDlg, kNameEdit));
    if (isPattern(typed)) {
        applyPattern(hDlg, typed);
        return;
    }
    const std::string path = chosenPath(hDlg, typed);
    // A folder typed is entered, with the pattern shown before.
    if (!typed.empty() && isDirectory(path)) {
        changeDirectory(hDlg, path, gDialog.cSearchStr);
        return;
    }
    if (path.size() > kLongestPath) {
        refuse(hDlg, "The file name is too long:\n" + path + "\nA directory and file name have at most " +
                         std::to_string(kLongestPath) + " characters.");
        return;
    }
    std::memcpy(gDialog.file.record.lpzFileName, path.c_str(), path.size() + 1);
    EndDialog(hDlg, gDialog.file.write(hDlg) ? 1 : 0);
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    gDialog = OpenFileDialog{};
    if (!gDialog.file.read(hDlg, parameter)) {
        return false;
    }
    // "Save as Bitmap" starts unchecked whatever the caller offered.
    gDialog.file.record.bSaveBitmap = 0;
    setFilter(filterFor(gDialog.file.record.FileType));
    showFilter(hDlg);
    listFiles(hDlg);
    listDirectories(hDlg);
    return true;
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    const WORD code = HIWORD(static_cast<DWORD>(lParam));
    switch (wParam) {
    case kFileList:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
            copySelectedFile(hDlg);
        }
        if (code == LBN_DBLCLK) {
            PostMessage(hDlg, WM_COMMAND, kConfirm, 0);
        }
        return TRUE;
    case kDirectoryList:
        // The cancel key and the close box arrive with this id (IDCANCEL) but without a list
        // notification.
        if (code == LBN_SELCHANGE) {
            directoryClicked(hDlg);
        } else if (code == 0) {
            cancel(hDlg);
        }
        return TRUE;
    case kSaveAsBitmap:
        toggleSaveAsBitmap(hDlg);
        return TRUE;
    case kCancel:
        cancel(hDlg);
        return TRUE;
    case kConfirm:
        confirm(hDlg);
        return TRUE;
    default:
        return FALSE;
    }
}

const DialogSteps kSteps{initialise, onCommand, nullptr};

} // namespace

FILEATTR* LockFileAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<FILEATTR>(hWnd, hMem, "Invalid file attribute handle during Lock.",
                                        "Can't lock file attribute memory.");
}

BOOL FILENAMEDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

int GetFileName(HWND hWnd, LPSTR lpzParamFileName, HINSTANCE hInstance, LPCSTR lpzDialogName,
                FILETYPE FileType, BOOL& bSaveBitmap)
{
    FILEATTR attributes{};
    std::strncpy(attributes.lpzFileName, lpzParamFileName, kFileNameLength - 1);
    attributes.FileType = FileType;
    const ModalDialogTexts texts{"Can't allocate memory for file attributes",
                                 "Can't open the file selection dialog."};
    const ModalDialogOutcome outcome =
        RunModalDialog(hWnd, hInstance, lpzDialogName, FILENAMEDLGFN, attributes, LockFileAttr, texts);
    if (!outcome.ran()) {
        return -1;
    }
    // Only a confirmation hands a name back: a dialog that ended any other way (cancelled, or a
    // lock failure inside it) leaves the caller's name as it was.
    if (outcome.ended != 1 || attributes.bCancel) {
        return 0;
    }
    std::memcpy(lpzParamFileName, attributes.lpzFileName, kFileNameLength);
    bSaveBitmap = attributes.bSaveBitmap;
    return 1;
}
