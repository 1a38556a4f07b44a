/*
 * These tests pin the animation file format and the tables that drive playback. Most build an
 * AnimationFileContents, turn it into bytes with AnimationFileBytes and parse it again, so writer
 * and reader check each other, while a fixture file checks both against bytes neither produced.
 * Damage tests edit a good file at fixed offsets and expect a particular error number. The later
 * tests work on frame tables in memory: moving frames, the interval for a speed, and the order in
 * which each play style visits its frames.
 */
#include "message_recorder.h"

#include "engine/data/animation.h"
#include "engine/files/animation_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

const std::string kFixtures = std::string(RELIVO_TEST_DATA) + "/animation/";

// A file that cannot be opened gives an empty string, which ParseAnimationFile refuses with error
// 1, so a missing fixture fails the test at once.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AnimationFile, HandWrittenFileReadsAndWritesBackByteForByte)
{
    const std::string bytes = fileBytes(kFixtures + "three_frames.rda");
    AnimationFileContents contents;
    ASSERT_EQ(ParseAnimationFile(bytes, contents), 0);
    EXPECT_EQ(contents.playStyle, BACKWARD_LOOP);
    EXPECT_EQ(contents.playSpeed, 79);
    EXPECT_EQ(contents.framesInFile, 3);
    ASSERT_EQ(contents.frames.size(), 3u);
    EXPECT_EQ(contents.frames[0].fileName, "frames/disc low.bmp");
    // Names are taken literally after the indent: double spaces, a tab and, in the next frame, a
    // leading space all belong to the name.
    EXPECT_EQ(contents.frames[1].fileName, "/tmp/a  b/c\tx.bmp");
    EXPECT_EQ(contents.frames[2].fileName, " leading space.bmp");
    EXPECT_EQ(contents.frames[1].nStartX, 12);
    EXPECT_EQ(contents.frames[1].nStartY, -40);
    EXPECT_EQ(contents.frames[1].bCompressed, 1);
    EXPECT_EQ(contents.frames[0].bCompressed, 0);
    EXPECT_EQ(AnimationFileBytes(contents), bytes);
}

TEST(AnimationFile, RecordsHaveTheirFixedWidthsAndEveryStyleSurvives)
{
    for (PLAY_STYLE style : {FORWARD, BACKWARD, BACK_AND_FORTH, FORWARD_LOOP, BACKWARD_LOOP}) {
        AnimationFileContents contents;
        contents.playStyle = style;
        contents.playSpeed = 1;
        contents.frames = {{"a.bmp", 0, 0, 0}, {"b c.bmp", 0, 0, 0}};
        const std::string bytes = AnimationFileBytes(contents);
        // A 59-byte header and a 70-byte settings line come first. Each frame then takes a 57-byte
        // line and a name of 3 indent characters, the text and 2 line ends, so "a.bmp" needs 3 + 5
        // + 2 = 10 bytes. The first frame line therefore starts at 59 + 70 = 129.
        EXPECT_EQ(bytes.size(), 59u + 70u + 2u * 57u + (3 + 5 + 2) + (3 + 7 + 2));
        EXPECT_EQ(bytes.substr(129, 57).back(), '\n');
        AnimationFileContents back;
        ASSERT_EQ(ParseAnimationFile(bytes, back), 0);
        EXPECT_EQ(back.playStyle, style);
        EXPECT_EQ(back.playSpeed, 1);
        EXPECT_EQ(back.frames[1].fileName, "b c.bmp");
    }
}

TEST(AnimationFile, KeepsTheFirst200FramesOfALongerFile)
{
    AnimationFileContents many;
    for (int i = 0; i < 203; ++i) {
        many.frames.push_back({"frame" + std::to_string(i) + ".bmp", 0, 0, 0});
    }
    const std::string bytes = AnimationFileBytes(many);
    AnimationFileContents back;
    ASSERT_EQ(ParseAnimationFile(bytes, back), 0);
    // framesInFile keeps the count the file states, so a caller can tell that frames were dropped;
    // the list itself stops at 200, with frame199 as the last.
    EXPECT_EQ(back.framesInFile, 203);
    ASSERT_EQ(back.frames.size(), 200u);
    EXPECT_EQ(back.frames.back().fileName, "frame199.bmp");
}

// The error number tells how far parsing got: 1 for the header, 2 for the title, 3 for a short
// settings line, 4 for its values, 5 to 8 for a frame line, location, flag or name, and 9 for text
// left over after the last frame.
TEST(AnimationFile, RefusesDamagedFilesWhole)
{
    AnimationFileContents two;
    two.frames = {{"a.bmp", 0, 0, 0}, {"b.bmp", 3, 4, 1}};
    const std::string good = AnimationFileBytes(two);
    const std::size_t settings = 59;
    const std::size_t frame1 = 129;
    // The name directly follows its own frame line, at 129 + 57 = 186, and the second frame starts
    // 10 bytes later.
    const std::size_t name1 = frame1 + 57;
    using Edit = std::function<void(std::string&)>;
    // Overwrites without changing the length, so the other offsets stay valid; the text must be as
    // wide as the field it replaces.
    const auto put = [](std::size_t at, std::string text) -> Edit {
        return [=](std::string& b) { b.replace(at, text.size(), text); };
    };
    const auto cut = [](std::size_t length) -> Edit { return [=](std::string& b) { b.resize(length); }; };
    const std::string longName(200, 'x');
    struct Case {
        const char* name;
        Edit edit;
        int expected;
    };
    // Each row damages one thing only. A count of 3 over two frames fails looking for a third
    // frame line (5), while a count of 1 leaves the second frame unread (9). The version number is
    // not checked, and blank lines at the end are accepted.
    const std::vector<Case> cases = {
        {"empty", cut(0), 1},
        {"header short", cut(58), 1},
        {"not an animation", put(5, "Relivographic Depth Workshop Design   "), 2},
        {"version 9.9 is read", put(53, "9.9"), 0},
        {"settings short", cut(settings + 69), 3},
        {"count missing", put(settings + 19, "   "), 4},
        {"count not a number", put(settings + 19, "two"), 4},
        {"count negative", put(settings + 19, " -1"), 4},
        {"speed 0", put(settings + 34, "  0"), 4},
        {"speed 101", put(settings + 34, "101"), 4},
        {"play style missing", put(settings + 54, "              "), 4},
        {"count above the lines", put(settings + 19, "  3"), 5},
        {"count below the lines", put(settings + 19, "  1"), 9},
        {"frame line short", cut(name1 + 10 + 56), 5},
        {"location not a number", put(frame1 + 27, "zero "), 6},
        {"location too low", put(frame1 + 27, "-10000"), 6},
        {"flag unknown", put(frame1 + 44, "PACKED      "), 7},
        {"name line not indented", put(name1, "a.b"), 8},
        {"name empty", [=](std::string& b) { b.replace(name1, 10, "   \n\n"); }, 8},
        {"name 200 characters", [=](std::string& b) { b.replace(name1 + 3, 5, longName); }, 8},
        {"name without its blank line", [=](std::string& b) { b.erase(name1 + 9, 1); }, 8},
        {"file ends inside a name", cut(good.size() - 3), 8},
        {"name with a NUL", put(name1 + 4, std::string(1, '\0')), 8},
        {"trailing blank lines are read", [](std::string& b) { b += "\n \n"; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        c.edit(bytes);
        AnimationFileContents contents;
        // A marker value: if parsing wrote into the contents before finding the damage, 42 would
        // be gone.
        contents.playSpeed = 42;
        EXPECT_EQ(ParseAnimationFile(bytes, contents), c.expected);
        if (c.expected != 0) {
            EXPECT_EQ(contents.playSpeed, 42) << "a refused file leaves the contents alone";
        }
    }
    // The other side of the limit in the table: 199 characters are accepted, 200 are not.
    std::string name199 = good;
    name199.replace(name1 + 3, 5, std::string(199, 'y'));
    AnimationFileContents contents;
    ASSERT_EQ(ParseAnimationFile(name199, contents), 0);
    EXPECT_EQ(contents.frames[0].fileName.size(), 199u);
}

TEST(AnimationFile, SavesThroughATemporaryFileAndReadsOnlyRegularFiles)
{
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("relivo_rda_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "my animation.rda").string();
    AnimationFileContents contents;
    contents.playStyle = FORWARD;
    contents.frames = {{"x y.bmp", 0, 0, 0}};
    MessageRecorder messages;
    ASSERT_EQ(SaveAnimationFile(HWND{}, contents, path.c_str()), 1);
    EXPECT_TRUE(messages.boxes.empty());
    AnimationFileContents back;
    int error = -1;
    ASSERT_EQ(ReadAnimationFile(path, back, &error), AnimationReadResult::Read);
    EXPECT_EQ(back.frames[0].fileName, "x y.bmp");
    EXPECT_EQ(back.playStyle, FORWARD);
    // A directory exists but is not a regular file, so it counts as one that cannot be opened, not
    // as one with a bad format.
    EXPECT_EQ(ReadAnimationFile(dir.string(), back, &error), AnimationReadResult::CannotOpen);
    EXPECT_EQ(ReadAnimationFile((dir / "none.rda").string(), back, &error), AnimationReadResult::CannotOpen);
    std::ofstream(dir / "bad.rda") << "nothing";
    EXPECT_EQ(ReadAnimationFile((dir / "bad.rda").string(), back, &error), AnimationReadResult::InvalidFormat);
    // "nothing" is 7 bytes long, far short of the 59-byte header, hence error 1.
    EXPECT_EQ(error, 1);
    EXPECT_EQ(AnimationFormatMessage("bad.rda", error), "bad.rda has an invalid format (1)");
    std::filesystem::remove_all(dir);
}

// The first number is the frames in use, the second the position of the gap. Opening at 1 with 3
// frames moves frames 1 and 2 to 2 and 3; closing at 1 with 4 frames moves them back over the gap.
TEST(AnimationTable, FrameGapsMoveTheRightFrames)
{
    ANIMATION animation{};
    for (int i = 0; i < 3; ++i) {
        animation.Frames[i].nStartX = static_cast<std::int16_t>(i);
    }
    OpenFrameGap(animation, 3, 1);
    EXPECT_EQ(animation.Frames[0].nStartX, 0);
    EXPECT_EQ(animation.Frames[2].nStartX, 1);
    EXPECT_EQ(animation.Frames[3].nStartX, 2);
    CloseFrameGap(animation, 4, 1);
    EXPECT_EQ(animation.Frames[1].nStartX, 1);
    EXPECT_EQ(animation.Frames[2].nStartX, 2);
}

TEST(AnimationTable, FrameIntervalFollowsTheSpeedTable)
{
    // The rows from 100 to 79 fit 40 + 20 * (100 - speed), so 79 gives 460. Below that the
    // interval climbs much faster: 70 gives 2023, where the same line would give 640.
    const std::pair<int, std::uint32_t> table[] = {{100, 40}, {90, 240}, {80, 440}, {79, 460},
                                                   {70, 2023}, {50, 5696}, {1, 17954}};
    for (const auto& [speed, interval] : table) {
        EXPECT_EQ(FrameInterval(speed), interval) << "speed " << speed;
    }
}

}  // namespace

namespace {

TEST(AnimationTable, EachStyleShowsItsFramesInOrder)
{
    struct Case {
        PLAY_STYLE style;
        int frames;
        std::vector<int> expected;
        bool loops;
    };
    // Going back and forth shows each end once per round, so 3 frames give 0, 1, 2, 1 and 2 frames
    // just 0, 1. A single frame does not loop even in a looping style, and no frames give an empty
    // sequence.
    const std::vector<Case> cases = {
        {FORWARD, 3, {0, 1, 2}, false},       {BACKWARD, 3, {2, 1, 0}, false},
        {BACK_AND_FORTH, 3, {0, 1, 2, 1}, true}, {FORWARD_LOOP, 3, {0, 1, 2}, true},
        {BACKWARD_LOOP, 3, {2, 1, 0}, true},  {BACK_AND_FORTH, 2, {0, 1}, true},
        {BACKWARD_LOOP, 1, {0}, false},       {FORWARD, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " over " + std::to_string(c.frames));
        const PlaySequence sequence = PlaySequenceOf(c.style, c.frames);
        EXPECT_EQ(sequence.frames, c.expected);
        EXPECT_EQ(sequence.loops, c.loops);
    }
    // FORWARD pauses on the last frame and starts again from the first.
    PlayPosition position = FirstPlayPosition(FORWARD, 3);
    // Two steps go from frame 0 to 1 and to 2 and return false; the third runs off the end,
    // returns true and puts the position back at the start.
    EXPECT_FALSE(AdvancePlayPosition(position, FORWARD, 3));
    EXPECT_FALSE(AdvancePlayPosition(position, FORWARD, 3));
    EXPECT_TRUE(AdvancePlayPosition(position, FORWARD, 3));
    EXPECT_EQ(position, (PlayPosition{0, 1}));
}

}  // namespace
