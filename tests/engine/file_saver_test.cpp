// The one save routine and the regular-file reader, against what may already be on disk: links,
// write-protected files, pipes, folders, long names and a disk that fills up part-way.
#include "design_fixture.h"
#include "message_recorder.h"

#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"
#include "core/kernel/file_saver.h"
#include "engine/files/regular_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty string, the same as an empty file, so the tests
// compare against text that isn't empty.
std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read or replaced at once.
void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// lstat reports on a link itself and not on its target. The mask drops the file type and keeps the
// permission bits, so the result compares directly with an octal mode.
unsigned modeOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

// A fresh folder for one test, removed afterwards.
class SaveFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The process number and the test name keep test programs that run at the same time out of
        // each other's folders.
        folder_ = fs::path(testing::TempDir()) /
                  ("saver_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // Owner rights come back first, because entries can't be removed from a folder without
        // write permission. Errors go to a variable, so cleaning up doesn't throw.
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }
    fs::path at(const std::string& name) const { return folder_ / name; }
    // Names in the folder: a save must leave no temporary file behind.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            result.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified. Sorting by bytes lets the tests compare with a fixed
        // list, which has to be written in that order too.
        std::sort(result.begin(), result.end());
        return result;
    }
    static int save(const fs::path& path, const std::string& bytes) { return WriteWholeFile(HWND{}, bytes, path.c_str()); }

    fs::path folder_;
};

TEST_F(SaveFolder, NewAndReplacedFilesKeepTheirPermissionsAndLeaveNothingBehind)
{
    // The mode of a new file depends on the process's umask, so it is set to 022 for this check
    // (0666 without 022 is 0644) and put back afterwards for the rest of the program.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(save(at("new.rdd"), "fresh"), 1);
    EXPECT_EQ(modeOf(at("new.rdd")), 0644u);
    ::umask(mask);

    put(at("private.rdd"), "old");
    // 0600 differs from the 0644 of a new file, so a replacement that took the default mode
    // instead of the old file's would show.
    fs::permissions(at("private.rdd"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(save(at("private.rdd"), "new"), 1);
    EXPECT_EQ(contents(at("private.rdd")), "new");
    EXPECT_EQ(modeOf(at("private.rdd")), 0600u);

    // The longest name a folder holds still gets a temporary file beside it.
    const std::string longest(255, 'n');
    // At 255 characters there is no room for a suffix, so a temporary name made by adding to the
    // target's name would be refused by the file system.
    EXPECT_EQ(save(at(longest), "long"), 1);
    EXPECT_EQ(contents(at(longest)), "long");
    EXPECT_EQ(names(), (std::vector<std::string>{"new.rdd", longest, "private.rdd"}));
}

TEST_F(SaveFolder, LinksAreNeverFollowedToTheTemporaryFileAndALinkedTargetKeepsItsLink)
{
    // The recorder is in place before the first save, so the check at the end covers both saves.
    MessageRecorder messages;
    // A link where a temporary file used to go (NAME.part) must not lead the save to its target.
    put(at("victim.txt"), "victim");
    fs::create_symlink(at("victim.txt"), at("d.rdd.part"));
    EXPECT_EQ(save(at("d.rdd"), "design"), 1);
    EXPECT_EQ(contents(at("victim.txt")), "victim");
    EXPECT_EQ(contents(at("d.rdd")), "design");

    // Saving through a link replaces the file it points to; the link stays a link.
    fs::create_directories(at("real"));
    put(at("real/pointed.rdd"), "old");
    // A relative target is resolved from the folder of the link, not from the working directory,
    // so a save has to do the same to reach real/pointed.rdd.
    fs::create_symlink("real/pointed.rdd", at("link.rdd"));
    EXPECT_EQ(save(at("link.rdd"), "through the link"), 1);
    EXPECT_TRUE(fs::is_symlink(at("link.rdd")));
    EXPECT_EQ(contents(at("real/pointed.rdd")), "through the link");
    EXPECT_EQ(names(), (std::vector<std::string>{"d.rdd", "d.rdd.part", "link.rdd", "real", "victim.txt"}));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(SaveFolder, TargetsThatMustNotBeReplacedAreRefusedAndKeptAsTheyAre)
{
    put(at("protected.rdd"), "protected");
    // Renaming over a file needs write permission on its folder only, so a save that replaces by
    // renaming has to look at the file's own permission to respect it.
    fs::permissions(at("protected.rdd"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(::mkfifo(at("pipe.rdd").c_str(), 0600), 0);
    fs::create_directories(at("folder.rdd"));
    fs::create_symlink("nowhere.rdd", at("dangling.rdd"));
    for (const char* name : {"protected.rdd", "pipe.rdd", "folder.rdd", "dangling.rdd"}) {
        SCOPED_TRACE(name);
        // A recorder for each name keeps the messages apart, so the comparison also proves that a
        // refusal shows exactly one.
        MessageRecorder messages;
        EXPECT_EQ(save(at(name), "replacement"), 0);
        EXPECT_EQ(messages.lines(), std::vector<std::string>{"File Error: Can't open write file: " + at(name).string()});
    }
    EXPECT_EQ(contents(at("protected.rdd")), "protected");
    EXPECT_TRUE(fs::is_fifo(at("pipe.rdd")));
    EXPECT_TRUE(fs::is_directory(at("folder.rdd")));
    // Opening a dangling link for writing would create its target, so the target must still be
    // absent.
    EXPECT_FALSE(fs::exists(at("nowhere.rdd")));
    EXPECT_EQ(names(), (std::vector<std::string>{"dangling.rdd", "folder.rdd", "pipe.rdd", "protected.rdd"}));
}

// The file size limit makes a write fail part-way, as a full disk does.
class FileSizeLimit {
public:
    // SIGXFSZ ends the process by default. It is ignored before the limit is set, so that a write
    // past the limit returns an error instead. Only the soft limit is lowered, because an
    // unprivileged process can't raise a lowered hard limit again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The old limit returns before the old handler, so the signal is never deadly while the small
    // limit still holds.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another object's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(SaveFolder, ASaveThatFailsPartWayKeepsTheOldFileAndSaysSo)
{
    // The relief alone has 300 x 300 = 90000 one-byte cells, against the 65536 bytes allowed
    // below, so the second save starts well and then hits the limit.
    DesignFixture design(300, 300, 80, 300);
    ASSERT_EQ(SaveDesignFile(HWND{}, design.state, at("d.rdd").c_str()), 1);
    const std::string before = contents(at("d.rdd"));
    // The changed relief makes the new file differ from the old, so equal contents afterwards mean
    // that the old file was kept.
    design.relivoData.fill(200);
    MessageRecorder messages;
    {
        // The limit holds for the whole process, so its scope ends right after the save, before
        // the checks write any output.
        const FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(SaveDesignFile(HWND{}, design.state, at("d.rdd").c_str()), 0);
    }
    EXPECT_EQ(messages.lines(), std::vector<std::string>{"File Error: File write failed (1)"});
    EXPECT_EQ(contents(at("d.rdd")), before);
    EXPECT_EQ(names(), std::vector<std::string>{"d.rdd"});
}

TEST_F(SaveFolder, ReadersOpenOnlyRegularFilesAndNeverWaitOnAPipe)
{
    ASSERT_EQ(::mkfifo(at("pipe.rdd").c_str(), 0600), 0);
    fs::create_directories(at("folder.rdd"));
    // A reader that waited on the pipe would hang; the alarm ends the test program instead.
    ::alarm(20);
    for (const char* name : {"pipe.rdd", "folder.rdd"}) {
        SCOPED_TRACE(name);
        MessageRecorder messages;
        DesignFixture design(4, 4, 2, 2);
        EXPECT_EQ(DoLoad(HWND{}, design.state, at(name).c_str(), 0), 0);
        EXPECT_EQ(messages.lines(), std::vector<std::string>{"File Error: Can't open read file: " + at(name).string()});
        std::vector<BYTE> bytes;
        EXPECT_EQ(ReadRegularFile(at(name), 1024, bytes), WholeFileRead::CannotOpen);
    }
    ::alarm(0);
    put(at("small.bin"), "12345");
    std::vector<BYTE> bytes;
    // The size limit is inclusive: five bytes are too large for 4 and are read with 5.
    EXPECT_EQ(ReadRegularFile(at("small.bin"), 4, bytes), WholeFileRead::TooLarge);
    EXPECT_EQ(ReadRegularFile(at("small.bin"), 5, bytes), WholeFileRead::Read);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "12345");
}

}  // namespace
