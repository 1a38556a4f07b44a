#pragma once
// The title screen shown while the program starts: "title" (which says that Return continues) and
// its stereogram "title3d" take turns until Return is pressed, then the wait message "waitmsg"
// stays on screen until start-up has finished.
#include "app/common/fit_to_screen.h"
#include "win16.h"

inline constexpr int kTitleWidth = 550;
inline constexpr int kTitleHeight = 410;
inline constexpr int kWaitMessageWidth = 128;
inline constexpr int kWaitMessageHeight = 64;
// How long each picture stays when Return is not pressed.
inline constexpr DWORD kTitleShowMs = 4000;
inline constexpr DWORD kTitle3dShowMs = 15000;

// Where the title pictures go: the client size (W x H) and the window's position on the screen.
using TitleGeometry = ScreenPlacement;

// The pictures at full size when they fit the screen inside the sizing frame, else scaled down
// with their proportions kept, centred.
TitleGeometry TitleGeometryFor(int screenWidth, int screenHeight, int frameWidth, int frameHeight);

// Opens the title window owned by hWnd and plays the title until Return is pressed; leaves the
// window open with the wait message and stores it in hTitle. A picture that cannot be loaded is
// reported and left out. Always 1.
int ShowTitle(HWND hWnd, HINSTANCE hInstance, HWND& hTitle);
