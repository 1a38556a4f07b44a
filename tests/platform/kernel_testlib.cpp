// A control library in miniature for the library-loading tests: it registers its resources and
// a global window class, and announces its entry points through MessageBox, which the test
// records. Built twice: as kerneltestlib, and with KERNEL_TESTLIB_REFUSES as kernelrefuselib,
// whose LIBMAIN fails.
#include "core/kernel.h"
#include "core/message_box.h"
#include "core/user.h"
#include "registerKernelTestLibResources.h"

#include <string>

namespace {

// The library's control: a release of the mouse on it is reported to its parent as a click, as a
// push button reports one.
LRESULT testControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONUP) {
        SendMessage(GetParent(window), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(window)),
                    MAKELONG(static_cast<WORD>(window), BN_CLICKED));
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

extern "C" int LIBMAIN(HINSTANCE instance)
{
    registerKernelTestLibResources(instance);
    // Global, so that any module's dialog template may name it; it goes when the library goes.
    WNDCLASS windowClass;
    windowClass.style = CS_GLOBALCLASS;
    windowClass.lpfnWndProc = testControlProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "KernelTestControl";
    RegisterClass(&windowClass);
    const std::string text = "LIBMAIN " + std::to_string(static_cast<WORD>(instance));
    MessageBox(HWND{}, text.c_str(), "kerneltestlib", MB_OK);
#ifdef KERNEL_TESTLIB_REFUSES
    return 0;
#else
    return 1;
#endif
}

extern "C" int WEP(int exitType)
{
    const std::string text = "WEP " + std::to_string(exitType);
    MessageBox(HWND{}, text.c_str(), "kerneltestlib", MB_OK);
    return 1;
}
