/*
 * Checks how libraries are loaded, started, counted and freed, and how the program's own module is
 * named. The test libraries report their start and end through MessageBox, whose sink the fixture
 * replaces, and a module-free listener writes to the same list, so one vector shows the order of
 * everything that happened. LoadLibrary returns either a handle of at least 32 or an error code
 * below it. Loaded modules outlive a fixture, so each test must free as often as it loads.
 */
#include "core/kernel.h"
#include "core/message_box.h"
#include "core/resources.h"
#include "core/user.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records what the test libraries announce through MessageBox and what the module-free listener
// sees, in one sequence.
class KernelLibraries : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The sink answers at once, so no box waits for a user. It captures this fixture, which is
        // why TearDown has to put the previous sink back.
        previousSink_ = platform::setMessageBoxSink([this](const platform::MessageBoxRequest& request) {
            events_.push_back(request.text);
            return IDOK;
        });
        // The listener is added once per process and stays. Adding it in every SetUp would record
        // each free several times.
        static bool listening = false;
        if (!listening) {
            listening = true;
            platform::addModuleFreeListener([](HINSTANCE instance) {
                // The listener outlives any one fixture, so it goes through the static pointer and
                // ignores modules freed between tests.
                if (current) {
                    current->events_.push_back("freed " + std::to_string(static_cast<WORD>(instance)));
                }
            });
        }
        current = this;
    }
    void TearDown() override
    {
        current = nullptr;
        platform::setMessageBoxSink(previousSink_);
    }

    static std::string moduleFileName(HINSTANCE module)
    {
        char buffer[512] = {};
        const int length = GetModuleFileName(module, buffer, sizeof buffer);
        // A length of 0 gives an empty string, which the tests read as "no such module".
        return std::string(buffer, static_cast<std::size_t>(length));
    }

    static inline KernelLibraries* current = nullptr;
    std::vector<std::string> events_;

  private:
    platform::MessageBoxSink previousSink_;
};

} // namespace

TEST_F(KernelLibraries, LoadFindsTheLibraryBesideTheProgramAndFreeUnloadsIt)
{
    const HINSTANCE library = LoadLibrary("kerneltestlib.dll");
    ASSERT_GE(static_cast<WORD>(library), 32) << "error " << static_cast<WORD>(library);
    const std::string value = std::to_string(static_cast<WORD>(library));
    // The number the library printed equals the returned handle, so it was told its own instance.
    EXPECT_EQ(events_, std::vector<std::string>{"LIBMAIN " + value});
    // The name maps from "kerneltestlib.dll" to "libkerneltestlib.so" in the program's folder.
    EXPECT_EQ(moduleFileName(library), platform::programFolder() + "/libkerneltestlib.so");
    EXPECT_FALSE(platform::findResource(library, platform::ResourceKind::Bitmap, "LibPicture").empty())
        << "the library registers its resources for its own instance";
    EXPECT_TRUE(
        platform::findResource(platform::programInstance(), platform::ResourceKind::Bitmap, "libpicture")
            .empty());

    // Loading again, under any spelling of the name, counts a use and starts nothing.
    EXPECT_EQ(LoadLibrary("KernelTestLib.DLL"), library);
    EXPECT_EQ(events_.size(), 1u);
    FreeLibrary(library);
    EXPECT_EQ(events_.size(), 1u) << "still in use";
    EXPECT_FALSE(platform::findResource(library, platform::ResourceKind::Bitmap, "libpicture").empty());

    // The last use calls WEP, then the listeners, and drops the library's resources.
    FreeLibrary(library);
    EXPECT_EQ(events_, (std::vector<std::string>{"LIBMAIN " + value, "WEP 0", "freed " + value}));
    EXPECT_TRUE(platform::findResource(library, platform::ResourceKind::Bitmap, "libpicture").empty());
    EXPECT_EQ(moduleFileName(library), "");

    // The freed handle is stale now; freeing it again does nothing.
    FreeLibrary(library);
    EXPECT_EQ(events_.size(), 3u);

    // Loading again starts the library afresh under a new handle.
    const HINSTANCE reloaded = LoadLibrary("kerneltestlib.dll");
    // The value is checked before it is used as a handle, since an error code would also differ
    // from the old handle.
    ASSERT_GE(static_cast<WORD>(reloaded), 32);
    EXPECT_NE(reloaded, library);
    EXPECT_EQ(events_.back(), "LIBMAIN " + std::to_string(static_cast<WORD>(reloaded)));
    // Leaves no use behind; otherwise a later load in this process would not run LibMain.
    FreeLibrary(reloaded);
}

TEST_F(KernelLibraries, FailuresGiveAValueBelow32)
{
    struct Case {
        const char* name;
        UINT error;
    };
    const std::vector<Case> cases = {
        {"missing.dll", LOAD_ERR_FILE_NOT_FOUND},
        {"", LOAD_ERR_FILE_NOT_FOUND},
        {nullptr, LOAD_ERR_FILE_NOT_FOUND},
        // Only plain names: nothing is loaded from anywhere but beside the program.
        {"../kerneltestlib.dll", LOAD_ERR_FILE_NOT_FOUND},
        {"/tmp/kerneltestlib.dll", LOAD_ERR_FILE_NOT_FOUND},
        {"libkerneltestlib.so", LOAD_ERR_FILE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        // A null name cannot be streamed as text, so the trace gets a substitute.
        SCOPED_TRACE(c.name ? c.name : "(null)");
        const HINSTANCE result = LoadLibrary(c.name);
        EXPECT_LT(static_cast<WORD>(result), 32);
        EXPECT_EQ(static_cast<WORD>(result), c.error);
    }
    // No start message means that none of these names ran a library's LibMain.
    EXPECT_TRUE(events_.empty());
}

TEST_F(KernelLibraries, ALibraryWhoseLibMainFailsIsUnloadedWithWhatItRegistered)
{
    const HINSTANCE result = LoadLibrary("kernelrefuselib.dll");
    EXPECT_EQ(static_cast<WORD>(result), LOAD_ERR_INIT_FAILED);
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(events_.size(), 2u);
    ASSERT_EQ(events_[0].rfind("LIBMAIN ", 0), 0u);
    // LoadLibrary returned an error code, so the handle the library briefly had is taken from its
    // message: "LIBMAIN " is 8 characters, and what follows is the number.
    const std::string value = events_[0].substr(8);
    EXPECT_EQ(events_[1], "freed " + value) << "no WEP for a library that never started";
    const HINSTANCE refused(static_cast<WORD>(std::stoi(value)));
    EXPECT_TRUE(platform::findResource(refused, platform::ResourceKind::Bitmap, "libpicture").empty());
    EXPECT_EQ(moduleFileName(refused), "");
    WNDCLASS windowClass;
    EXPECT_FALSE(GetClassInfo(HINSTANCE{}, "KernelTestControl", &windowClass)) << "nor its window class";
}

TEST_F(KernelLibraries, TheProgramHasAnInstanceOfItsOwn)
{
    const HINSTANCE program = platform::programInstance();
    EXPECT_GE(static_cast<WORD>(program), 32);
    EXPECT_EQ(platform::programInstance(), program);
    // On Linux this link points to the running executable, which gives an independent source for
    // the expected path.
    EXPECT_EQ(moduleFileName(program), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(std::filesystem::path(moduleFileName(program)).parent_path().string(),
              platform::programFolder());
    FreeLibrary(program);
    EXPECT_EQ(platform::programInstance(), program);
    EXPECT_FALSE(moduleFileName(program).empty()) << "the program cannot be freed";

    // Wrong handles, including the error values, name no module.
    for (HINSTANCE wrong : {HINSTANCE{}, HINSTANCE(2), HINSTANCE(31), HINSTANCE(0xFFFF)}) {
        FreeLibrary(wrong);
        EXPECT_EQ(moduleFileName(wrong), "");
    }
    char tiny[4] = {};
    // The path does not fit in 4 bytes, and the call reports 0 instead of a shortened name.
    EXPECT_EQ(GetModuleFileName(program, tiny, sizeof tiny), 0) << "too small a buffer is not overrun";
    // None of the frees above reached the listener, neither for the program nor for the wrong
    // handles.
    EXPECT_TRUE(events_.empty());
}
