// The user's preferences file: what a file says, what a broken one means, what is written back,
// and where the configuration folder is.
#include "engine/files/preferences_file.h"

#include <gtest/gtest.h>
#include <string>

namespace {

Preferences parsed(const std::string& text)
{
    // The span takes its length from the string, so zero bytes inside the text reach the parser
    // instead of ending it.
    return Preferences::Parse(std::span(reinterpret_cast<const BYTE*>(text.data()), text.size()));
}

TEST(PreferencesFile, GuideDotsAreOnOnlyWhenTheFileSaysOn)
{
    struct Case {
        const char* text;
        bool on;
    };
    const Case cases[] = {
        {"guide-dots=on\n", true},
        {"  guide-dots = on \r\n", true},
        {"guide-dots=on", true}, // no line feed at the end
        {"# a comment\n\nother=1\nguide-dots=off\n", false},
        {"guide-dots=off\nguide-dots=on\n", true}, // the last value counts
        {"", false},
        {"guide-dots=yes\n", false},
        {"guide-dots\n", false},
        {"#guide-dots=on\n", false},
        {"=on\n\x01\x02\x03\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsed(c.text).isOn(kGuideDotsPreference), c.on) << '"' << c.text << '"';
    }
    // The count of 17 is 3 bytes of binary line plus 14 of the setting. Without it the string
    // would be built only up to the zero byte, and the setting behind it would be lost.
    const std::string withNul("\x01\x00\nguide-dots=on\n", 17);
    EXPECT_TRUE(parsed(withNul).isOn(kGuideDotsPreference)) << "a line of binary bytes is only ignored";
}

TEST(PreferencesFile, WrittenBackWithTheOtherNamesKept)
{
    Preferences preferences = parsed("# old\nzoom=8\nguide-dots=off\nlast=x\n");
    // The new value goes where the name already stands, so guide-dots stays between zoom and last.
    // The comment of the old text is not kept: the fixed heading takes its place.
    preferences.setOn(kGuideDotsPreference, true);
    EXPECT_EQ(preferences.Bytes(),
              "# Relivo's preferences, one name=value a line\nzoom=8\nguide-dots=on\nlast=x\n");
    Preferences fresh;
    fresh.setOn(kGuideDotsPreference, false);
    EXPECT_EQ(fresh.Bytes(), "# Relivo's preferences, one name=value a line\nguide-dots=off\n");
    EXPECT_FALSE(parsed(fresh.Bytes()).isOn(kGuideDotsPreference));
}

TEST(PreferencesFile, TheConfigurationFolderFollowsXdgConfigHomeThenHome)
{
    EXPECT_EQ(ConfigFolderFor("/cfg", "/home/u"), "/cfg/relivo");
    EXPECT_EQ(ConfigFolderFor(nullptr, "/home/u"), "/home/u/.config/relivo");
    // An empty variable counts as unset, so the folder falls back to the one below the home
    // folder.
    EXPECT_EQ(ConfigFolderFor("", "/home/u"), "/home/u/.config/relivo");
    EXPECT_EQ(ConfigFolderFor("relative/cfg", "/home/u"), "/home/u/.config/relivo")
        << "a relative one is ignored";
    EXPECT_EQ(ConfigFolderFor(nullptr, nullptr), "");
    // With no absolute path from either variable the result is empty, not a folder relative to the
    // working directory.
    EXPECT_EQ(ConfigFolderFor("cfg", "home"), "");
}

} // namespace
