#pragma once
// The settings file "relivo.ini": the object files on the object buttons, in button order.
// It is plain text in lines ended by a line feed. A line whose first non-blank characters are "//"
// is a comment and blank lines are ignored; any other line names an object file by its first word
// (up to the first blank; the rest of the line is ignored). A single "/" starts a full path, which
// is how the object buttons' files are written.
#include "core/win16_types.h"

#include <span>
#include <string>
#include <vector>

// The object file names of a settings file, in order. Only lines ended by a line feed count; a
// carriage return or a NUL byte counts as a blank, and a name too long for a file name buffer
// (kLongestSettingsName characters) is left out.
std::vector<std::string> SettingsFileNames(std::span<const BYTE> bytes);

// The file that names these object files: two comment lines, then one name a line.
std::string SettingsFileBytes(const std::vector<std::string>& names);

constexpr std::size_t kLongestSettingsName = 199;
