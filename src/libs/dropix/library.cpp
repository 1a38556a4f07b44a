// Entry points of the pull-down library: loading registers the control and pop-up classes and
// loads the two faces; freeing deletes the faces and drops the classes.
#include "dropix_library.h"
#include "registerDropixResources.h"

namespace dropix {
HINSTANCE GHDROPIXINSTANCE;
HBITMAP GHDROPIXBM;
HBITMAP GHPULLSELBM;
} // namespace dropix

extern "C" __attribute__((visibility("default"))) int LIBMAIN(HINSTANCE instance)
{
    using namespace dropix;
    GHDROPIXINSTANCE = instance;
    registerDropixResources(instance);
    // The pop-up class is only worth registering when the control class is there.
    const bool registered = REGISTERCONTROLCLASS(instance) && REGISTERPOPUPCLASS(instance);
    if (!registered) {
        // The load fails; nothing is kept.
        return 0;
    }
    // A control created without its faces says so and goes away again.
    GHDROPIXBM = LoadBitmap(instance, "dropix");
    GHPULLSELBM = LoadBitmap(instance, "pullsel");
    return 1;
}

extern "C" __attribute__((visibility("default"))) int WEP(int /*exitType*/)
{
    using namespace dropix;
    DeleteObject(GHDROPIXBM);
    DeleteObject(GHPULLSELBM);
    GHDROPIXBM = HBITMAP{};
    GHPULLSELBM = HBITMAP{};
    UnregisterClass(DROPIX_CLASS_NAME, GHDROPIXINSTANCE);
    UnregisterClass(kPopUpClassName, GHDROPIXINSTANCE);
    return 1;
}
