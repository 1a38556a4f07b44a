#pragma once
// Kernel services in their classic shape: the tick count, movable global and local memory, files,
// control libraries loaded by name, instance handles. Everything here runs on the one thread that
// runs the message loop.
#include "handles.h"
#include "win16_types.h"

#include <cstddef>
#include <functional>
#include <string>

// ---------------------------------------------------------------------------------------------
// Clock and polling
// ---------------------------------------------------------------------------------------------
namespace platform {

// The source of the tick count. The default reads the system's monotonic clock; the headless
// driver installs a virtual clock so that timed loops run deterministically. Nothing else in the
// project reads the real clock.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32 like the classic tick count.
    virtual DWORD milliseconds() = 0;
};

// Installs a clock (nullptr restores the real one) and returns the previous one, which may be
// nullptr for the real clock. The caller keeps ownership and keeps the clock alive while it is
// installed.
Clock* setClock(Clock* clock);

// Polling functions of the window manager (PeekMessage, GetAsyncKeyState, GetCursorPos, ...) call
// poll() so that a modal loop that never returns to the message loop still sees input: the backend
// queues input and updates the key and mouse state, nothing is dispatched. The Qt backend and the
// headless driver install the hook. Installing returns the previous hook, so a test can restore it.
using PollHook = std::function<void()>;
PollHook setPollHook(PollHook hook);

// Runs the poll hook once. A call made while the hook is already running (the hook pumping into a
// poll of its own) does nothing, so polling never recurses.
void poll();

} // namespace platform

// Milliseconds from the installed clock. Reading the tick count does not poll.
DWORD GetTickCount();

// ---------------------------------------------------------------------------------------------
// Global and local memory
// ---------------------------------------------------------------------------------------------
// Blocks never move while locked: a pointer from GlobalLock stays valid until the matching unlock.
// An unlocked movable block may move when it is reallocated. Every block is zero-filled when it is
// allocated and when it grows, so contents never depend on what the heap held before.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_NOT_BANKED = 0x1000;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GMEM_NOTIFY = 0x4000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;
// GlobalFlags: the lock count sits in the low byte.
constexpr UINT GMEM_DISCARDED = 0x4000;
constexpr UINT GMEM_LOCKCOUNT = 0x00FF;

constexpr UINT LMEM_FIXED = 0x0000;
constexpr UINT LMEM_MOVEABLE = 0x0002;
constexpr UINT LMEM_NOCOMPACT = 0x0010;
constexpr UINT LMEM_NODISCARD = 0x0020;
constexpr UINT LMEM_ZEROINIT = 0x0040;
constexpr UINT LMEM_MODIFY = 0x0080;
constexpr UINT LMEM_DISCARDABLE = 0x0F00;
constexpr UINT LHND = LMEM_MOVEABLE | LMEM_ZEROINIT;
constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;
constexpr UINT LMEM_DISCARDED = 0x4000;
constexpr UINT LMEM_LOCKCOUNT = 0x00FF;

// The largest single global block handed out. Larger requests fail cleanly (result 0) instead of
// asking the system for gigabytes; the program's largest blocks are a few megabytes.
constexpr DWORD kMaxGlobalBlockBytes = 256u * 1024u * 1024u;

// A new block (0 for zero bytes, too many blocks, a size over kMaxGlobalBlockBytes or no memory).
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// Resizes a block and returns its handle, or 0 with the block unchanged. A locked block keeps its
// address, so it can shrink or grow within the storage it already has, but not beyond it.
// With GMEM_MODIFY only the flags change.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags);
// The block's address, counting one more lock; nullptr for a null, freed or unknown handle.
LPVOID GlobalLock(HGLOBAL block);
// Counts one lock off. TRUE while the block is still locked, FALSE when it is now unlocked or the
// handle is not a block.
BOOL GlobalUnlock(HGLOBAL block);
// Frees an unlocked block and returns 0. A locked block is not freed (its address is in use) and
// the handle itself is returned, as for an unknown handle.
HGLOBAL GlobalFree(HGLOBAL block);
// The block's size in bytes, 0 for an unknown handle.
DWORD GlobalSize(HGLOBAL block);
// The lock count in the low byte; GMEM_DISCARDED for an unknown handle.
UINT GlobalFlags(HGLOBAL block);
// The free memory of the machine in bytes (the system's available memory, capped to DWORD).
DWORD GlobalCompact(DWORD minFree);

// Local blocks behave like global ones with 16-bit sizes.
HLOCAL LocalAlloc(UINT flags, UINT bytes);
HLOCAL LocalReAlloc(HLOCAL block, UINT bytes, UINT flags);
LPVOID LocalLock(HLOCAL block);
BOOL LocalUnlock(HLOCAL block);
HLOCAL LocalFree(HLOCAL block);
UINT LocalSize(HLOCAL block);
UINT LocalFlags(HLOCAL block);

namespace platform {

// Lets a test make memory operations fail, to reach the program's "Can't allocate" and "Can't
// lock" paths. The hook sees each allocation, growth and lock and answers true to make it fail.
enum class MemoryOperation { Allocate, Grow, Lock };
using MemoryFaultHook = std::function<bool(MemoryOperation, DWORD bytes)>;
MemoryFaultHook setMemoryFaultHook(MemoryFaultHook hook);

// Blocks currently allocated (global and local), for tests that look for leaked handles.
std::size_t globalBlockCount();
std::size_t localBlockCount();

} // namespace platform

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------
// File handles come from a table of open files, never raw descriptors: a wrong or closed handle
// fails with HFILE_ERROR and can never reach a descriptor the file functions did not open.
// Only regular files are opened; a directory, a device or a pipe is refused.
using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

// _lopen modes and OpenFile styles.
constexpr int READ = 0;
constexpr int WRITE = 1;
constexpr int READ_WRITE = 2;
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_SHARE_COMPAT = 0x0000;
constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
constexpr UINT OF_SHARE_DENY_WRITE = 0x0020;
constexpr UINT OF_SHARE_DENY_READ = 0x0030;
constexpr UINT OF_SHARE_DENY_NONE = 0x0040;
constexpr UINT OF_PARSE = 0x0100;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_VERIFY = 0x0400;
constexpr UINT OF_CANCEL = 0x0800;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_PROMPT = 0x2000;
constexpr UINT OF_EXIST = 0x4000;
constexpr UINT OF_REOPEN = 0x8000;

// _llseek origins.
constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;

// OFSTRUCT nErrCode values.
constexpr UINT OF_ERR_FILE_NOT_FOUND = 0x0002;
constexpr UINT OF_ERR_PATH_NOT_FOUND = 0x0003;
constexpr UINT OF_ERR_TOO_MANY_OPEN_FILES = 0x0004;
constexpr UINT OF_ERR_ACCESS_DENIED = 0x0005;
constexpr UINT OF_ERR_GENERAL_FAILURE = 0x001F;

// szPathName holds any path of up to OFS_MAXPATHNAME - 1 characters; a longer name or a longer
// found path is refused with OF_ERR_PATH_NOT_FOUND rather than cut short.
constexpr int OFS_MAXPATHNAME = 260;

struct OFSTRUCT {
    BYTE cBytes = 0;
    BYTE fFixedDisk = 0;
    UINT nErrCode = 0;
    BYTE reserved[4] = {};
    char szPathName[OFS_MAXPATHNAME] = {};
};

// Opens, creates, tests or deletes a file. A name without a folder (no '/') is searched for in the
// current directory and then in the program's folder, except with OF_CREATE, which makes it in the
// current directory; a name with a folder is used as it stands. On success szPathName holds the
// absolute path used. Results: the open file's handle; for OF_EXIST, OF_DELETE and OF_PARSE a
// non-negative value that is no open handle (the file is closed again); HFILE_ERROR with nErrCode
// set on failure.
HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT style);

// The classic names start with an underscore; the program calls them by those names.
// NOLINTBEGIN(bugprone-reserved-identifier)
// Opens the named path as it stands (no search) with READ, WRITE or READ_WRITE.
HFILE _lopen(LPCSTR path, int readWrite);
// Creates or truncates the named path and opens it for reading and writing. Attribute 1 makes the
// new file read-only for later opens.
HFILE _lcreat(LPCSTR path, int attribute);
// Reads up to `count` bytes; the number read (less at the end of the file) or HFILE_ERROR.
UINT _lread(HFILE file, LPVOID buffer, UINT count);
// Writes `count` bytes; the number written or HFILE_ERROR. A count of 0 cuts the file at the
// current position.
UINT _lwrite(HFILE file, const void* buffer, UINT count);
// 32-bit counterparts for reading and writing more than 64 KB at once.
LONG _hread(HFILE file, LPVOID buffer, LONG count);
LONG _hwrite(HFILE file, const void* buffer, LONG count);
// Moves the file position; the new position or HFILE_ERROR (also for a position before 0).
LONG _llseek(HFILE file, LONG offset, int origin);
// Closes the file: 0, or HFILE_ERROR for a handle that is not open.
HFILE _lclose(HFILE file);
// NOLINTEND(bugprone-reserved-identifier)

// ---------------------------------------------------------------------------------------------
// Modules: the program and its control libraries
// ---------------------------------------------------------------------------------------------
// LoadLibrary("tapnub.dll") loads libtapnub.so from the program's folder, calls its exported
//     extern "C" int LIBMAIN(HINSTANCE instance);   // 0 refuses the load
// and returns its instance handle (32 or more). Loading a library that is loaded already counts one
// more use and returns the same handle. Only plain names are accepted: a name with a folder is
// refused, so no code is ever loaded from anywhere but beside the program.
// Results below 32 are failures:
constexpr UINT LOAD_ERR_FILE_NOT_FOUND = 2;
constexpr UINT LOAD_ERR_OUT_OF_MEMORY = 8;
constexpr UINT LOAD_ERR_BAD_FORMAT = 11;
constexpr UINT LOAD_ERR_INIT_FAILED = 20;
HINSTANCE LoadLibrary(LPCSTR libraryName);

// Counts one use off. At the last one it calls the library's exported
//     extern "C" int WEP(int exitType);   // exitType WEP_FREE_DLL
// tells the module-free listeners (which drop the library's window classes), drops the library's
// resources and unloads it. Unknown handles are ignored.
constexpr int WEP_SYSTEM_EXIT = 1;
constexpr int WEP_FREE_DLL = 0;
void FreeLibrary(HINSTANCE library);

// The full path of the program (for its instance) or of a loaded library, copied with its
// terminating zero into `buffer`; the length copied, 0 for an unknown handle or a buffer too small.
int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size);

namespace platform {

// The program's own instance handle: its resources are registered under it.
HINSTANCE programInstance();

// The folder of the running program (from /proc/self/exe), without a trailing '/'.
std::string programFolder();

// Called with a library's instance after its WEP and before it is unloaded, so that whatever the
// library registered (window classes, for instance) is dropped while its code is still there.
void addModuleFreeListener(std::function<void(HINSTANCE)> listener);

} // namespace platform
