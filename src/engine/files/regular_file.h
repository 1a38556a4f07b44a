#pragma once
// Opening files for reading: only regular files are read. The file is opened without waiting (a
// named pipe or a device would otherwise hold the open for ever) and checked on the opened
// descriptor, so what is read is what was checked.
#include "core/win16_types.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The regular file name opened for reading as a descriptor (blocking reads), its length in size;
// -1 when it cannot be opened or is not a regular file (a folder, a pipe, a device).
int OpenRegularFileDescriptor(const std::string& name, std::uint64_t& size);

// The regular file name opened for reading as a stream, or null when it cannot be opened or is not
// a regular file (a folder, a pipe, a device).
std::FILE* OpenRegularFileForReading(const std::string& name);

enum class WholeFileRead { Read, CannotOpen, TooLarge, ReadFailed };

// Reads the whole regular file name into bytes when it holds at most largest bytes.
WholeFileRead ReadRegularFile(const std::string& name, std::size_t largest, std::vector<BYTE>& bytes);

// Reads stream to its end into bytes when it holds at most largest bytes (standard input for
// relivo-cli's "-").
WholeFileRead ReadWholeStream(std::FILE* stream, std::size_t largest, std::vector<BYTE>& bytes);
