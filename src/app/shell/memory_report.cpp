#include "memory_report.h"

#include <cstdio>

void PrintMemory(HWND hWnd)
{
    // Asking for more than can exist makes the heap compact fully and report what is free.
    const DWORD freeBytes = GlobalCompact(0xFFFFFFFFu);
    char text[48];
    std::snprintf(text, sizeof text, "Free memory = %ld", static_cast<long>(freeBytes));
    MessageBox(hWnd, text, "Memory Error", MB_OK | MB_ICONSTOP);
}
