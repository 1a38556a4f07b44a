/*
 * Opens regular files and reads them whole under a size limit. ReadRegularFile gets its stream
 * from OpenRegularFileForReading, which wraps the descriptor that OpenRegularFileDescriptor has
 * checked, and leaves the reading to ReadWholeStream. The caller must close what the two open
 * functions return; ReadWholeStream leaves its stream open.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFileDescriptor(const std::string& name, std::uint64_t& size)
{
    // O_NOCTTY keeps a terminal from becoming the controlling one when opened, and O_CLOEXEC keeps
    // the descriptor out of programs started by exec.
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    const int flags = ::fcntl(descriptor, F_GETFL);
    // Reads of a regular file never wait; the flag is cleared all the same, so the descriptor
    // behaves as any other.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return -1;
    }
    size = static_cast<std::uint64_t>(status.st_size);
    return descriptor;
}

std::FILE* OpenRegularFileForReading(const std::string& name)
{
    std::uint64_t size = 0;
    const int descriptor = OpenRegularFileDescriptor(name, size);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* stream = ::fdopen(descriptor, "rb");
    // The stream owns the descriptor only once fdopen succeeds, so after a failure it is closed
    // here.
    if (!stream) {
        ::close(descriptor);
    }
    return stream;
}

WholeFileRead ReadWholeStream(std::FILE* stream, std::size_t largest, std::vector<BYTE>& bytes)
{
    bytes.clear();
    BYTE chunk[64 * 1024];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stream);
        // bytes never holds more than largest, so the subtraction cannot wrap. With largest
        // 100000, a first chunk of 65536 leaves 34464, and a second of 40000 is too large.
        if (got > largest - bytes.size()) {
            bytes.clear();
            return WholeFileRead::TooLarge;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
        // fread comes back short only at the end or on an error. A length that is an exact
        // multiple of the chunk ends with a read of 0 bytes.
        if (got < sizeof chunk) {
            return std::ferror(stream) ? WholeFileRead::ReadFailed : WholeFileRead::Read;
        }
    }
}

WholeFileRead ReadRegularFile(const std::string& name, std::size_t largest, std::vector<BYTE>& bytes)
{
    std::FILE* stream = OpenRegularFileForReading(name);
    if (!stream) {
        return WholeFileRead::CannotOpen;
    }
    struct stat status {};
    WholeFileRead result = WholeFileRead::TooLarge;
    // This size only turns large files away early; ReadWholeStream applies the limit again to what
    // is really read, as the file may grow meanwhile.
    if (::fstat(::fileno(stream), &status) == 0 && static_cast<std::size_t>(status.st_size) <= largest) {
        // Room for the whole file at once, so a large picture is not copied as the buffer grows.
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        result = ReadWholeStream(stream, largest, bytes);
    }
    std::fclose(stream);
    return result;
}
