/*
 * Checks that a message box goes to the installed sink and returns its answer, and that handles
 * turn into words or other handle types only when asked.
 */
#include "core/message_box.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MessageBoxSink, RecordsTheBoxAndReturnsTheSinksAnswer)
{
    std::vector<platform::MessageBoxRequest> seen;
    auto previous = platform::setMessageBoxSink([&](const platform::MessageBoxRequest& r) {
        seen.push_back(r);
        return IDNO;
    });
    EXPECT_EQ(MessageBox(HWND(3), "\nExit the RDW program?", "relivo", MB_YESNO | MB_ICONQUESTION), IDNO);
    // The lambda refers to a local vector, so the former sink goes back before that vector can go
    // out of scope.
    platform::setMessageBoxSink(previous);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].owner, HWND(3));
    EXPECT_EQ(seen[0].text, "\nExit the RDW program?");
    EXPECT_EQ(seen[0].caption, "relivo");
    EXPECT_EQ(seen[0].style, MB_YESNO | MB_ICONQUESTION);
}

TEST(Handles, ConvertToWordOnlyExplicitlyAndCompareByValue)
{
    HWND window(7);
    EXPECT_EQ(static_cast<WORD>(window), 7);
    EXPECT_TRUE(static_cast<bool>(window));
    EXPECT_FALSE(HWND{});
    EXPECT_EQ(toGdiObject(HBITMAP(9)), HGDIOBJ(9));
    static_assert(!std::is_convertible_v<HBITMAP, HWND>);
    static_assert(!std::is_convertible_v<WORD, HWND>);
}
