// A control library in miniature for the library-loading tests: it registers its resources and
// announces its entry points through MessageBox, which the test records. Built twice: as
// kerneltestlib, and with KERNEL_TESTLIB_REFUSES as kernelrefuselib, whose LIBMAIN fails.
#include "core/kernel.h"
#include "core/message_box.h"
#include "registerKernelTestLibResources.h"

#include <string>

extern "C" int LIBMAIN(HINSTANCE instance)
{
    registerKernelTestLibResources(instance);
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
