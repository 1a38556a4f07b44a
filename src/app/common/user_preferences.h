#pragma once
// The user's preferences between runs, in the preferences file of the user's configuration folder
// ($XDG_CONFIG_HOME/relivo, or $HOME/.config/relivo): read at start-up, written when a choice
// changes. They never go into "relivo.ini", and a missing or unreadable file only means the
// defaults.
#include "win16.h"

// Whether the user last chose "Guide Dots"; false when the file is missing, unreadable or does
// not say "on".
bool LoadGuideDotsPreference();

// Keeps the choice for the next runs, creating the configuration folder when needed and writing
// through the one save routine (other preferences in the file stay). 1 written; 0 after a message
// box on hWnd (caption "File Error").
int SaveGuideDotsPreference(HWND hWnd, bool on);
