#pragma once
// The one way every file of the program and of relivo-cli is written. The bytes go to a new
// temporary file beside the target, created exclusively under a short unique name (never through
// a link), are flushed and synced to the disk, get the target's permission bits, and only then
// replace the target by a rename, so a failed or interrupted save leaves the old file as it was.
//
// A target that is a symbolic link has the file it points to replaced; the link stays. A target
// that exists but is not a regular file (a folder, a pipe, a device), or that nobody may write, is
// refused before anything is written.
#include "core/handles.h"

#include <cstddef>
#include <string>
#include <vector>

class FileSaver {
public:
    enum class Failure { None, Open, Write };

    FileSaver() = default;
    // A save that was not committed is abandoned: its temporary file is removed.
    ~FileSaver();
    FileSaver(const FileSaver&) = delete;
    FileSaver& operator=(const FileSaver&) = delete;

    // Starts saving the file name. False when it cannot be written (Failure::Open).
    bool open(const std::string& name);
    // Starts writing to standard output instead of a file (relivo-cli's "-"): the bytes go out as
    // they come, and commit only flushes them.
    bool openStandardOutput();

    // Appends bytes. False once any write has failed (Failure::Write); later writes do nothing.
    bool write(const void* bytes, std::size_t count);
    // Flushes, syncs and puts the file in place of the target. False when any step failed
    // (Failure::Write); the temporary file is then removed and the target is unchanged.
    bool commit();
    // Gives up the save: the temporary file is removed and the target stays as it was.
    void abandon();

    Failure failure() const { return failure_; }
    // The text of the failure as the program reports it: "Can't open write file: NAME" or
    // "File write failed (1)".
    std::string failureText() const;

private:
    bool flushBuffer();
    bool fail(Failure failure);

    std::string name_;        // as the caller gave it, for messages
    std::string target_;      // the file the rename replaces (a link's target resolved)
    std::string temporary_;   // empty when there is no temporary file
    int descriptor_ = -1;
    bool toStandardOutput_ = false;
    bool keepMode_ = false;   // the target existed: its permission bits carry over
    unsigned targetMode_ = 0;
    unsigned targetOwner_ = 0;
    unsigned targetGroup_ = 0;
    Failure failure_ = Failure::None;
    std::vector<char> buffer_;
};

// Writes bytes as the file lpzFileName through FileSaver. 1 when written; 0 after
// "Can't open write file: " + name or "File write failed (1)" (caption "File Error") on hWnd.
int WriteWholeFile(HWND hWnd, const std::string& bytes, LPCSTR lpzFileName);

// Reports a failed save on hWnd with the saver's failure text (caption "File Error").
void ReportSaveFailure(HWND hWnd, const FileSaver& saver);
