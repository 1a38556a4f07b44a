#pragma once
// Everything the main window owns for the program's life: the design state, the three matrices,
// the handles of the child windows and memory blocks, and the file names. One object, made when
// the program starts and destroyed when it ends; its members are constructed in the order the
// program relies on (RandomDots, RelivoData, UndoData, then the design state with its holders),
// so they are destroyed in the reverse order.
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"
#include "win16.h"

inline constexpr char gszAppName[] = "relivo";
inline constexpr char kMainWindowCaption[] = "Relivographic Depth Workshop";

struct ProgramState {
    DATA_MATRIX RandomDots;
    DATA_MATRIX RelivoData;
    DATA_MATRIX UndoData;
    DRAW_STATE DrawState;

    HINSTANCE ghInstance;
    HWND ghMain;  // the main window, from its creation to its destruction
    HWND ghPanel; // the tool panel; 0 until it exists and again once it is destroyed
    HWND ghScreen;
    HWND ghObjects; // the object buttons; 0 until they exist
    HWND hTitle;    // the title window, from the title screen to the end of start-up

    HGLOBAL hUndoMem;
    HGLOBAL hScreenMem;
    HGLOBAL hDevNames;
    HGLOBAL hDevMode;
    DLGPROC lpfnPanelProc = nullptr;
    DLGPROC lpfnObjectProc = nullptr;

    char lpzFileName[kFileNameLength] = "noname.rdd";
    // The design's name was made from an imported picture's: no file of that name belongs to the
    // design yet, so its first Save goes through Save As, which asks before replacing a file.
    bool bNameOnlyOffered = false;
    char lpzInitFileName[kFileNameLength] = "relivo.ini";
    // The help pages' index: help/index.html beside the program, set at start-up.
    char lpzHelpFileName[kFileNameLength] = {};

    ProgramState() = default;
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;
};

// The program's state, made on first use.
ProgramState& programState();
// Ends the state: every member's destructor runs (each releases only what is still held). The
// next programState() makes a fresh one, as a new run of the program would.
void endProgramState();
