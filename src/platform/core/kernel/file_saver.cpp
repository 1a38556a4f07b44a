#include "file_saver.h"

#include "core/message_box.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes gathered before they go to the file: writers such as libpng hand over a few bytes at a time.
constexpr std::size_t kBufferBytes = 256 * 1024;
// Attempts at a temporary name before giving up; a clash is already unlikely at the first.
constexpr int kNameAttempts = 64;

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name of a few characters, so that a target whose name has the longest length the file system
// allows still gets a temporary file beside it.
std::string uniqueName()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    std::string name = ".rlv";
    for (int i = 0; i < 8; ++i) {
        name += kLetters[pick(generator)];
    }
    return name;
}

// Whether anybody may write the file. Root may write anything, so the permission bits decide
// there: a file that is write-protected for everybody is not replaced.
bool writable(const std::string& path, const struct stat& status)
{
    return ::access(path.c_str(), W_OK) == 0 && (status.st_mode & 0222) != 0;
}

// The permission bits a new file gets from the process's file-creation mask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int descriptor, const char* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t step = ::write(descriptor, bytes, count);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        bytes += step;
        count -= static_cast<std::size_t>(step);
    }
    return true;
}

// Makes a rename in folder durable; a file system that cannot sync folders is no failure.
void syncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

FileSaver::~FileSaver() { abandon(); }

bool FileSaver::fail(Failure failure)
{
    if (failure_ == Failure::None) {
        failure_ = failure;
    }
    abandon();
    return false;
}

bool FileSaver::open(const std::string& name)
{
    abandon();
    name_ = name;
    failure_ = Failure::None;
    buffer_.clear();
    if (name.empty()) {
        return fail(Failure::Open);
    }
    target_ = name;
    struct stat status {};
    if (::lstat(name.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // The file the link points to is replaced and the link stays. A link that leads nowhere
        // is refused rather than followed to a place nobody chose.
        char resolved[PATH_MAX];
        if (!::realpath(name.c_str(), resolved)) {
            return fail(Failure::Open);
        }
        target_ = resolved;
    }
    keepMode_ = false;
    if (::stat(target_.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || !writable(target_, status)) {
            return fail(Failure::Open);
        }
        keepMode_ = true;
        targetMode_ = status.st_mode & 07777;
        targetOwner_ = status.st_uid;
        targetGroup_ = status.st_gid;
    } else if (errno != ENOENT) {
        return fail(Failure::Open);
    }
    const std::string folder = folderOf(target_);
    for (int attempt = 0; attempt < kNameAttempts && descriptor_ < 0; ++attempt) {
        const std::string candidate = folder + "/" + uniqueName();
        descriptor_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor_ >= 0) {
            temporary_ = candidate;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (descriptor_ < 0) {
        return fail(Failure::Open);
    }
    buffer_.reserve(kBufferBytes);
    return true;
}

bool FileSaver::openStandardOutput()
{
    abandon();
    name_ = "standard output";
    failure_ = Failure::None;
    buffer_.clear();
    buffer_.reserve(kBufferBytes);
    toStandardOutput_ = true;
    descriptor_ = STDOUT_FILENO;
    return true;
}

bool FileSaver::flushBuffer()
{
    const bool written = writeAll(descriptor_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return written;
}

bool FileSaver::write(const void* bytes, std::size_t count)
{
    if (descriptor_ < 0 || failure_ != Failure::None) {
        return false;
    }
    const char* from = static_cast<const char*>(bytes);
    if (buffer_.size() + count > kBufferBytes) {
        if (!flushBuffer()) {
            return fail(Failure::Write);
        }
        if (count >= kBufferBytes) {
            return writeAll(descriptor_, from, count) || fail(Failure::Write);
        }
    }
    buffer_.insert(buffer_.end(), from, from + count);
    return true;
}

bool FileSaver::commit()
{
    if (descriptor_ < 0 || failure_ != Failure::None) {
        return false;
    }
    if (!flushBuffer()) {
        return fail(Failure::Write);
    }
    if (toStandardOutput_) {
        descriptor_ = -1;
        toStandardOutput_ = false;
        return true;
    }
    // The copy keeps the replaced file's owner where the process may give it (it may when it is
    // the owner or root) and its permission bits; a new file gets the usual bits.
    if (keepMode_ && ::fchown(descriptor_, targetOwner_, targetGroup_) != 0) {
        // Another owner cannot be given away by an ordinary user; the file stays the saver's.
    }
    const mode_t mode = keepMode_ ? static_cast<mode_t>(targetMode_) : newFileMode();
    if (::fchmod(descriptor_, mode) != 0 || ::fsync(descriptor_) != 0) {
        return fail(Failure::Write);
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return fail(Failure::Write);
    }
    temporary_.clear();
    syncFolder(folderOf(target_));
    return true;
}

void FileSaver::abandon()
{
    if (toStandardOutput_) {
        toStandardOutput_ = false;
        descriptor_ = -1;
    }
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
}

std::string FileSaver::failureText() const
{
    if (failure_ == Failure::Open) {
        return "Can't open write file: " + name_;
    }
    return "File write failed (1)";
}

void ReportSaveFailure(HWND hWnd, const FileSaver& saver)
{
    const std::string text = saver.failureText();
    MessageBox(hWnd, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
}

int WriteWholeFile(HWND hWnd, const std::string& bytes, LPCSTR lpzFileName)
{
    FileSaver saver;
    if (!saver.open(lpzFileName ? lpzFileName : "") || !saver.write(bytes.data(), bytes.size()) || !saver.commit()) {
        ReportSaveFailure(hWnd, saver);
        return 0;
    }
    return 1;
}
