#pragma once
// The main window's creation and destruction: building the whole working state in its fixed order,
// and releasing it again in its fixed order.
#include "app/common/program_state.h"
#include "win16.h"

// The start-up sequence, run by the main window's creation message. On a failure (already
// reported by whatever failed) the main window destroys itself; creation then returns normally and
// the program ends. 1 when the working state was built, 0 after such a failure.
int StartUp(HWND hWnd, ProgramState& program);

// Makes the screen window (and, once they exist, the tool panel and the object buttons) and hands
// the screen window its attributes. 1 on success, 0 after a message.
int CreateChildren(HWND hWnd, ProgramState& program);

// The destruction of the main window: releases everything in its fixed order and posts the quit
// message. Safe after a start-up that stopped part-way: what was never made is skipped.
void ShutDown(ProgramState& program);
