// The table of open files and the _l* functions over it.
#include "files.h"

#include "core/handle_table.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// An open descriptor, closed when the entry leaves the table.
class OpenFileEntry {
  public:
    explicit OpenFileEntry(int descriptor) : descriptor_(descriptor) {}
    // The source is left with -1, so its destructor skips the close and one descriptor never has
    // two owners.
    OpenFileEntry(OpenFileEntry&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenFileEntry& operator=(OpenFileEntry&&) = delete;
    OpenFileEntry(const OpenFileEntry&) = delete;
    OpenFileEntry& operator=(const OpenFileEntry&) = delete;
    ~OpenFileEntry()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

// Built on the first call and shared by every function here; the handles callers hold are keys
// into this table.
HandleTable<OpenFileEntry>& openFiles()
{
    static HandleTable<OpenFileEntry> files;
    return files;
}

// The descriptor behind a handle, or -1.
int descriptorOf(HFILE file)
{
    // The range is checked before the cast to WORD: without it 0x10001 would be cut to 1 and reach
    // another file's entry. 0 is refused too, as add() uses it to report failure.
    if (file <= 0 || file > 0xFFFF) {
        return -1;
    }
    const OpenFileEntry* entry = openFiles().find(static_cast<WORD>(file));
    return entry ? entry->descriptor() : -1;
}

// Reads or writes until `count` bytes are moved, the file ends or an error occurs; -1 on an error
// before anything was moved.
template <class Transfer> long long transferAll(int descriptor, long long count, Transfer transfer)
{
    long long done = 0;
    while (done < count) {
        // The callback gets the bytes already moved as its offset. With a count of 10 and a first
        // step of 4, the next call gets offset 4 and 6 bytes left.
        const ssize_t step = transfer(descriptor, done, static_cast<std::size_t>(count - done));
        if (step < 0) {
            // A signal stopped the call before it moved anything, so the same range is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            // Bytes already moved have shifted the file position, so they are reported in place of
            // the error: a failure after 4 of 10 bytes gives 4.
            return done > 0 ? done : -1;
        }
        // A read gives 0 at the end of the file; without this exit the loop would never finish.
        if (step == 0) {
            break;
        }
        done += step;
    }
    return done;
}

long long readAll(HFILE file, void* buffer, long long count)
{
    const int descriptor = descriptorOf(file);
    // A null buffer passes only with a count of 0, where the loop does not run and the result is
    // 0. Negative counts can arrive from _hread, whose count is signed.
    if (descriptor < 0 || count < 0 || (count > 0 && !buffer)) {
        return -1;
    }
    auto* bytes = static_cast<char*>(buffer);
    return transferAll(descriptor, count, [bytes](int fd, long long offset, std::size_t left) {
        return ::read(fd, bytes + offset, left);
    });
}

long long writeAll(HFILE file, const void* buffer, long long count)
{
    const int descriptor = descriptorOf(file);
    if (descriptor < 0 || count < 0) {
        return -1;
    }
    // Handled before the null check, because cutting the file needs no buffer. At position 100 a
    // 300-byte file shrinks to 100 bytes; past the end, ftruncate extends the file with zeros.
    if (count == 0) {
        // The classic zero-length write sets the end of the file at the current position.
        const off_t position = ::lseek(descriptor, 0, SEEK_CUR);
        return position >= 0 && ::ftruncate(descriptor, position) == 0 ? 0 : -1;
    }
    if (!buffer) {
        return -1;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    const long long written =
        transferAll(descriptor, count, [bytes](int fd, long long offset, std::size_t left) {
            return ::write(fd, bytes + offset, left);
        });
    // A write that stops short (a full disk) is a failure the caller sees as a short count.
    return written;
}

} // namespace

// Only ENOENT may give OF_ERR_FILE_NOT_FOUND: openFirst in open_file.cpp goes on to its next
// candidate on that code and stops its search on other open errors.
UINT classicFileError(int systemError)
{
    switch (systemError) {
    case ENOENT:
        return OF_ERR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return OF_ERR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
        return OF_ERR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case ENXIO: // a pipe without a reader or a device: not a file to use
    case ENODEV:
        return OF_ERR_ACCESS_DENIED;
    default:
        return OF_ERR_GENERAL_FAILURE;
    }
}

OpenResult openRegularFile(const std::string& path, FileAccess access, bool create, bool readOnly)
{
    if (path.empty()) {
        return {HFILE_ERROR, OF_ERR_FILE_NOT_FOUND};
    }
    // O_CLOEXEC keeps the descriptor out of programs started by exec, and O_NOCTTY stops a
    // terminal from becoming the controlling one.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (access) {
    case FileAccess::Read:
        flags |= O_RDONLY;
        break;
    case FileAccess::Write:
        flags |= O_WRONLY;
        break;
    case FileAccess::ReadWrite:
        flags |= O_RDWR;
        break;
    }
    if (create) {
        flags |= O_CREAT | O_TRUNC;
    }
    // O_NONBLOCK keeps the open itself from waiting on a pipe; such files are refused below.
    const int descriptor = ::open(path.c_str(), flags, readOnly ? 0444 : 0666);
    if (descriptor < 0) {
        // Saved first, since the stat below can overwrite errno.
        const int openError = errno;
        // A missing folder on the way is a missing path rather than a missing file.
        struct stat folderStatus {};
        // "/a/b.txt" gives "/a/". For a plain name npos + 1 wraps to 0, the folder is empty, and
        // ENOENT stays a missing file.
        const std::string folder = path.substr(0, path.find_last_of('/') + 1);
        if (openError == ENOENT && !folder.empty() && ::stat(folder.c_str(), &folderStatus) != 0) {
            return {HFILE_ERROR, OF_ERR_PATH_NOT_FOUND};
        }
        return {HFILE_ERROR, classicFileError(openError)};
    }
    // The entry owns the descriptor from here on, so the early returns below close it without
    // further code.
    OpenFileEntry entry(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // The result is built before the entry's destructor runs, so its close cannot disturb the
        // errno read here.
        return {HFILE_ERROR, classicFileError(errno)};
    }
    // The test is on the open descriptor, not the path, so it holds for the very file that was
    // opened even if the path changes meanwhile.
    if (!S_ISREG(status.st_mode)) {
        return {HFILE_ERROR, OF_ERR_ACCESS_DENIED};
    }
    // F_SETFL replaces the status flags, so the current ones are read first and only O_NONBLOCK is
    // taken out.
    const int statusFlags = ::fcntl(descriptor, F_GETFL);
    if (statusFlags < 0 || ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
        return {HFILE_ERROR, OF_ERR_GENERAL_FAILURE};
    }
    const WORD handle = openFiles().add(std::move(entry));
    if (handle == 0) {
        return {HFILE_ERROR, OF_ERR_TOO_MANY_OPEN_FILES};
    }
    return {static_cast<HFILE>(handle), 0};
}

} // namespace platform

namespace {

// Only the low two bits choose the access; higher bits are ignored. The value 3 would fall through
// to Read, which is why _lopen refuses it beforehand.
platform::FileAccess accessOf(int readWrite)
{
    switch (readWrite & 0x3) {
    case WRITE:
        return platform::FileAccess::Write;
    case READ_WRITE:
        return platform::FileAccess::ReadWrite;
    default:
        return platform::FileAccess::Read;
    }
}

} // namespace

HFILE _lopen(LPCSTR path, int readWrite)
{
    if (!path || (readWrite & 0x3) == 0x3) {
        return HFILE_ERROR;
    }
    return platform::openRegularFile(path, accessOf(readWrite), false).file;
}

// Bit 0 of the attribute asks for a read-only file. The mode applies to later opens of a newly
// created file, so the handle returned here can still write; an existing file is emptied and keeps
// its mode.
HFILE _lcreat(LPCSTR path, int attribute)
{
    if (!path) {
        return HFILE_ERROR;
    }
    return platform::openRegularFile(path, platform::FileAccess::ReadWrite, true, (attribute & 1) != 0).file;
}

// A count shorter than asked means the file ended or an error came after some bytes. Failure is
// HFILE_ERROR cast to UINT, so callers must compare with that cast value.
UINT _lread(HFILE file, LPVOID buffer, UINT count)
{
    const long long read = platform::readAll(file, buffer, count);
    return read < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(read);
}

// A count of 0 is not a no-op: writeAll then sets the file's length to the current position.
UINT _lwrite(HFILE file, const void* buffer, UINT count)
{
    const long long written = platform::writeAll(file, buffer, count);
    return written < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(written);
}

LONG _hread(HFILE file, LPVOID buffer, LONG count)
{
    const long long read = platform::readAll(file, buffer, count);
    return read < 0 ? HFILE_ERROR : static_cast<LONG>(read);
}

LONG _hwrite(HFILE file, const void* buffer, LONG count)
{
    const long long written = platform::writeAll(file, buffer, count);
    return written < 0 ? HFILE_ERROR : static_cast<LONG>(written);
}

LONG _llseek(HFILE file, LONG offset, int origin)
{
    const int descriptor = platform::descriptorOf(file);
    if (descriptor < 0) {
        return HFILE_ERROR;
    }
    int whence = SEEK_SET;
    switch (origin) {
    case FILE_BEGIN:
        whence = SEEK_SET;
        break;
    case FILE_CURRENT:
        whence = SEEK_CUR;
        break;
    case FILE_END:
        whence = SEEK_END;
        break;
    default:
        return HFILE_ERROR;
    }
    // Kept so that a move whose result cannot be returned can be undone.
    const off_t before = ::lseek(descriptor, 0, SEEK_CUR);
    const off_t position = ::lseek(descriptor, offset, whence);
    if (position < 0) {
        return HFILE_ERROR;
    }
    // Seeking to the end of a 3 GB file gives 3221225472, above the limit of 2147483647.
    if (position > std::numeric_limits<LONG>::max()) {
        // The new position cannot be reported in 32 bits: stay where we were.
        ::lseek(descriptor, before, SEEK_SET);
        return HFILE_ERROR;
    }
    return static_cast<LONG>(position);
}

HFILE _lclose(HFILE file)
{
    // Also guards the cast below: an out-of-range value would otherwise be narrowed to some other
    // file's handle and close it.
    if (platform::descriptorOf(file) < 0) {
        return HFILE_ERROR;
    }
    platform::openFiles().remove(static_cast<WORD>(file));
    return 0;
}
