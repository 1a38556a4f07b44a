#pragma once
// Printing: the common print dialog (PrintDlg with its DEVMODE and DEVNAMES blocks), printer
// device contexts (CreateDC, GetDeviceCaps) and the printer escapes of a print job.
//
// Printers are platform::Printer objects: the backend offers the system's printers (CUPS through
// Qt), the test driver a recording printer, and the built-in "PDF file" printer is always listed
// last; it is the default when the system has no printer. On a printer DC only the transfers of
// pictures draw (BitBlt, StretchBlt, SetDIBitsToDevice, StretchDIBits); each one is rendered with
// the exact raster rules of every other DC and handed to the printer as a picture at its place on
// the page, so printed pixels are exactly the pixels of the transfer.
#include "gdi.h"
#include "handles.h"
#include "surface.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// ---- Records ---------------------------------------------------------------------------------
constexpr int CCHDEVICENAME = 32;

// The printer's settings. Paper sizes are in tenths of a millimetre, dmPrintQuality is the
// resolution in dots per inch.
struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    UINT dmSpecVersion;
    UINT dmDriverVersion;
    UINT dmSize;
    UINT dmDriverExtra;
    DWORD dmFields;
    std::int16_t dmOrientation;
    std::int16_t dmPaperSize;
    std::int16_t dmPaperLength;
    std::int16_t dmPaperWidth;
    std::int16_t dmScale;
    std::int16_t dmCopies;
    std::int16_t dmDefaultSource;
    std::int16_t dmPrintQuality;
    std::int16_t dmColor;
    std::int16_t dmDuplex;
    std::int16_t dmYResolution;
    std::int16_t dmTTOption;
};

constexpr DWORD DM_ORIENTATION = 0x0000001;
constexpr DWORD DM_PAPERSIZE = 0x0000002;
constexpr DWORD DM_PAPERLENGTH = 0x0000004;
constexpr DWORD DM_PAPERWIDTH = 0x0000008;
constexpr DWORD DM_PRINTQUALITY = 0x0000400;
constexpr DWORD DM_COLOR = 0x0000800;
constexpr std::int16_t DMORIENT_PORTRAIT = 1;
constexpr std::int16_t DMORIENT_LANDSCAPE = 2;
constexpr std::int16_t DMPAPER_USER = 0;  // dmPaperWidth x dmPaperLength
constexpr std::int16_t DMPAPER_LETTER = 1;
constexpr std::int16_t DMPAPER_LEGAL = 5;
constexpr std::int16_t DMPAPER_A3 = 8;
constexpr std::int16_t DMPAPER_A4 = 9;
constexpr std::int16_t DMPAPER_A5 = 11;
constexpr std::int16_t DMCOLOR_MONOCHROME = 1;
constexpr std::int16_t DMCOLOR_COLOR = 2;

// The names of a printer; the offsets count from the start of the block, where the strings follow.
struct DEVNAMES {
    UINT wDriverOffset;
    UINT wDeviceOffset;
    UINT wOutputOffset;
    UINT wDefault;
};
constexpr UINT DN_DEFAULTPRN = 0x0001;

struct PRINTDLG {
    DWORD lStructSize;  // kPrintDlgSize
    HWND hwndOwner;
    HGLOBAL hDevMode;
    HGLOBAL hDevNames;
    HDC hDC;
    DWORD Flags;
    UINT nFromPage;
    UINT nToPage;
    UINT nMinPage;
    UINT nMaxPage;
    UINT nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
};
constexpr DWORD kPrintDlgSize = 52;  // the size callers give in lStructSize
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;

// PD_RETURNDEFAULT: fills new DEVMODE and DEVNAMES blocks for the default printer (the handles
// must be 0). PD_PRINTSETUP: the "Print Setup" dialog (printer, paper, orientation, resolution),
// starting from the given blocks; on OK the blocks are replaced by new ones. FALSE when cancelled
// or on failure, with the handles unchanged.
BOOL PrintDlg(PRINTDLG* dialog);

// ---- Printer device contexts -------------------------------------------------------------------
// A DC for the named printer (device) with these settings (null: its defaults); null when there is
// no such printer. driver and output are accepted for the classic call's sake.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* settings);

struct DOCINFO {
    int cbSize;
    LPCSTR lpszDocName;
    // For the PDF printer: the file name the save question starts from, or the file itself when
    // no question can be asked (no backend, as in relivo-cli).
    LPCSTR lpszOutput;
};
// Positive when the document started; SP_USERABORT when the user cancelled the file question,
// SP_ERROR when the printer cannot start it.
int StartDoc(HDC dc, const DOCINFO* info);

using ABORTPROC = BOOL (*)(HDC dc, int code);

constexpr int NEWFRAME = 1;
constexpr int ABORTDOC = 2;
constexpr int SETABORTPROC = 9;
constexpr int STARTDOC = 10;
constexpr int ENDDOC = 11;
constexpr int SP_ERROR = -1;
constexpr int SP_APPABORT = -2;
constexpr int SP_USERABORT = -3;
int SetAbortProc(HDC dc, ABORTPROC procedure);
// The printer escapes. SETABORTPROC takes a pointer to the ABORTPROC as input, STARTDOC the
// document name.
// The abort procedure is called after every picture placed on the page and at each NEWFRAME;
// when it returns 0 the job is dropped: nothing is printed and later escapes give SP_APPABORT.
// Positive on success, an SP_ code on failure.
int Escape(HDC dc, int escape, int count, const void* input, void* output);

namespace platform {

// ---- Printers: what the backends offer ---------------------------------------------------------
struct PaperSize {
    std::string name;
    std::int16_t code = DMPAPER_USER;      // a DMPAPER_ value, or DMPAPER_USER
    std::int16_t widthTenthsMm = 0;        // portrait
    std::int16_t lengthTenthsMm = 0;
};

// One document on its way to a printer.
class PrintOutput {
public:
    virtual ~PrintOutput() = default;
    // 1 when the document started, 0 when the user cancelled it (the file question), -1 when the
    // output failed.
    virtual int startDocument(HWND owner, const std::string& title, const std::string& output) = 0;
    // A picture at printer pixel (x, y) of the current page.
    virtual bool placePicture(int x, int y, const Surface& picture) = 0;
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual std::string name() const = 0;
    virtual std::string port() const = 0;
    virtual std::vector<PaperSize> papers() const = 0;
    virtual std::vector<int> resolutions() const = 0;   // dots per inch
    virtual DEVMODE defaults() const = 0;
    // The page these settings give: printable size in pixels and millimetres, colours.
    virtual DeviceDescription describe(const DEVMODE& settings) const = 0;
    virtual std::unique_ptr<PrintOutput> open(const DEVMODE& settings) = 0;
};

// The backend's printers and the name of the system's default (empty: none). The built-in PDF
// printer is added after them.
void setSystemPrinters(std::vector<std::shared_ptr<Printer>> printers, std::string defaultName);
std::vector<std::shared_ptr<Printer>> availablePrinters();
std::shared_ptr<Printer> findPrinter(const std::string& name);
std::shared_ptr<Printer> defaultPrinter();
constexpr const char* kPdfPrinterName = "PDF file";

// A blank DEVMODE for a printer with the fields this layer uses filled in.
DEVMODE makeDevMode(const std::string& printerName, const PaperSize& paper, bool landscape, int dpi, bool color);
// The paper a DEVMODE names, looked up among papers by code (or by size for DMPAPER_USER).
PaperSize paperOf(const DEVMODE& settings, const std::vector<PaperSize>& papers);
// A page that is the whole paper at the DEVMODE's resolution: pixels round(mm x dpi / 25.4).
DeviceDescription wholePaperPage(const DEVMODE& settings, const PaperSize& paper);
// The standard papers every printer here knows.
std::vector<PaperSize> standardPapers();

// The question for the PDF printer's file name: the backend shows its file dialog, the test
// driver answers from the script. Without one the suggested name is used as it is. nullopt
// means cancelled.
using PrintFileChooser = std::function<std::optional<std::string>(HWND owner, const std::string& suggested)>;
PrintFileChooser setPrintFileChooser(PrintFileChooser chooser);

}  // namespace platform
