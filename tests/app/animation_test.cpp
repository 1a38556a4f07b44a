// The Animation menu end to end: loading and saving .rda files (names with spaces, damaged files
// refused with the animation unchanged, missing frames skipped by name, the 200-frame limit),
// adding and deleting frames through the frame list, the menu's states, the question before
// unsaved frames are dropped, the Play Style dialog, and playback in each style on the virtual
// clock.
#include "../engine/bitmap_bytes.h"
#include "app/animation/frame_list_dialog.h"
#include "app/animation/play_style_dialog.h"
#include "app/common/animation_save.h"
#include "app/common/full_view_class.h"
#include "app/common/command_ids.h"
#include "core/surface.h"
#include "engine/files/animation_file.h"
#include "files_support.h"
#include "spin/spin.h"
#include "tapnub/tapnub.h"

#include <map>

namespace app_test {
namespace {

constexpr std::uint32_t kFrameColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// Frames as the table holds them: names and sizes, with a bitmap each.
struct FrameSeen {
    std::string name;
    int width;
    int height;
    bool operator==(const FrameSeen&) const = default;
};

class AnimationTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        startProgram();
        startBoxes_ = driver.messageBoxes().size();
        // Frames of solid colours and different sizes; two names with spaces.
        writeFrame("red frame.bmp", 6, 4, kFrameColours[0]);
        writeFrame("green frame.bmp", 5, 5, kFrameColours[1]);
        writeFrame("blue.bmp", 3, 2, kFrameColours[2]);
        writeFrame("yellow.bmp", 2, 2, kFrameColours[3]);
    }

    void writeFrame(const std::string& name, int width, int height, std::uint32_t colour)
    {
        BitmapBytes bmp{width, height, 24, 0, 0, {}, std::vector<std::uint32_t>(width * height, colour)};
        const std::vector<BYTE> bytes = bmp.file();
        writeFile(folder() / name, std::string(bytes.begin(), bytes.end()));
    }

    std::string rdaOf(const std::vector<std::string>& names, PLAY_STYLE style = BACK_AND_FORTH, int speed = 100)
    {
        AnimationFileContents contents;
        contents.playStyle = style;
        contents.playSpeed = static_cast<std::int16_t>(speed);
        for (const std::string& name : names) {
            contents.frames.push_back({name, 0, 0, 0});
        }
        return AnimationFileBytes(contents);
    }

    void load(const std::string& name)
    {
        onDialog("OPENANIMATE", [this, name](HWND dialog) { chooseName(dialog, name); });
        choose(command::kLoadAnimation);
    }
    void saveAs(const std::string& name)
    {
        onDialog("SAVEANIMATE", [this, name](HWND dialog) { chooseName(dialog, name); });
        choose(command::kSaveAnimationAs);
    }
    // Add Frame with this bitmap, placed by the button pressed with the given entry selected
    // (-1: none).
    void addFrame(const std::string& name, int selected, WORD button)
    {
        onDialog("OPENBITMAP", [this, name](HWND dialog) { chooseName(dialog, name); });
        int shown = 0;
        onDialog("ADDFRAME", [&shown, selected, button](HWND dialog) {
            if (shown++ > 0) {
                pressNow(dialog, frame_list_dialog::kCancel);
                return;
            }
            SendDlgItemMessage(dialog, frame_list_dialog::kFrameList, LB_SETCURSEL,
                               static_cast<WPARAM>(selected < 0 ? 0xFFFF : selected), 0);
            pressNow(dialog, button);
        });
        choose(command::kAddFrame);
    }
    void deleteFrame(int index)
    {
        int shown = 0;
        onDialog("DELETEFRAME", [&shown, index](HWND dialog) {
            if (shown++ > 0) {
                pressNow(dialog, frame_list_dialog::kCancel);
                return;
            }
            SendDlgItemMessage(dialog, frame_list_dialog::kFrameList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            pressNow(dialog, frame_list_dialog::kBefore);
        });
        choose(command::kDeleteFrame);
    }

    std::vector<FrameSeen> frames()
    {
        std::vector<FrameSeen> seen;
        ANIMATION* animation = LockAnimation(mainWindow(), drawState().hAnimateMem);
        for (int i = 0; i < drawState().nNumFrames; ++i) {
            const BM_FRAME& frame = animation->Frames[i];
            EXPECT_TRUE(frame.hBitmap) << frame.lpzFileName;
            seen.push_back({frame.lpzFileName, frame.nWidth, frame.nHeight});
        }
        GlobalUnlock(drawState().hAnimateMem);
        return seen;
    }
    // The names the Show Frames dialog lists.
    std::vector<std::string> shownFrames()
    {
        std::vector<std::string> entries;
        std::string title;
        onDialog("SHOWFRAMES", [&](HWND dialog) {
            entries = listEntries(dialog, frame_list_dialog::kFrameList);
            title = controlText(dialog, frame_list_dialog::kAnimationName);
            pressNow(dialog, frame_list_dialog::kOk);
        });
        choose(command::kShowFrames);
        EXPECT_EQ(title, drawState().lpzAnimateFileName);
        return entries;
    }

    // Boxes shown since the program started (the start-up box not counted).
    std::size_t boxCount() const { return driver.messageBoxes().size() - startBoxes_; }
    std::size_t startBoxes_ = 0;
    std::string lastBox() const
    {
        const auto& box = driver.messageBoxes().back();
        return box.caption + ": " + box.text;
    }
};

TEST_F(AnimationTest, LoadReadsEveryFrameAndSaveAsWritesTheSameFile)
{
    const std::string file = rdaOf({pathOf("red frame.bmp"), pathOf("green frame.bmp"), pathOf("blue.bmp")},
                                    BACKWARD_LOOP, 79);
    writeFile(folder() / "three frames.rda", file);
    EXPECT_TRUE(menuGrey(command::kDeleteFrame));
    load("three frames.rda");
    EXPECT_EQ(boxCount(), 0u) << boxesShown();
    EXPECT_EQ(frames(), (std::vector<FrameSeen>{{pathOf("red frame.bmp"), 6, 4},
                                                {pathOf("green frame.bmp"), 5, 5},
                                                {pathOf("blue.bmp"), 3, 2}}));
    EXPECT_EQ(std::string(drawState().lpzAnimateFileName), pathOf("three frames.rda"));
    EXPECT_EQ(drawState().PlayStyle, BACKWARD_LOOP);
    EXPECT_EQ(drawState().nPlaySpeed, 79);
    EXPECT_EQ(drawState().bAnimateModified, 0);
    EXPECT_FALSE(menuGrey(command::kDeleteFrame));
    EXPECT_EQ(shownFrames(), (std::vector<std::string>{pathOf("red frame.bmp"), pathOf("green frame.bmp"),
                                                       pathOf("blue.bmp")}));

    saveAs("copy.rda");
    EXPECT_EQ(readFile(folder() / "copy.rda"), file);
    EXPECT_EQ(std::string(drawState().lpzAnimateFileName), pathOf("copy.rda"));

    // Save As over an existing file asks first; No keeps the file.
    driver.answerMessageBox(IDNO);
    saveAs("three frames.rda");
    EXPECT_EQ(lastBox(), "Overwrite Window: Overwrite existing file " + pathOf("three frames.rda") + " ?");
    EXPECT_EQ(readFile(folder() / "three frames.rda"), file);
}

TEST_F(AnimationTest, DamagedFilesAreRefusedWithTheAnimationUnchanged)
{
    writeFile(folder() / "good.rda", rdaOf({pathOf("red frame.bmp"), pathOf("blue.bmp")}, FORWARD_LOOP, 90));
    load("good.rda");
    const std::vector<FrameSeen> before = frames();
    std::string good = readFile(folder() / "good.rda");
    struct Case {
        std::string name;
        std::string bytes;
        std::string message;
    };
    std::string wrongHeader = good;
    wrongHeader.replace(5, 13, "Unknown Thing");
    std::string noCount = good;
    noCount.replace(59 + 19, 3, "   ");
    std::string shortName = good.substr(0, good.size() - 1);
    const std::vector<Case> cases = {
        {"missing.rda", "", "File Error: Can't open read file: " + pathOf("missing.rda")},
        {"header.rda", wrongHeader, "File Error: " + pathOf("header.rda") + " has an invalid format (2)"},
        {"count.rda", noCount, "File Error: " + pathOf("count.rda") + " has an invalid format (4)"},
        {"cut.rda", shortName, "File Error: " + pathOf("cut.rda") + " has an invalid format (8)"},
        {"empty.rda", std::string(), "File Error: " + pathOf("empty.rda") + " has an invalid format (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name != "missing.rda") {
            writeFile(folder() / c.name, c.bytes);
        }
        const std::size_t boxes = boxCount();
        load(c.name);
        ASSERT_EQ(boxCount(), boxes + 1) << boxesShown();
        EXPECT_EQ(lastBox(), c.message);
        EXPECT_EQ(frames(), before);
        EXPECT_EQ(std::string(drawState().lpzAnimateFileName), pathOf("good.rda"));
        EXPECT_EQ(drawState().PlayStyle, FORWARD_LOOP);
        EXPECT_EQ(drawState().nPlaySpeed, 90);
    }
}

TEST_F(AnimationTest, AMissingFrameIsNamedAndTheOthersAreLoaded)
{
    writeFile(folder() / "gap.rda",
              rdaOf({pathOf("red frame.bmp"), pathOf("gone.bmp"), pathOf("blue.bmp"), pathOf("yellow.bmp")}));
    load("gap.rda");
    ASSERT_EQ(boxCount(), 1u) << boxesShown();
    EXPECT_EQ(lastBox(), "File Error: Can't open read file: " + pathOf("gone.bmp"));
    EXPECT_EQ(frames(), (std::vector<FrameSeen>{{pathOf("red frame.bmp"), 6, 4},
                                                {pathOf("blue.bmp"), 3, 2},
                                                {pathOf("yellow.bmp"), 2, 2}}));
    EXPECT_EQ(std::string(drawState().lpzAnimateFileName), pathOf("gap.rda"));
}

TEST_F(AnimationTest, OnlyTheFirst200FramesAreLoadedAndNoMoreCanBeAdded)
{
    writeFile(folder() / "many.rda", rdaOf(std::vector<std::string>(203, pathOf("yellow.bmp"))));
    load("many.rda");
    ASSERT_EQ(boxCount(), 1u) << boxesShown();
    EXPECT_EQ(lastBox(),
              "Animation Message: The animation file has more than 200 frames:\nonly the first 200 frames were loaded.");
    EXPECT_EQ(drawState().nNumFrames, 200);
    choose(command::kAddFrame);
    EXPECT_EQ(lastBox(), "Add Frame Window: The animation already has 200 frames,\nas many as it can hold.");
    EXPECT_EQ(drawState().nNumFrames, 200);
}

TEST_F(AnimationTest, AddFrameAtTheStartMiddleAndEndAndDeleteFrame)
{
    addFrame("green frame.bmp", -1, frame_list_dialog::kBefore);  // an empty list takes it at 0
    EXPECT_FALSE(menuGrey(command::kDeleteFrame));
    EXPECT_EQ(drawState().bAnimateModified, 1);
    addFrame("red frame.bmp", 0, frame_list_dialog::kBefore);    // the start
    addFrame("yellow.bmp", 1, frame_list_dialog::kAfter);        // the end, after the last
    addFrame("blue.bmp", 1, frame_list_dialog::kAfter);          // the middle
    const std::vector<std::string> order = {pathOf("red frame.bmp"), pathOf("green frame.bmp"), pathOf("blue.bmp"),
                                            pathOf("yellow.bmp")};
    EXPECT_EQ(shownFrames(), order);
    // The Add Frame dialog names the animation and the frame being added.
    std::string added;
    onDialog("OPENBITMAP", [this](HWND dialog) { chooseName(dialog, "blue.bmp"); });
    onDialog("ADDFRAME", [&added](HWND dialog) {
        added = controlText(dialog, frame_list_dialog::kAddedFrame);
        pressNow(dialog, frame_list_dialog::kCancel);
    });
    choose(command::kAddFrame);
    EXPECT_EQ(added, pathOf("blue.bmp"));
    EXPECT_EQ(drawState().nNumFrames, 4);

    deleteFrame(1);
    EXPECT_EQ(shownFrames(), (std::vector<std::string>{order[0], order[2], order[3]}));
    for (int i = 0; i < 3; ++i) {
        deleteFrame(0);
    }
    EXPECT_EQ(drawState().nNumFrames, 0);
    EXPECT_TRUE(menuGrey(command::kDeleteFrame)) << "Delete Frame is grey without frames";
    EXPECT_EQ(drawState().bAnimateModified, 1);
}

TEST_F(AnimationTest, AFileThatIsNotABitmapIsNotAdded)
{
    writeFile(folder() / "text.bmp", "not a picture at all");
    addFrame("text.bmp", -1, frame_list_dialog::kBefore);
    EXPECT_EQ(lastBox(), "File Error: " + pathOf("text.bmp") + " has an invalid format (1)");
    EXPECT_EQ(drawState().nNumFrames, 0);
    EXPECT_TRUE(menuGrey(command::kDeleteFrame));
}

TEST_F(AnimationTest, UnsavedFramesAreNotDroppedWithoutAQuestion)
{
    addFrame("blue.bmp", -1, frame_list_dialog::kBefore);
    const std::string question = "Save Modified Window: noname.rda\nhas been modified.\nSave before ";
    // New: Cancel keeps everything.
    driver.answerMessageBox(IDCANCEL);
    choose(command::kNewAnimation);
    EXPECT_EQ(lastBox(), question + "creating a new animation?");
    EXPECT_EQ(drawState().nNumFrames, 1);
    // Load: No goes on without saving (the chosen file is then loaded).
    writeFile(folder() / "one.rda", rdaOf({pathOf("red frame.bmp")}));
    driver.answerMessageBox(IDNO);
    load("one.rda");
    EXPECT_EQ(driver.messageBoxes()[driver.messageBoxes().size() - 1].text,
              "noname.rda\nhas been modified.\nSave before opening a new animation?");
    EXPECT_EQ(frames(), (std::vector<FrameSeen>{{pathOf("red frame.bmp"), 6, 4}}));
    EXPECT_FALSE(std::filesystem::exists(folder() / "noname.rda"));
    // Unmodified, New asks whether to start one.
    driver.answerMessageBox(IDYES);
    choose(command::kNewAnimation);
    EXPECT_EQ(lastBox(), "New Animation Window: Start a new animation?");
    EXPECT_EQ(drawState().nNumFrames, 0);
    EXPECT_EQ(std::string(drawState().lpzAnimateFileName), "noname.rda");
    // Exit: Yes saves the animation (in the current folder, under its name) before the program ends.
    addFrame("yellow.bmp", -1, frame_list_dialog::kBefore);
    driver.answerMessageBox(IDYES);  // save the animation
    driver.answerMessageBox(IDYES);  // exit
    choose(command::kExit);
    EXPECT_EQ(readFile(folder() / "noname.rda"), rdaOf({pathOf("yellow.bmp")}));
    EXPECT_FALSE(programRunning());
}

TEST_F(AnimationTest, PlayStyleDialogStoresOnOkOnly)
{
    drawState().PlayStyle = BACK_AND_FORTH;
    drawState().nPlaySpeed = 100;
    std::map<int, LONG> selected;
    onDialog("PLAYSTYLE", [&](HWND dialog) {
        for (WORD id = play_style_dialog::kForward; id <= play_style_dialog::kBackwardLoop; ++id) {
            selected[id] = GetWindowWord(GetDlgItem(dialog, id), TAPNUB_WORD_STATE);
        }
        SendMessage(dialog, WM_COMMAND, play_style_dialog::kForwardLoop, TAPNUB_CLICKED);
        SendMessage(dialog, WM_COMMAND, play_style_dialog::kForwardLoop, TAPNUB_CLICKED);  // stays chosen
        SendMessage(dialog, WM_COMMAND, play_style_dialog::kSpeedSpin, MAKELONG(79, SPIN_CHANGED));
        EXPECT_EQ(GetWindowWord(GetDlgItem(dialog, play_style_dialog::kForwardLoop), TAPNUB_WORD_STATE), 1);
        EXPECT_EQ(GetWindowWord(GetDlgItem(dialog, play_style_dialog::kBackAndForth), TAPNUB_WORD_STATE), 0);
        pressNow(dialog, play_style_dialog::kCancel);
    });
    choose(command::kPlayStyle);
    EXPECT_EQ(selected, (std::map<int, LONG>{{2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 0}}));
    EXPECT_EQ(drawState().PlayStyle, BACK_AND_FORTH) << "Cancel keeps the style";
    EXPECT_EQ(drawState().nPlaySpeed, 100);

    onDialog("PLAYSTYLE", [&](HWND dialog) {
        SendMessage(dialog, WM_COMMAND, play_style_dialog::kBackward, TAPNUB_CLICKED);
        SendMessage(dialog, WM_COMMAND, play_style_dialog::kSpeedSpin, MAKELONG(79, SPIN_CHANGED));
        pressNow(dialog, play_style_dialog::kOk);
    });
    choose(command::kPlayStyle);
    EXPECT_EQ(drawState().PlayStyle, BACKWARD);
    EXPECT_EQ(drawState().nPlaySpeed, 79);
    EXPECT_EQ(drawState().bAnimateModified, 0) << "the style is not a change of the frames";
}

// What the playback window showed, sampled every millisecond: each change of picture with its time.
struct Shown {
    DWORD time;
    int frame;
};

class PlaybackTest : public AnimationTest {
  protected:
    void loadColours(PLAY_STYLE style, int speed = 100)
    {
        writeFile(folder() / "colours.rda",
                  rdaOf({pathOf("red frame.bmp"), pathOf("green frame.bmp"), pathOf("blue.bmp")}, style, speed));
        load("colours.rda");
        ASSERT_EQ(drawState().nNumFrames, 3);
    }

    // Runs the animation: left clicks at the given times after the start, the right button at
    // the end; returns every picture change seen.
    std::vector<Shown> play(const std::vector<DWORD>& clicks, DWORD end)
    {
        std::vector<Shown> shown;
        HWND view{};
        // The observer finds the playback window; it is taken away however the run ends.
        struct ObserverGuard {
            platform::MessageObserver previous;
            ~ObserverGuard() { platform::setMessageObserver(previous); }
        } guard;
        guard.previous = platform::setMessageObserver([&view, &guard](const platform::MessageEvent& event) {
            char className[32] = {};
            if (!view && GetClassName(event.hwnd, className, sizeof className) &&
                std::string(className) == kFullViewClass) {
                view = event.hwnd;
            }
            if (guard.previous) {
                guard.previous(event);
            }
        });
        const DWORD start = driver.now();
        const auto sample = [&] {
            if (!view || !IsWindow(view)) {
                return;
            }
            const std::uint32_t colour = driver.snapshot(view).at(0, 0) & 0xFFFFFF;
            int frame = -1;
            for (int i = 0; i < 4; ++i) {
                if (kFrameColours[i] == colour) {
                    frame = i;
                }
            }
            if (shown.empty() || shown.back().frame != frame) {
                shown.push_back({driver.now(), frame});
            }
        };
        // The script runs forwards in time: a sample every millisecond, the clicks between them.
        for (DWORD t = 5; t < end; ++t) {
            driver.at(start + t).action(sample);
            for (DWORD click : clicks) {
                if (t == click) {
                    driver.at(start + t).mouseDown();
                }
                if (t == click + 3) {
                    driver.at(start + t).mouseUp();
                }
            }
        }
        driver.at(start + end).mouseDown(VK_RBUTTON);
        driver.at(start + end + 3).mouseUp(VK_RBUTTON);
        choose(command::kRunAnimation);
        EXPECT_FALSE(view && IsWindow(view)) << "the playback window is gone";
        return shown;
    }

    static std::vector<int> order(const std::vector<Shown>& shown)
    {
        std::vector<int> frames;
        for (const Shown& s : shown) {
            frames.push_back(s.frame);
        }
        return frames;
    }
};

TEST_F(PlaybackTest, EachStyleShowsItsFramesInOrderOverTwoCycles)
{
    struct Case {
        PLAY_STYLE style;
        std::vector<DWORD> clicks;
        std::vector<int> expected;
    };
    // Two cycles at 40 ms a frame after the click at 20 ms; the styles that pause at the end of a
    // run are started again by a second click.
    const std::vector<Case> cases = {
        {FORWARD, {20, 200}, {0, 1, 2, 0, 1, 2}},
        {BACKWARD, {20, 200}, {2, 1, 0, 2, 1, 0}},
        {BACK_AND_FORTH, {20}, {0, 1, 2, 1, 0, 1, 2, 1, 0}},
        {FORWARD_LOOP, {20}, {0, 1, 2, 0, 1, 2, 0}},
        {BACKWARD_LOOP, {20}, {2, 1, 0, 2, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style));
        loadColours(c.style);
        const std::size_t boxes = boxCount();
        const std::vector<Shown> shown = play(c.clicks, c.style == FORWARD || c.style == BACKWARD ? 340 : 345);
        const std::vector<int> seen = order(shown);
        ASSERT_GE(seen.size(), c.expected.size());
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + static_cast<long>(c.expected.size())), c.expected);
        ASSERT_GE(boxCount(), boxes + 1);
        EXPECT_EQ(driver.messageBoxes()[startBoxes_ + boxes].caption, "Animation Message");
        // Each frame follows the one before by the interval: 40 ms at speed 100, never more than
        // 2 ms late (the sampling adds up to 1 ms).
        for (std::size_t i = 2; i < shown.size(); ++i) {
            if (c.style == FORWARD || c.style == BACKWARD) {
                if (i == 3) {
                    continue;  // the restart waits for the second click
                }
            }
            const DWORD gap = shown[i].time - shown[i - 1].time;
            EXPECT_GE(gap, 39u) << "frame " << i;
            EXPECT_LE(gap, 43u) << "frame " << i;
        }
        EXPECT_TRUE(programRunning());
    }
}

TEST_F(PlaybackTest, TheLeftButtonPausesAndResumesAndTheRightReturns)
{
    loadColours(FORWARD_LOOP, 90);  // 240 ms a frame
    // Started at 20 ms, frame 1 is due 240 ms after the first picture; paused at 300 ms with
    // frame 1 on show, resumed at 700 ms: frame 2 at once (it is overdue), frame 0 240 ms later.
    const std::vector<Shown> shown = play({20, 300, 700}, 1000);
    ASSERT_EQ(order(shown), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_NEAR(static_cast<int>(shown[1].time - shown[0].time), 240, 6);
    EXPECT_NEAR(static_cast<int>(shown[2].time - shown[0].time), 700, 6) << "nothing moves while paused";
    EXPECT_NEAR(static_cast<int>(shown[3].time - shown[2].time), 240, 3);
    MSG pending;
    EXPECT_FALSE(PeekMessage(&pending, HWND{}, WM_LBUTTONDOWN, WM_RBUTTONDBLCLK, PM_NOREMOVE))
        << "the clicks that controlled playback do not reach the design";
    EXPECT_TRUE(programRunning());
}

TEST_F(PlaybackTest, WithoutFramesThereIsNothingToRun)
{
    choose(command::kRunAnimation);
    EXPECT_EQ(lastBox(), "Can't run animation: The  current animation has zero frames..");
}

}  // namespace
}  // namespace app_test
