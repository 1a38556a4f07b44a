/*
 * Registers resources under the program's own instance handle, then checks that a lookup by
 * module, kind and name, in either letter case, gives back the same bytes as the files in the test
 * data folder.
 */
#include "core/kernel.h"
#include "core/resources.h"
#include "registerKernelTestResources.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> fixture(const std::string& name)
{
    std::ifstream in(std::string(RELIVO_TEST_DATA) + "/kernel/" + name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> bytesOf(std::span<const std::uint8_t> span)
{
    return {span.begin(), span.end()};
}

} // namespace

TEST(KernelResources, EmbeddedFilesAreRegisteredForTheModuleByKindAndName)
{
    using platform::ResourceKind;
    const HINSTANCE program = platform::programInstance();
    registerKernelTestResources(program);

    const std::vector<std::uint8_t> bitmap = fixture("tiny.bmp");
    const std::vector<std::uint8_t> help = fixture("help.html");
    // A fixture that cannot be opened reads as an empty vector, which would equal the empty result
    // of a failed lookup, so the size is pinned before the comparisons below.
    ASSERT_EQ(bitmap.size(), 70u);
    EXPECT_EQ(bytesOf(platform::findResource(program, ResourceKind::Bitmap, "tiny")), bitmap);
    EXPECT_EQ(bytesOf(platform::findResource(program, ResourceKind::Bitmap, "TINY")), bitmap);
    EXPECT_EQ(bytesOf(platform::findResource(program, ResourceKind::Help, "help.html")), help);

    // Another kind or another module has nothing under that name.
    EXPECT_TRUE(platform::findResource(program, ResourceKind::Cursor, "tiny").empty());
    EXPECT_TRUE(platform::findResource(HINSTANCE(0x1234), ResourceKind::Bitmap, "tiny").empty());
}
