/*
 * Gives each file test a private folder as its current directory, and helpers to work dialogs and
 * read them back. The constructor creates and enters the folder, and the destructor leaves and
 * deletes it. Input takes two routes: chooseName goes through the driver, while the "Now"
 * functions send messages straight to the dialog, so their effect can be read on the next line.
 */
#include "files_support.h"

#include "app/files/file_dialog.h"

#include <algorithm>
#include <unistd.h>

namespace app_test {

namespace fs = std::filesystem;

FilesFixture::FilesFixture() : previous_(fs::current_path())
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep test processes running side by side out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("relivo-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Paths are compared as the program shows them: the directory as the system reports it.
    fs::current_path(folder_);
    folder_ = fs::current_path();
    // Reports are checked from the list of boxes; only questions need their answers scripted.
    driver.setDefaultMessageBoxAnswer(IDOK);
}

FilesFixture::~FilesFixture()
{
    // Leaves the folder before it is deleted.
    fs::current_path(previous_);
    // With an error code, remove_all reports failure without throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void FilesFixture::chooseName(HWND dialog, const std::string& name)
{
    driver.setEditText(dialog, file_dialog::kNameEdit, name);
    driver.clickButton(dialog, file_dialog::kConfirm);
}

// Keeps the order shown and any repeats.
std::vector<std::string> FilesFixture::dialogsShownOf(std::initializer_list<std::string> names) const
{
    std::vector<std::string> shown;
    for (const std::string& dialog : driver.dialogsShown()) {
        if (std::find(names.begin(), names.end(), dialog) != names.end()) {
            shown.push_back(dialog);
        }
    }
    return shown;
}

std::string FilesFixture::screenCaption() const
{
    char caption[256] = {};
    GetWindowText(programState().ghScreen, caption, sizeof caption);
    return caption;
}

void pressNow(HWND dialog, int id)
{
    // Parameters follow the 16-bit layout: the id alone in the first, window and notification code
    // packed into the second.
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id),
                MAKELONG(static_cast<WORD>(GetDlgItem(dialog, id)), BN_CLICKED));
}

void typeNow(HWND dialog, int id, const std::string& text)
{
    SetDlgItemText(dialog, id, text.c_str());
}

void selectNow(HWND dialog, int listId, const std::string& entry)
{
    const std::vector<std::string> entries = listEntries(dialog, listId);
    const auto found = std::find(entries.begin(), entries.end(), entry);
    // On failure this returns from selectNow only; the calling test goes on.
    ASSERT_NE(found, entries.end()) << entry << " is not in list " << listId;
    // LB_SETCURSEL sends no notification of its own, so the selection change is sent by hand
    // afterwards.
    SendDlgItemMessage(dialog, listId, LB_SETCURSEL, static_cast<WPARAM>(found - entries.begin()), 0);
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(listId),
                MAKELONG(static_cast<WORD>(GetDlgItem(dialog, listId)), LBN_SELCHANGE));
}

std::vector<std::string> listEntries(HWND dialog, int listId)
{
    std::vector<std::string> entries;
    const LRESULT count = SendDlgItemMessage(dialog, listId, LB_GETCOUNT, 0, 0);
    // An error count of -1 gives an empty result.
    for (LRESULT i = 0; i < count; ++i) {
        char entry[256] = {};
        SendDlgItemMessage(dialog, listId, LB_GETTEXT, static_cast<WPARAM>(i), platform::pointerParam(entry));
        entries.emplace_back(entry);
    }
    return entries;
}

std::string controlText(HWND dialog, int id)
{
    char text[512] = {};
    // Longer text is cut to 511 characters.
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

} // namespace app_test
