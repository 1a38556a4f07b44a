// Entry points of the push-button library: loading registers the "Tapnub" class, freeing drops it.
#include "tapnub_control.h"

namespace {
HINSTANCE GHTAPNUBINSTANCE;
}

extern "C" __attribute__((visibility("default"))) int LIBMAIN(HINSTANCE instance)
{
    GHTAPNUBINSTANCE = instance;
    // A refused registration refuses the load, and with it the program's start.
    return tapnub::REGISTERCONTROLCLASS(instance) ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) int WEP(int /*exitType*/)
{
    tapnub::unregisterControlClass(GHTAPNUBINSTANCE);
    return 1;
}
