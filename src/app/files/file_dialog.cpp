// GetFileName and the file selection dialog's procedure.
#include "file_dialog.h"

#include "app/common/modal_dialog.h"

#include <cstring>
#include <string>

namespace {

using namespace file_dialog;

constexpr char kSelectionCaption[] = "File Selection";
constexpr std::size_t kLongestPath = kFileNameLength - 1;

// The open dialog's state; only one file dialog is ever open.
struct OpenFileDialog {
    HGLOBAL hFileMem;
    char cSearchStr[kLongestPattern + 1] = {};
    BOOL bSaveBitmap = 0;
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
    case FT_DATA:
        break;
    }
    return "*.RDD";
}

void setFilter(LPCSTR pattern)
{
    std::strncpy(gDialog.cSearchStr, pattern, kLongestPattern);
    gDialog.cSearchStr[kLongestPattern] = '\0';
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

// A directory (or the root) chosen in the directory list becomes the current directory at once.
void enterSelectedDirectory(HWND hDlg)
{
    char entry[256];
    if (!DlgDirSelectEx(hDlg, entry, sizeof entry, kDirectoryList)) {
        return;
    }
    if (!listDirectory(hDlg, std::string(entry) + gDialog.cSearchStr, kFileList, kCurrentDirectory,
                       DDL_READWRITE)) {
        refuse(hDlg, std::string("Can't open the directory ") + entry);
        return;
    }
    showFilter(hDlg);
    listDirectories(hDlg);
}

void toggleSaveAsBitmap(HWND hDlg)
{
    gDialog.bSaveBitmap = gDialog.bSaveBitmap ? 0 : 1;
    setFilter(gDialog.bSaveBitmap ? "*.BMP" : "*.RDD");
    CheckDlgButton(hDlg, kSaveAsBitmap, gDialog.bSaveBitmap ? 1 : 0);
    SetFocus(GetDlgItem(hDlg, kConfirm));
    showFilter(hDlg);
    listFiles(hDlg);
}

void cancel(HWND hDlg)
{
    if (FILEATTR* attributes = LockFileAttr(hDlg, gDialog.hFileMem)) {
        attributes->bCancel = 1;
        GlobalUnlock(gDialog.hFileMem);
    }
    EndDialog(hDlg, 0);
}

// A pattern lists other files of the same directory; directories are chosen in their own list.
void applyPattern(HWND hDlg, const std::string& pattern)
{
    if (pattern.size() > static_cast<std::size_t>(kLongestPattern) ||
        pattern.find('/') != std::string::npos) {
        refuse(hDlg, "The pattern \"" + pattern + "\" can't be used.\nA pattern has at most " +
                         std::to_string(kLongestPattern) + " characters and no \"/\".");
        return;
    }
    setFilter(pattern.c_str());
    listFiles(hDlg);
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
    const std::string typed = controlText(hDlg, kNameEdit);
    if (!typed.empty() && typed.front() == '*') {
        applyPattern(hDlg, typed);
        return;
    }
    const std::string path = chosenPath(hDlg, typed);
    if (path.size() > kLongestPath) {
        refuse(hDlg, "The file name is too long:\n" + path + "\nA directory and file name have at most " +
                         std::to_string(kLongestPath) + " characters.");
        return;
    }
    FILEATTR* attributes = LockFileAttr(hDlg, gDialog.hFileMem);
    if (!attributes) {
        EndDialog(hDlg, 0);
        return;
    }
    std::memcpy(attributes->lpzFileName, path.c_str(), path.size() + 1);
    attributes->bSaveBitmap = gDialog.bSaveBitmap;
    GlobalUnlock(gDialog.hFileMem);
    EndDialog(hDlg, 1);
}

void initialise(HWND hDlg, HGLOBAL hMem)
{
    gDialog = OpenFileDialog{};
    gDialog.hFileMem = hMem;
    const FILEATTR* attributes = LockFileAttr(hDlg, hMem);
    if (!attributes) {
        EndDialog(hDlg, 0);
        return;
    }
    setFilter(filterFor(attributes->FileType));
    GlobalUnlock(hMem);
    showFilter(hDlg);
    listFiles(hDlg);
    listDirectories(hDlg);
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
            enterSelectedDirectory(hDlg);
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

} // namespace

FILEATTR* LockFileAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<FILEATTR>(hWnd, hMem, "Invalid file attribute handle during Lock.",
                                        "Can't lock file attribute memory.");
}

BOOL FILENAMEDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        initialise(hDlg, HGLOBAL(static_cast<WORD>(lParam)));
        return TRUE;
    case WM_COMMAND:
        return onCommand(hDlg, wParam, lParam);
    default:
        return FALSE;
    }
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
