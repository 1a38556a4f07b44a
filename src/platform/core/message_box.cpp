/*
 * Hands each message box to the installed sink, or prints it to stderr and picks the answer itself
 * while the shared sink is empty.
 */
#include "message_box.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageBoxSink& currentSink()
{
    static MessageBoxSink sink;
    return sink;
}

int printToStderr(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    // The low four bits hold the button set. MB_YESNO with MB_ICONQUESTION is 0x24, which masks to
    // 4 and answers IDYES.
    const UINT buttons = request.style & 0x000F;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

}  // namespace

MessageBoxSink setMessageBoxSink(MessageBoxSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace platform

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    platform::MessageBoxRequest request{owner, text ? text : "", caption ? caption : "", style};
    auto& sink = platform::currentSink();
    return sink ? sink(request) : platform::printToStderr(request);
}
