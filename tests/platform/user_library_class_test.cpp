// A window class that a library loaded by name registers in its LIBMAIN: global, so a dialog
// template of another module makes controls of it, which get their messages from the library's
// procedure; freeing the library takes the class away.
#include "testing/driver.h"

#include "core/kernel.h"
#include "core/resources.h"

#include <gtest/gtest.h>

namespace {

using platform::DialogItemTemplate;
using platform::DialogTemplate;
using platform::testing::Delivery;
using platform::testing::Driver;

constexpr WORD kControlId = 20;
constexpr DialogItemTemplate kItems[] = {
    {"KernelTestControl", "", kControlId, 0, 10, 10, 40, 20},
};
constexpr DialogTemplate kDialog{WS_POPUP | WS_CAPTION | DS_MODALFRAME, 20, 20, 100, 40, "Library Control", kItems};

// Ends the dialog with the id of the control that reports a click.
BOOL endOnClickProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        EndDialog(dialog, static_cast<int>(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

TEST(LibraryWindowClass, AGlobalClassFromLibMainServesDialogTemplatesUntilTheLibraryIsFreed)
{
    Driver driver;
    driver.setDefaultMessageBoxAnswer(IDOK);  // the library announces LIBMAIN and WEP in boxes
    const HINSTANCE library = LoadLibrary("kerneltestlib.dll");
    ASSERT_GE(static_cast<WORD>(library), 32) << "error " << static_cast<WORD>(library);
    WNDCLASS windowClass;
    ASSERT_TRUE(GetClassInfo(HINSTANCE{}, "kerneltestcontrol", &windowClass)) << "registered by LIBMAIN";
    EXPECT_EQ(windowClass.hInstance, library);
    EXPECT_NE(windowClass.style & CS_GLOBALCLASS, 0u);

    // The template belongs to another module, which names the library's class.
    const HINSTANCE module(static_cast<WORD>(901));
    platform::registerDialogTemplate(module, "LIBCONTROL", kDialog);
    HWND dialog{};
    HWND control{};
    driver.onDialog("LIBCONTROL", [&](HWND shown) {
        dialog = shown;
        control = GetDlgItem(dialog, kControlId);
        ASSERT_TRUE(IsWindow(control));
        char className[32] = {};
        GetClassName(control, className, sizeof className);
        EXPECT_STREQ(className, "KernelTestControl");
        // Nothing was watched while the dialog was made, so its creation was recorded.
        const std::vector<UINT> created = driver.recorder().messagesOf(control);
        ASSERT_GE(created.size(), 2u);
        EXPECT_EQ(created[0], static_cast<UINT>(WM_NCCREATE));
        EXPECT_EQ(created[1], static_cast<UINT>(WM_CREATE));

        driver.recorder().watch(control, {WM_LBUTTONDOWN, WM_LBUTTONUP});
        driver.recorder().watch(dialog, {WM_COMMAND});
        driver.recorder().clear();
        driver.after(50).click(Driver::screenPoint(control, 5, 5));
    });
    EXPECT_EQ(DialogBoxParam(module, "libcontrol", HWND{}, endOnClickProcedure, 0), kControlId);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(driver.recorder().compare(control, {{WM_LBUTTONDOWN, Delivery::Dispatched},
                                                  {WM_LBUTTONUP, Delivery::Dispatched}}),
              "");
    EXPECT_EQ(driver.recorder().compare(
                  dialog, {{WM_COMMAND, Delivery::Sent, kControlId, MAKELONG(static_cast<WORD>(control), BN_CLICKED)}}),
              "")
        << "the library's procedure told the dialog";

    // Freed, the library takes its class along: the template can no longer be made.
    FreeLibrary(library);
    ASSERT_EQ(driver.messageBoxes().size(), 2u);
    EXPECT_EQ(driver.messageBoxes()[0].text, "LIBMAIN " + std::to_string(static_cast<WORD>(library)));
    EXPECT_EQ(driver.messageBoxes()[1].text, "WEP 0");
    EXPECT_FALSE(GetClassInfo(HINSTANCE{}, "KernelTestControl", &windowClass));
    EXPECT_EQ(CreateDialogParam(module, "LIBCONTROL", HWND{}, endOnClickProcedure, 0), HWND{});
    platform::unregisterResources(module);
}

}  // namespace
