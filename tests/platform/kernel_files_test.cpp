/*
 * Exercises OpenFile and the _l and _h file calls against real files in a temporary folder. The
 * fixture moves the process into a fresh folder, a test makes files there with the calls or with
 * plain streams, and the outcome is checked from the other side. OFSTRUCT carries the resolved
 * path and the error code out of OpenFile, and its path can be fed back in to reopen the file. The
 * current directory belongs to the whole process, so these tests cannot run side by side in
 * threads of one process.
 */
#include "core/kernel.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test works in a fresh directory of its own, which is its current directory.
class KernelFiles : public ::testing::Test {
  protected:
    void SetUp() override
    {
        previousDir_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "relivo_kernel_files_XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, which is why the pattern is a
        // modifiable string and is read again afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Expected paths are compared as text, so the folder is kept in normal form, without
        // doubled slashes or dot parts.
        dir_ = fs::path(pattern).lexically_normal();
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        // Step out of the folder before deleting it, or the process would be left in a directory
        // that no longer exists.
        fs::current_path(previousDir_);
        fs::remove_all(dir_);
    }

    static void writeFile(const fs::path& path, const std::string& content)
    {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the caller opens the file.
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string readFile(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string readAll(HFILE file)
    {
        // One read of at most 64 bytes, enough for the short texts used here; longer content would
        // come back cut.
        std::string content(64, '\0');
        const UINT read = _lread(file, content.data(), static_cast<UINT>(content.size()));
        EXPECT_NE(read, static_cast<UINT>(HFILE_ERROR));
        // EXPECT does not stop the function, and the error value as an unsigned size would be
        // enormous, so a failed read becomes an empty string.
        content.resize(read == static_cast<UINT>(HFILE_ERROR) ? 0 : read);
        return content;
    }

    fs::path dir_;

  private:
    fs::path previousDir_;
};

} // namespace

TEST_F(KernelFiles, PlainNameIsFoundInTheCurrentDirectoryWithItsFullPath)
{
    writeFile("relivo.ini", "objects");
    OFSTRUCT info;
    const HFILE file = OpenFile("relivo.ini", &info, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 0u);
    EXPECT_EQ(std::string(info.szPathName), (dir_ / "relivo.ini").string());
    EXPECT_EQ(readAll(file), "objects");
    EXPECT_EQ(_lclose(file), 0);

    // The same file is reopened by the path the record keeps, wherever we are by then.
    fs::create_directory("elsewhere");
    // The new folder has no relivo.ini of its own, so the reopen has to rely on the full path
    // stored in the record.
    fs::current_path("elsewhere");
    const HFILE again = OpenFile(nullptr, &info, OF_REOPEN | OF_READ);
    ASSERT_NE(again, HFILE_ERROR);
    EXPECT_EQ(readAll(again), "objects");
    EXPECT_EQ(_lclose(again), 0);
}

TEST_F(KernelFiles, PlainNameFallsBackToTheProgramsFolderButTheCurrentDirectoryWins)
{
    // The unique part of the temporary folder's name goes into the file name, so the file beside
    // the program does not clash with another run.
    const std::string name = "relivo_kernel_files_test_" + dir_.filename().string() + ".ini";
    const fs::path besideProgram = fs::path(platform::programFolder()) / name;
    writeFile(besideProgram, "beside");

    OFSTRUCT info;
    HFILE file = OpenFile(name.c_str(), &info, OF_READ);
    // EXPECT rather than ASSERT, so that a failure still reaches the removal at the end.
    EXPECT_NE(file, HFILE_ERROR);
    EXPECT_EQ(std::string(info.szPathName), besideProgram.string());
    EXPECT_EQ(readAll(file), "beside");
    _lclose(file);

    writeFile(name, "current");
    // Both copies exist now, and the content as well as the path shows which one was opened.
    file = OpenFile(name.c_str(), &info, OF_READ);
    EXPECT_NE(file, HFILE_ERROR);
    EXPECT_EQ(std::string(info.szPathName), (dir_ / name).string());
    EXPECT_EQ(readAll(file), "current");
    _lclose(file);

    // A name with a folder is taken as it stands, never searched for.
    fs::create_directory("sub");
    const std::string inSub = "sub/" + name;
    // The same file name exists in both searched places, yet the empty folder "sub" is the one
    // place looked at. The folder itself exists, hence file not found and not path not found.
    EXPECT_EQ(OpenFile(inSub.c_str(), &info, OF_READ), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, OF_ERR_FILE_NOT_FOUND);
    // This copy lies outside the temporary folder, so TearDown would not remove it.
    fs::remove(besideProgram);
}

TEST_F(KernelFiles, CreateExistAndDelete)
{
    OFSTRUCT info;
    // Creating makes the file in the current directory, never beside the program.
    HFILE file = OpenFile("design.rdd", &info, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(std::string(info.szPathName), (dir_ / "design.rdd").string());
    EXPECT_EQ(_lwrite(file, "abcdef", 6), 6u);
    _lclose(file);
    EXPECT_EQ(readFile("design.rdd"), "abcdef");

    // Creating again truncates.
    file = OpenFile("design.rdd", &info, OF_CREATE | OF_READWRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "xy", 2), 2u);
    _lclose(file);
    // Without truncation the file would read "xycdef".
    EXPECT_EQ(readFile("design.rdd"), "xy");

    // OF_EXIST opens and closes again: the result is no handle to close.
    EXPECT_EQ(OpenFile("design.rdd", &info, OF_EXIST), 0);
    EXPECT_EQ(std::string(info.szPathName), (dir_ / "design.rdd").string());

    EXPECT_EQ(OpenFile("design.rdd", &info, OF_DELETE), 0);
    EXPECT_FALSE(fs::exists("design.rdd"));
    EXPECT_EQ(OpenFile("design.rdd", &info, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, OF_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(OpenFile("design.rdd", &info, OF_DELETE), HFILE_ERROR);

    // OF_PARSE only fills in the full path.
    EXPECT_EQ(OpenFile("./sub/../new.rdo", &info, OF_PARSE), 0);
    EXPECT_EQ(std::string(info.szPathName), (dir_ / "new.rdo").string());
    EXPECT_FALSE(fs::exists("new.rdo"));
}

TEST_F(KernelFiles, OnlyRegularFilesOpenAndNothingBlocks)
{
    fs::create_directory("folder");
    // A plain open of a FIFO waits for the other end, so a wrong implementation would hang here
    // instead of failing.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    writeFile("locked", "x");
    // Deleting a file depends on the rights of its folder, so TearDown can still remove this one.
    fs::permissions("locked", fs::perms::none);
    // Root may read the file whatever its permissions say, so the access check is skipped for it.
    const bool root = ::geteuid() == 0;

    struct Case {
        const char* name;
        UINT style;
        UINT errorCode;
    };
    const std::vector<Case> cases = {
        {"folder", OF_READ, OF_ERR_ACCESS_DENIED},
        {"folder/", OF_READ, OF_ERR_ACCESS_DENIED}, // the file dialog's empty name: a folder
        {"folder", OF_CREATE | OF_WRITE, OF_ERR_ACCESS_DENIED},
        {"pipe", OF_READ, OF_ERR_ACCESS_DENIED},
        {"pipe", OF_WRITE, OF_ERR_ACCESS_DENIED},
        {"missing/name.rdd", OF_CREATE, OF_ERR_PATH_NOT_FOUND},
        {"", OF_READ, OF_ERR_FILE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OFSTRUCT info;
        EXPECT_EQ(OpenFile(c.name, &info, c.style), HFILE_ERROR);
        EXPECT_EQ(info.nErrCode, c.errorCode);
    }
    // These calls have no record to put an error code in, so the returned handle is all there is
    // to check.
    EXPECT_EQ(_lopen("folder", READ), HFILE_ERROR);
    EXPECT_EQ(_lopen("pipe", READ), HFILE_ERROR);
    EXPECT_EQ(_lcreat("folder", 0), HFILE_ERROR);
    if (!root) {
        OFSTRUCT info;
        EXPECT_EQ(OpenFile("locked", &info, OF_READ), HFILE_ERROR);
        EXPECT_EQ(info.nErrCode, OF_ERR_ACCESS_DENIED);
    }
    // The attempts to create a file under the folder's name must have left it a folder.
    EXPECT_TRUE(fs::is_directory("folder"));
}

TEST_F(KernelFiles, OverlongNamesAndPathsAreRefusedNotCut)
{
    OFSTRUCT info;
    // A marker that shows whether a refused call wrote to the path field.
    std::strcpy(info.szPathName, "untouched");
    // As many characters as the field has bytes, so the closing zero would not fit.
    const std::string tooLong(OFS_MAXPATHNAME, 'n');
    EXPECT_EQ(OpenFile(tooLong.c_str(), &info, OF_CREATE | OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, OF_ERR_PATH_NOT_FOUND);
    EXPECT_STREQ(info.szPathName, "untouched");

    // A short name whose full path would not fit the record: refused, and nothing created.
    fs::path deep = dir_;
    // Each round adds a slash and 40 characters, until the folder's path alone is too long for the
    // record. Short parts keep every single name within the file system's own limit.
    while (deep.string().size() < static_cast<std::size_t>(OFS_MAXPATHNAME)) {
        deep /= std::string(40, 'd');
    }
    fs::create_directories(deep);
    fs::current_path(deep);
    EXPECT_EQ(OpenFile("relivo.ini", &info, OF_CREATE | OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, OF_ERR_PATH_NOT_FOUND);
    EXPECT_FALSE(fs::exists(deep / "relivo.ini"));
    EXPECT_STREQ(info.szPathName, "untouched");

    // The longest path that fits works.
    fs::current_path(dir_);
    // One byte is for the closing zero and one for the slash. With a field of 128 bytes and a
    // folder path of 40, this leaves 128 - 1 - 40 - 1 = 86 characters.
    const std::size_t room = OFS_MAXPATHNAME - 1 - dir_.string().size() - 1;
    // A single file name is commonly limited to 255 bytes, whatever room the record has.
    const std::string longest(std::min<std::size_t>(room, 255), 'f');
    const HFILE file = OpenFile(longest.c_str(), &info, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(std::string(info.szPathName), (dir_ / longest).string());
    _lclose(file);
}

TEST_F(KernelFiles, ReadWriteSeekAndCut)
{
    const HFILE file = _lcreat("data.bin", 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "0123456789", 10), 10u);

    EXPECT_EQ(_llseek(file, 4, FILE_BEGIN), 4);
    char three[3] = {};
    EXPECT_EQ(_lread(file, three, 3), 3u);
    EXPECT_EQ(std::string(three, 3), "456");
    // Moving by zero from the current position is how the position is asked for: 4 plus the 3
    // bytes read.
    EXPECT_EQ(_llseek(file, 0, FILE_CURRENT), 7);
    EXPECT_EQ(_llseek(file, -2, FILE_END), 8);

    // Reading past the end gives what there is.
    char rest[10] = {};
    // From position 8 of 10, two bytes are left; the next read returns 0, which means end of file
    // and not an error.
    EXPECT_EQ(_lread(file, rest, 10), 2u);
    EXPECT_EQ(_lread(file, rest, 10), 0u);

    // Seeking before the start or from an unknown origin fails and leaves the position alone.
    EXPECT_EQ(_llseek(file, -1, FILE_BEGIN), HFILE_ERROR);
    EXPECT_EQ(_llseek(file, 0, 3), HFILE_ERROR);
    // Still 10, where the reads ended, so neither failed seek moved it.
    EXPECT_EQ(_llseek(file, 0, FILE_CURRENT), 10);

    // A zero-length write cuts the file at the current position.
    EXPECT_EQ(_llseek(file, 5, FILE_BEGIN), 5);
    // No bytes are taken from the buffer, so it may be null. The end moves from 10 to 5.
    EXPECT_EQ(_lwrite(file, nullptr, 0), 0u);
    EXPECT_EQ(_llseek(file, 0, FILE_END), 5);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(readFile("data.bin"), "01234");

    // Reading and writing modes are kept apart.
    const HFILE reading = _lopen("data.bin", READ);
    ASSERT_NE(reading, HFILE_ERROR);
    EXPECT_EQ(_lwrite(reading, "z", 1), static_cast<UINT>(HFILE_ERROR));
    _lclose(reading);
    const HFILE writing = _lopen("data.bin", WRITE);
    ASSERT_NE(writing, HFILE_ERROR);
    EXPECT_EQ(_lread(writing, rest, 1), static_cast<UINT>(HFILE_ERROR));
    _lclose(writing);
}

TEST_F(KernelFiles, LargeTransfersGoThroughTheLongForms)
{
    // More than 65535 bytes, the most a 16-bit count can express.
    std::vector<char> big(100000);
    for (std::size_t i = 0; i < big.size(); ++i) {
        // The factor 7 is odd, so the pattern runs through all 256 byte values, including zero and
        // line ends, and a text conversion would show up.
        big[i] = static_cast<char>(i * 7);
    }
    HFILE file = _lcreat("big.bmp", 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_hwrite(file, big.data(), static_cast<LONG>(big.size())), 100000);
    _lclose(file);

    file = _lopen("big.bmp", READ);
    ASSERT_NE(file, HFILE_ERROR);
    // Ten bytes more than the file has, so the result must be the amount read and not the amount
    // asked for.
    std::vector<char> back(big.size() + 10);
    EXPECT_EQ(_hread(file, back.data(), static_cast<LONG>(back.size())), 100000);
    back.resize(big.size());
    EXPECT_EQ(back, big);
    _lclose(file);
}

TEST_F(KernelFiles, WrongAndClosedHandlesFailCleanly)
{
    writeFile("a.txt", "a");
    const HFILE file = _lopen("a.txt", READ);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lclose(file), 0);

    char byte = 0;
    // A closed handle, zero, the error value, and values never handed out here. 1 and 2 would be
    // standard output and standard error if handles were passed on as raw descriptors, so closing
    // them has to fail.
    for (HFILE wrong : {file, 0, -1, 1, 2, 0xFFFF, 0x10000}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(_lread(wrong, &byte, 1), static_cast<UINT>(HFILE_ERROR));
        EXPECT_EQ(_lwrite(wrong, &byte, 1), static_cast<UINT>(HFILE_ERROR));
        EXPECT_EQ(_llseek(wrong, 0, FILE_BEGIN), HFILE_ERROR);
        EXPECT_EQ(_lclose(wrong), HFILE_ERROR);
    }
    EXPECT_EQ(_lopen("missing.txt", READ), HFILE_ERROR);
    EXPECT_EQ(_lopen(nullptr, READ), HFILE_ERROR);
    EXPECT_EQ(OpenFile("a.txt", nullptr, OF_READ), HFILE_ERROR);
}
