#pragma once
// The user's preferences file: choices kept between runs that belong to the user, not to a design
// or to "relivo.ini" (such as whether the stereogram shows guide dots). It lives in the user's
// configuration folder and is plain text, one "name=value" a line; blank lines and lines whose
// first non-blank character is '#' are ignored, and so is a line without '='. Names this program
// does not know are kept when the file is written again.
#include "core/win16_types.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class Preferences {
  public:
    // The preferences a file holds; whatever it holds, the result is usable (a line that makes no
    // sense is ignored). A name given twice takes its last value.
    static Preferences Parse(std::span<const BYTE> bytes);

    std::optional<std::string> value(const std::string& name) const;
    // True only for the value "on"; missing or any other value is off.
    bool isOn(const std::string& name) const { return value(name) == "on"; }

    // Sets the value, in place when the name is there, else at the end.
    void set(const std::string& name, const std::string& value);
    void setOn(const std::string& name, bool on) { set(name, on ? "on" : "off"); }

    // The file: a comment line, then every name in order.
    std::string Bytes() const;

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// The preference names.
inline constexpr char kGuideDotsPreference[] = "guide-dots";

// The file's name inside the configuration folder.
inline constexpr char kPreferencesFileName[] = "preferences";

// The program's configuration folder: "relivo" in xdgConfigHome when that is an absolute path,
// else in home's ".config" when home is absolute; empty when neither is (nothing to read or
// write). Either argument may be null, as an unset variable is.
std::string ConfigFolderFor(const char* xdgConfigHome, const char* home);
