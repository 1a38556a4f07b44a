// PrintDlg: the default printer's DEVMODE and DEVNAMES blocks, and the "Print Setup" dialog in
// which the user chooses the printer, the paper, the orientation and the resolution.
#include "../kernel.h"
#include "../message_box.h"
#include "../print.h"
#include "../user.h"

#include <array>
#include <cstring>

namespace {

using platform::Printer;

// These identifiers tie the template's controls to the messages sent and handled below, so both
// sides must use the same constants.
constexpr WORD kPrinterList = 1001;
constexpr WORD kPaperList = 1002;
constexpr WORD kResolutionList = 1003;
constexpr WORD kPortrait = 1004;
constexpr WORD kLandscape = 1005;
constexpr const char* kSetupTemplate = "PRINTSETUP";
// Without LBS_SORT the lists keep insertion order. The code depends on that, as it uses a list
// position directly as an index into the printer, paper and resolution vectors. LBS_NOTIFY is what
// makes a change of printer reach the dialog procedure.
constexpr DWORD kListStyle = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

constexpr std::array<platform::DialogItemTemplate, 10> kSetupItems{{
    {"STATIC", "&Printer:", 0xFFFF, SS_LEFT, 6, 6, 100, 10},
    {"LISTBOX", "", kPrinterList, kListStyle, 6, 16, 208, 36},
    {"STATIC", "Paper &size:", 0xFFFF, SS_LEFT, 6, 56, 100, 10},
    {"LISTBOX", "", kPaperList, kListStyle, 6, 66, 130, 44},
    {"STATIC", "&Resolution:", 0xFFFF, SS_LEFT, 142, 56, 72, 10},
    {"LISTBOX", "", kResolutionList, kListStyle, 142, 66, 72, 44},
    {"BUTTON", "P&ortrait", kPortrait, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 6, 114, 60, 12},
    {"BUTTON", "&Landscape", kLandscape, BS_RADIOBUTTON, 70, 114, 60, 12},
    {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 120, 132, 44, 14},
    {"BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 170, 132, 44, 14},
}};
constexpr platform::DialogTemplate kSetupDialog{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                                30, 30, 220, 152, "Print Setup", kSetupItems};

// What the dialog works on: the printers offered and the settings chosen so far.
struct SetupState {
    std::vector<std::shared_ptr<Printer>> printers;
    // Index into printers; the settings below are meant for that printer, so the two change
    // together.
    std::size_t printer = 0;
    DEVMODE settings{};
};

// The printer and settings the current blocks name, or the default printer's.
void readBlocks(const PRINTDLG& dialog, SetupState& state)
{
    std::shared_ptr<Printer> chosen;
    if (const auto* mode = static_cast<const DEVMODE*>(GlobalLock(dialog.hDevMode))) {
        // The name field has a fixed size and may fill it without a terminator, so its length is
        // bounded.
        chosen = platform::findPrinter(std::string(mode->dmDeviceName, strnlen(mode->dmDeviceName, CCHDEVICENAME)));
        if (chosen) {
            state.settings = *mode;
        }
        GlobalUnlock(dialog.hDevMode);
    }
    // Reached when there is no readable block or when it names a printer that cannot be found. The
    // block's settings are then ignored altogether, because they were made for another device.
    if (!chosen) {
        chosen = platform::defaultPrinter();
        state.settings = chosen->defaults();
    }
    state.printers = platform::availablePrinters();
    for (std::size_t i = 0; i < state.printers.size(); ++i) {
        // Compared by name, so it does not matter whether the two lookups return the same objects.
        if (state.printers[i]->name() == chosen->name()) {
            state.printer = i;
        }
    }
}

// New blocks for a printer and its settings; false (nothing allocated) on failure.
bool makeBlocks(const Printer& printer, const DEVMODE& settings, HGLOBAL& devMode, HGLOBAL& devNames)
{
    const std::string driver = "relivo";
    const std::string device = printer.name();
    const std::string port = printer.port();
    // The three extra bytes are the terminators of the three strings stored behind the header.
    const DWORD namesSize = sizeof(DEVNAMES) + driver.size() + device.size() + port.size() + 3;
    devMode = GlobalAlloc(GHND, sizeof(DEVMODE));
    devNames = GlobalAlloc(GHND, namesSize);
    auto* mode = static_cast<DEVMODE*>(GlobalLock(devMode));
    auto* names = static_cast<char*>(GlobalLock(devNames));
    if (mode == nullptr || names == nullptr) {
        GlobalUnlock(devMode);
        GlobalUnlock(devNames);
        GlobalFree(devMode);
        GlobalFree(devNames);
        // The handles were just freed, so they are cleared to keep the caller from using or
        // freeing them again.
        devMode = devNames = HGLOBAL();
        return false;
    }
    *mode = settings;
    std::strncpy(mode->dmDeviceName, device.c_str(), CCHDEVICENAME - 1);
    DEVNAMES header{};
    header.wDriverOffset = sizeof(DEVNAMES);
    // Offsets count from the start of the block. With a 6-letter driver name and a 5-letter device
    // name, the device starts 7 bytes after the header and the port 7 + 6 = 13 bytes after it.
    header.wDeviceOffset = static_cast<UINT>(header.wDriverOffset + driver.size() + 1);
    header.wOutputOffset = static_cast<UINT>(header.wDeviceOffset + device.size() + 1);
    header.wDefault = platform::defaultPrinter()->name() == device ? DN_DEFAULTPRN : 0;
    std::memcpy(names, &header, sizeof header);
    std::memcpy(names + header.wDriverOffset, driver.c_str(), driver.size() + 1);
    std::memcpy(names + header.wDeviceOffset, device.c_str(), device.size() + 1);
    std::memcpy(names + header.wOutputOffset, port.c_str(), port.size() + 1);
    GlobalUnlock(devMode);
    GlobalUnlock(devNames);
    return true;
}

// Refills the paper and resolution lists for the selected printer and picks an entry in each.
// keepSettings is true when the dialog opens and false after a change of printer, when only the
// orientation and, where the new printer offers it, the paper carry over.
void fillPrinterChoices(HWND dialog, SetupState& state, bool keepSettings)
{
    const Printer& printer = *state.printers[state.printer];
    const DEVMODE defaults = printer.defaults();
    // Must be worked out before the settings are replaced below, or the paper chosen for the
    // previous printer would be lost.
    const platform::PaperSize current = platform::paperOf(state.settings, printer.papers());
    if (!keepSettings) {
        const std::int16_t orientation = state.settings.dmOrientation;
        state.settings = defaults;
        state.settings.dmOrientation = orientation;
    }
    SendDlgItemMessage(dialog, kPaperList, LB_RESETCONTENT, 0, 0);
    int paperIndex = -1;
    const std::vector<platform::PaperSize> papers = printer.papers();
    for (std::size_t i = 0; i < papers.size(); ++i) {
        SendDlgItemMessage(dialog, kPaperList, LB_ADDSTRING, 0, platform::pointerParam(papers[i].name.c_str()));
        // The width is compared as well as the code, so an entry with the same code but another
        // width is not taken for the current paper.
        if (papers[i].code == current.code && papers[i].widthTenthsMm == current.widthTenthsMm) {
            paperIndex = static_cast<int>(i);
        }
    }
    // Without a match the printer's default paper is selected, or the first entry if the list
    // lacks that too.
    if (paperIndex < 0) {
        paperIndex = 0;
        for (std::size_t i = 0; i < papers.size(); ++i) {
            if (papers[i].code == defaults.dmPaperSize) {
                paperIndex = static_cast<int>(i);
            }
        }
    }
    SendDlgItemMessage(dialog, kPaperList, LB_SETCURSEL, static_cast<WPARAM>(paperIndex), 0);
    SendDlgItemMessage(dialog, kResolutionList, LB_RESETCONTENT, 0, 0);
    const std::vector<int> dpis = printer.resolutions();
    int dpiIndex = 0;
    for (std::size_t i = 0; i < dpis.size(); ++i) {
        const std::string text = std::to_string(dpis[i]) + " dpi";
        SendDlgItemMessage(dialog, kResolutionList, LB_ADDSTRING, 0, platform::pointerParam(text.c_str()));
        if (dpis[i] == state.settings.dmPrintQuality) {
            // The default resolution is only a stand-by, and the second test keeps it from
            // replacing an exact match found earlier. With 150, 300 and 600 dpi, a default of 600
            // and a wanted 300, the index becomes 1 and stays there; a wanted 200 matches nothing
            // and ends at 2, the default.
            dpiIndex = static_cast<int>(i);
        } else if (dpis[i] == defaults.dmPrintQuality && dpis[dpiIndex] != state.settings.dmPrintQuality) {
            dpiIndex = static_cast<int>(i);
        }
    }
    SendDlgItemMessage(dialog, kResolutionList, LB_SETCURSEL, static_cast<WPARAM>(dpiIndex), 0);
    const bool landscape = state.settings.dmOrientation == DMORIENT_LANDSCAPE;
    CheckDlgButton(dialog, kPortrait, landscape ? 0 : 1);
    CheckDlgButton(dialog, kLandscape, landscape ? 1 : 0);
}

// The settings the controls show now.
DEVMODE chosenSettings(HWND dialog, const SetupState& state)
{
    // The list positions read below only make sense for the printer the lists were filled from, so
    // state.printer must still be that printer.
    const Printer& printer = *state.printers[state.printer];
    const std::vector<platform::PaperSize> papers = printer.papers();
    const std::vector<int> dpis = printer.resolutions();
    const LRESULT paper = SendDlgItemMessage(dialog, kPaperList, LB_GETCURSEL, 0, 0);
    const LRESULT dpi = SendDlgItemMessage(dialog, kResolutionList, LB_GETCURSEL, 0, 0);
    DEVMODE settings = state.settings;
    const platform::PaperSize& chosenPaper =
        paper >= 0 && static_cast<std::size_t>(paper) < papers.size() ? papers[static_cast<std::size_t>(paper)]
                                                                      : platform::paperOf(settings, papers);
    const int chosenDpi = dpi >= 0 && static_cast<std::size_t>(dpi) < dpis.size() ? dpis[static_cast<std::size_t>(dpi)]
                                                                                  : settings.dmPrintQuality;
    // The dialog has no colour control, so the colour mode is carried over from the earlier
    // settings.
    return platform::makeDevMode(printer.name(), chosenPaper, IsDlgButtonChecked(dialog, kLandscape) != 0, chosenDpi,
                                 settings.dmColor != DMCOLOR_MONOCHROME);
}

BOOL setupDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Points to the SetupState on PrintDlg's stack. WM_INITDIALOG sets it before the command cases
    // use it, and being static it serves one open dialog at a time.
    static SetupState* state = nullptr;
    switch (message) {
    case WM_INITDIALOG:
        state = platform::paramPointer<SetupState>(lParam);
        for (const std::shared_ptr<Printer>& printer : state->printers) {
            const std::string name = printer->name();
            SendDlgItemMessage(dialog, kPrinterList, LB_ADDSTRING, 0, platform::pointerParam(name.c_str()));
        }
        SendDlgItemMessage(dialog, kPrinterList, LB_SETCURSEL, static_cast<WPARAM>(state->printer), 0);
        // The printer is selected first and the settings are kept, so the dialog opens showing
        // what the caller's blocks asked for.
        fillPrinterChoices(dialog, *state, true);
        return TRUE;
    case WM_COMMAND:
        // Messages have the 16-bit Windows layout: wParam is the control's identifier and the high
        // word of lParam the notification code.
        switch (wParam) {
        case kPrinterList:
            if (HIWORD(static_cast<DWORD>(lParam)) == LBN_SELCHANGE) {
                const LRESULT chosen = SendDlgItemMessage(dialog, kPrinterList, LB_GETCURSEL, 0, 0);
                // Picking the same printer again changes nothing, so the paper and resolution
                // chosen so far are not reset.
                if (chosen >= 0 && static_cast<std::size_t>(chosen) != state->printer) {
                    // The order matters: the controls still list the old printer's choices, so
                    // they are read before the index moves on and the lists are refilled.
                    state->settings = chosenSettings(dialog, *state);
                    state->printer = static_cast<std::size_t>(chosen);
                    fillPrinterChoices(dialog, *state, false);
                }
            }
            return TRUE;
        case kPortrait:
        case kLandscape:
            // BS_RADIOBUTTON buttons do not check themselves, so both are set here to keep exactly
            // one of them on.
            CheckDlgButton(dialog, kPortrait, wParam == kPortrait ? 1 : 0);
            CheckDlgButton(dialog, kLandscape, wParam == kLandscape ? 1 : 0);
            return TRUE;
        case IDOK:
            // Read while the controls still exist; PrintDlg uses the result after the dialog has
            // closed.
            state->settings = chosenSettings(dialog, *state);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

}  // namespace

BOOL PrintDlg(PRINTDLG* dialog)
{
    if (dialog == nullptr || dialog->lStructSize != kPrintDlgSize) {
        return FALSE;
    }
    SetupState state;
    if (dialog->Flags & PD_RETURNDEFAULT) {
        // A request for defaults must come with both handles empty, because they are filled with
        // new blocks and an existing one would be lost.
        if (dialog->hDevMode || dialog->hDevNames) {
            return FALSE;
        }
        std::shared_ptr<Printer> printer = platform::defaultPrinter();
        return makeBlocks(*printer, printer->defaults(), dialog->hDevMode, dialog->hDevNames) ? TRUE : FALSE;
    }
    if (!(dialog->Flags & PD_PRINTSETUP)) {
        return FALSE;
    }
    readBlocks(*dialog, state);
    platform::registerDialogTemplate(HINSTANCE(), kSetupTemplate, kSetupDialog);
    if (DialogBoxParam(HINSTANCE(), kSetupTemplate, dialog->hwndOwner, setupDialogProcedure,
                       platform::pointerParam(&state)) != IDOK) {
        // On Cancel the caller's blocks stay untouched, as the dialog worked only on the copy in
        // state.
        return FALSE;
    }
    HGLOBAL devMode;
    HGLOBAL devNames;
    // The new blocks are made before the old ones are freed, so a failed allocation leaves the
    // caller with its previous setup.
    if (!makeBlocks(*state.printers[state.printer], state.settings, devMode, devNames)) {
        return FALSE;
    }
    // The old handles end here; the caller must take both from the structure again after a
    // successful call.
    GlobalFree(dialog->hDevMode);
    GlobalFree(dialog->hDevNames);
    dialog->hDevMode = devMode;
    dialog->hDevNames = devNames;
    return TRUE;
}
