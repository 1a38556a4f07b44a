#pragma once
// Starting the Qt backend. This header has no Qt in it, so the program, the demo and the test
// driver can start the backend without seeing Qt.
#include "core/user/window_backend.h"

namespace platform::qt {

// Creates the Qt application (once per process) and installs the backend, the poll hook that
// pumps Qt without dispatching, the message box sink, the text rasterizer and the screen size.
void start();
bool started();

// Reads the system's font configuration now rather than when the first text is drawn.
void loadFonts();

// The Qt backend itself, for a driver that wraps it.
WindowBackend* backend();

// Lets Qt handle its pending events (painting, native input) without dispatching any message;
// waitForMore blocks until at least one event came.
void processEvents(bool waitForMore);

// The window's client area as it is on screen, composed by Qt (the backing surface with any native
// child widgets on it), as 0x00RRGGBB pixels. Empty when the window does not exist.
Surface grabClient(HWND window);

}  // namespace platform::qt
