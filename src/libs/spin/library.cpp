// Entry points of the spin control library: loading registers the "spin" class, freeing drops it.
#include "spin_control.h"

namespace {
HINSTANCE ghSpinInstance;
}

extern "C" __attribute__((visibility("default"))) int LIBMAIN(HINSTANCE instance)
{
    ghSpinInstance = instance;
    return spin::registerSpinClass(instance) ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) int WEP(int /*exitType*/)
{
    spin::unregisterSpinClass(ghSpinInstance);
    return 1;
}
