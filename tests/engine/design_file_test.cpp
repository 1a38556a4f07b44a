/*
 * Checks that designs and objects come back from saving and loading byte for byte, that the header
 * scanner reads numbers as expected, and that a refused load or save leaves the state or the old
 * file as it was. The load tests mostly start from a state filled with recognisable values, so
 * anything the reader leaves or changes wrongly shows up. For failures, a snapshot taken before
 * the call is compared with one taken after it, while a recorder, created before the call,
 * collects the message boxes. Saved designs go to the temporary directory and are removed again;
 * object bytes are passed in memory.
 */
#include "design_fixture.h"
#include "message_recorder.h"

#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"
#include "engine/files/header_pattern.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The slash at the end lets file names be appended directly; error messages are expected to quote
// the resulting path unchanged.
const std::string kFixtures = std::string(RELIVO_TEST_DATA) + "/design_files/";

// Everything a load may change, to prove that a failed one changed nothing.
struct Snapshot {
    std::vector<BYTE> depth, strip, undo, object;
    // Sizes are kept beside the cells because the cells alone do not show the shape: a 2 x 3 and a
    // 3 x 2 matrix can hold the same six bytes.
    UINT depthW, depthH, stripW, stripH, undoW, undoH, objectW, objectH;
    std::int16_t strips, colors;
    BOOL stripObject;

    // The cells are copied by value, so the snapshot stays as taken while a load resizes or
    // overwrites the fixture's matrices.
    explicit Snapshot(const DesignFixture& f)
        : depth(DesignFixture::cells(f.relivoData)), strip(DesignFixture::cells(f.randomDots)),
          undo(DesignFixture::cells(f.undoData)), object(DesignFixture::cells(f.state.CopyPaste.ObjectData)),
          depthW(f.relivoData.uWidth), depthH(f.relivoData.uHeight), stripW(f.randomDots.uWidth),
          stripH(f.randomDots.uHeight), undoW(f.undoData.uWidth), undoH(f.undoData.uHeight),
          objectW(f.state.CopyPaste.ObjectData.uWidth), objectH(f.state.CopyPaste.ObjectData.uHeight),
          strips(f.state.nNumStrips), colors(f.state.nNumColors), stripObject(f.state.CopyPaste.bStripObject)
    {
    }
    // Compares member by member. A field added above joins the comparison by itself, but must also
    // be filled in the constructor.
    bool operator==(const Snapshot&) const = default;
};

// A state whose every loadable part holds something recognisable.
struct LoadedBefore : DesignFixture {
    // Depth 5 x 4 and strip 3 x 6 give an undo copy of 5 x 6, the larger of each side. The depth
    // differs from the 3 x 2 of the good fixtures, so a load has to resize it.
    LoadedBefore() : DesignFixture(5, 4, 3, 6)
    {
        relivoData.fill(77);
        randomDots.fill(5);
        undoData.fill(1);
        state.nNumStrips = 9;
        state.nNumColors = 6;
        // The base fixture allocates the three design matrices but no object, so one cell is made
        // here before it can be filled.
        state.CopyPaste.ObjectData.AllocMatrix(HWND{}, 1, 1);
        state.CopyPaste.ObjectData.fill(42);
        state.CopyPaste.bStripObject = 1;
    }
};

struct FormatCase {
    const char* file;
    BOOL object;
    const char* message;  // the text after the file name, or the whole text when it starts with "File"
};

}  // namespace

TEST(HeaderPattern, MatchesLikeFormattedInput)
{
    // The return value counts the numbers stored. Room for three is offered, although the patterns
    // here ask for two at most.
    std::int16_t n[3] = {};
    EXPECT_EQ(scanPattern("Width = 560  Height = 400   \n", "Width = %d  Height = %d", n, 3), 2);
    EXPECT_EQ(n[0], 560);
    EXPECT_EQ(n[1], 400);
    // White space in the pattern matches any run of it in the text, even none: there is no blank
    // around the first equals sign, and a tab stands before -3.
    EXPECT_EQ(scanPattern("Width=+7 Height=\t-3", "Width = %d  Height = %d", n, 3), 2);
    EXPECT_EQ(n[0], 7);
    EXPECT_EQ(n[1], -3);
    EXPECT_EQ(scanPattern("width = 1", "Width = %d", n, 3), 0);      // case counts
    EXPECT_EQ(scanPattern("Width = 32768", "Width = %d", n, 3), 0);  // does not fit 16 bits
    // -32768 is the lowest 16-bit value and still fits, while 32768 above is one past the highest.
    EXPECT_EQ(scanPattern("Width = -32768", "Width = %d", n, 3), 1);
    EXPECT_EQ(n[0], -32768);
    // The view ends after nine characters, at "Width = 1", so the 2 behind it must not be read
    // although it is there in memory.
    EXPECT_EQ(scanPattern(std::string_view("Width = 12", 9), "Width = %d", n, 3), 1);  // stops at the block end
    EXPECT_EQ(n[0], 1);
}

TEST(DesignFile, StartSizeDesignIs256188BytesAndReadsBack)
{
    // 560 x 400 depth cells take 224000 bytes and 80 x 400 strip cells 32000, which leaves 188 of
    // the 256188 bytes for the header text.
    DesignFixture saved(560, 400, 80, 400);
    for (int x = 0; x < 560; ++x) {
        for (int y = 0; y < 400; ++y) {
            // The cast keeps the low eight bits: x = 559, y = 0 gives 559 - 512 = 47.
            saved.relivoData.X[x].Y[y] = static_cast<BYTE>(x ^ y);
        }
    }
    for (int x = 0; x < 80; ++x) {
        for (int y = 0; y < 400; ++y) {
            // Values run up to 15 although 12 colours are saved below. They are expected back
            // unchanged, so the colour count puts no limit on the cells.
            saved.randomDots.X[x].Y[y] = static_cast<BYTE>((x + y) % 16);
        }
    }
    saved.state.nNumStrips = 8;
    saved.state.nNumColors = 12;
    const std::string path = testing::TempDir() + "start_size.rdd";
    ASSERT_EQ(SaveDesignFile(HWND{}, saved.state, path.c_str()), 1);
    EXPECT_EQ(std::filesystem::file_size(path), 256188u);

    // Starting at 3 x 3 makes sure that the sizes checked below come from the file.
    DesignFixture loaded(3, 3, 3, 3);
    ASSERT_EQ(DoLoad(HWND{}, loaded.state, path.c_str(), 0), 1);
    EXPECT_EQ(DesignFixture::cells(loaded.relivoData), DesignFixture::cells(saved.relivoData));
    EXPECT_EQ(DesignFixture::cells(loaded.randomDots), DesignFixture::cells(saved.randomDots));
    EXPECT_EQ(loaded.relivoData.uWidth, 560);
    EXPECT_EQ(loaded.randomDots.uWidth, 80);
    EXPECT_EQ(loaded.state.nNumStrips, 8);
    EXPECT_EQ(loaded.state.nNumColors, 12);
    EXPECT_EQ(loaded.undoData.uWidth, 560);
    EXPECT_EQ(loaded.undoData.uHeight, 400);
    std::remove(path.c_str());
}

TEST(DesignFile, GoodFixturesLoad)
{
    struct Good {
        const char* file;
        std::int16_t strips;
    };
    for (const Good& good : {Good{"good.rdd", 5}, Good{"other_version.rdd", 5}, Good{"old_form.rdd", 7},
                             Good{"extra_bytes.rdd", 5}, Good{"tight_spacing.rdd", 5}}) {
        SCOPED_TRACE(good.file);
        MessageRecorder messages;
        // The state starts with 9 strips and 6 colours, so the expected 5 or 7 strips and 4
        // colours cannot be left over from before the load.
        LoadedBefore f;
        ASSERT_EQ(DoLoad(HWND{}, f.state, (kFixtures + good.file).c_str(), 0), 1);
        EXPECT_TRUE(messages.boxes.empty());
        EXPECT_EQ(f.relivoData.uWidth, 3);
        EXPECT_EQ(f.relivoData.uHeight, 2);
        EXPECT_EQ(DesignFixture::cells(f.relivoData), (std::vector<BYTE>{0, 10, 20, 30, 40, 50}));
        EXPECT_EQ(f.relivoData.X[1].Y[0], 20);  // column by column
        EXPECT_EQ(DesignFixture::cells(f.randomDots), (std::vector<BYTE>{1, 2, 3, 0}));
        EXPECT_EQ(f.state.nNumStrips, good.strips);
        EXPECT_EQ(f.state.nNumColors, 4);
        // The undo copy is resized to hold either matrix, keeping its overlap.
        EXPECT_EQ(f.undoData.uWidth, 3);
        EXPECT_EQ(f.undoData.uHeight, 2);
        // Cell (2, 1) lies in both the old 5 x 6 and the new 3 x 2 undo copy, so it keeps its 1;
        // the loaded depth there is 50.
        EXPECT_EQ(f.undoData.X[2].Y[1], 1);
    }
}

TEST(DesignFile, ObjectsLoadWithTheirKind)
{
    for (const auto& [file, strip] : {std::pair{"good_depth.rdo", 0}, std::pair{"good_strip.rdo", 1}}) {
        SCOPED_TRACE(file);
        LoadedBefore f;
        const Snapshot design(f);
        ASSERT_EQ(DoLoad(HWND{}, f.state, (kFixtures + file).c_str(), 1), 1);
        const DATA_MATRIX& object = f.state.CopyPaste.ObjectData;
        EXPECT_EQ(object.uWidth, 2);
        EXPECT_EQ(object.uHeight, 3);
        EXPECT_EQ(object.X[1].Y[0], 10);
        // The flag was 1 before the load, so the depth object shows that the reader also sets it
        // back to 0.
        EXPECT_EQ(f.state.CopyPaste.bStripObject, strip);
        // Loading an object must leave the design itself alone.
        EXPECT_EQ(DesignFixture::cells(f.relivoData), design.depth);
        EXPECT_EQ(f.state.nNumStrips, design.strips);
    }
}

TEST(DesignFile, EveryFailureIsReportedOnceAndChangesNothing)
{
    // The number in the message tells how far the reader got before it refused. A sound file
    // opened as the wrong sort fails too: good.rdd as an object and good_depth.rdo as a design
    // both stop at (2).
    const FormatCase cases[] = {
        {"short_header.rdd", 0, " has an invalid format (1)"},
        {"wrong_case_header.rdd", 0, " has an invalid format (2)"},
        {"good_depth.rdo", 0, " has an invalid format (2)"},
        {"good.rdd", 1, " has an invalid format (2)"},
        {"short_size.rdd", 0, " has an invalid format (3)"},
        {"one_number.rdd", 0, " has an invalid format (4)"},
        {"zero_width.rdd", 0, " has an invalid format (4)"},
        {"negative_height.rdd", 0, " has an invalid format (4)"},
        {"too_wide.rdd", 0, " has an invalid format (4)"},
        {"overflowing_width.rdd", 0, " has an invalid format (4)"},
        {"zero_object.rdo", 1, " has an invalid format (4)"},
        {"bad_kind.rdo", 1, " has an invalid format (4a)"},
        {"short_depth.rdd", 0, "File read failed (1)"},
        {"short_object.rdo", 1, "File read failed (1)"},
        {"short_count.rdd", 0, " has an invalid format (5)"},
        {"bad_count.rdd", 0, " has an invalid format (6)"},
        {"zero_strips.rdd", 0, " has an invalid format (6)"},
        {"short_strip_line.rdd", 0, " has an invalid format (7)"},
        {"two_numbers.rdd", 0, " has an invalid format (8)"},
        {"zero_colors.rdd", 0, " has an invalid format (8)"},
        {"seventeen_colors.rdd", 0, " has an invalid format (8)"},
        {"zero_strip_width.rdd", 0, " has an invalid format (8)"},
        {"too_high_strip.rdd", 0, " has an invalid format (8)"},
        {"short_strip.rdd", 0, "File read failed (1)"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = kFixtures + c.file;
        MessageRecorder messages;
        LoadedBefore f;
        const Snapshot before(f);
        EXPECT_EQ(DoLoad(HWND(2), f.state, path.c_str(), c.object), 0);
        // Read failures carry a text of their own without the path; the format errors put the path
        // in front.
        const std::string text = std::string(c.message).starts_with("File") ? c.message : path + c.message;
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.lines()[0], "File Error: " + text);
        EXPECT_EQ(messages.boxes[0].style, MB_OK | MB_ICONSTOP);
        // The handle is just a recognisable non-null value, to show that the caller's window is
        // passed on as the owner of the box.
        EXPECT_EQ(messages.boxes[0].owner, HWND(2));
        // Some cases fail late, such as short_strip.rdd, so the reader may not hand over parts of
        // a design before the whole of it has been accepted.
        EXPECT_TRUE(Snapshot(f) == before);
    }
}

TEST(DesignFile, MissingFileIsReported)
{
    MessageRecorder messages;
    LoadedBefore f;
    const std::string path = kFixtures + "no_such_file.rdd";
    EXPECT_EQ(DoLoad(HWND{}, f.state, path.c_str(), 0), 0);
    EXPECT_EQ(messages.lines(), std::vector<std::string>{"File Error: Can't open read file: " + path});
}

TEST(DesignFile, ObjectWriterRoundTripsBothKinds)
{
    DATA_MATRIX area;
    ASSERT_EQ(area.AllocMatrix(HWND{}, 3, 5), 1);
    for (int i = 0; i < 15; ++i) {
        // The 15 values run from 0 to 14 x 17 = 238, all different and within a byte, so a
        // misplaced cell is noticed.
        area.cells()[i] = static_cast<BYTE>(i * 17);
    }
    for (BOOL strip : {BOOL{0}, BOOL{1}}) {
        const std::string bytes = ObjectFileBytes(area, strip);
        ASSERT_EQ(bytes.size(), 104u + 15u);
        // The kind word starts at byte 88. The shorter word is padded to nine characters, which
        // keeps the header at 104 bytes for both kinds.
        EXPECT_EQ(bytes.substr(56 + 32, 9), strip ? "(STRIP)  " : "(THREE-D)");
        LoadedBefore f;
        ASSERT_EQ(DoLoadFromBytes(HWND{}, f.state, "area.rdo",
                                  std::span(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()), 1),
                  1);
        EXPECT_EQ(DesignFixture::cells(f.state.CopyPaste.ObjectData), DesignFixture::cells(area));
        EXPECT_EQ(f.state.CopyPaste.bStripObject, strip);
    }
}

TEST(DesignFile, WriterRefusesWhatTheReaderWouldRefuseAndKeepsTheOldFile)
{
    MessageRecorder messages;
    DesignFixture f(4, 4, 2, 2);
    // Zero colours is what the reader refuses in zero_colors.rdd. The rest of the state is
    // acceptable: with 2 colours, the save further down gets as far as opening its file.
    f.state.nNumColors = 0;
    const std::string path = testing::TempDir() + "kept.rdd";
    {
        // The temporary stream is destroyed at the end of the statement, so the text is written
        // and the file closed before the save starts.
        std::ofstream(path) << "old contents";
    }
    EXPECT_EQ(SaveDesignFile(HWND{}, f.state, path.c_str()), 0);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Program Error");
    std::ifstream in(path);
    // Comparing the whole content also catches a save that emptied the file before refusing.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old contents");
    std::remove(path.c_str());

    // Without this the box from the refused save would still be in the list compared below.
    messages.boxes.clear();
    f.state.nNumColors = 2;
    const std::string unwritable = testing::TempDir() + "no_such_dir/x.rdd";
    EXPECT_EQ(SaveDesignFile(HWND{}, f.state, unwritable.c_str()), 0);
    EXPECT_EQ(messages.lines(), std::vector<std::string>{"File Error: Can't open write file: " + unwritable});
}
