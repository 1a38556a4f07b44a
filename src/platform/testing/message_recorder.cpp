/*
 * Keeps a log of window messages and checks one window's part of it against an expected sequence.
 * Incoming events pass the watch filter, are appended to the log and are then handed to the
 * callback. Markers go into the same log but are left out when a window's messages are extracted,
 * so they never disturb a comparison. The comparison walks both sequences in order and yields an
 * empty string on success or a side-by-side dump on failure.
 */
#include "message_recorder.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace platform::testing {

// Bypasses both the watch filter and the callback. The non-empty marker text is what distinguishes
// this entry from a message.
void MessageRecorder::mark(std::string marker)
{
    RecordedMessage entry;
    entry.marker = std::move(marker);
    messages_.push_back(std::move(entry));
}

// An empty set stands for every message, and repeated calls only widen the filter: WM_PAINT, then
// WM_SIZE, watches both; an empty set after that watches everything, and later sets change
// nothing.
void MessageRecorder::watch(HWND window, std::set<UINT> messages)
{
    // The set is passed as an lvalue, so it is copied on insertion and still intact for the merge
    // below.
    const auto [entry, added] = watched_.try_emplace(static_cast<WORD>(window), messages);
    if (added || entry->second.empty()) {
        return;
    }
    if (messages.empty()) {
        entry->second.clear();
    } else {
        entry->second.merge(messages);
    }
}

void MessageRecorder::record(const MessageEvent& event)
{
    // With nothing watched, everything is recorded; the first watch call shuts out all other
    // windows.
    if (!watched_.empty()) {
        const auto found = watched_.find(static_cast<WORD>(event.hwnd));
        if (found == watched_.end() || (!found->second.empty() && !found->second.contains(event.message))) {
            return;
        }
    }
    // Appended before the callback runs, so messages the callback causes come after the one that
    // triggered it.
    messages_.push_back(RecordedMessage{event.hwnd, event.message, event.wParam, event.lParam, event.delivery, {}});
    if (onRecord_) {
        // A copy: the callback may send messages, which are recorded and may move the vector.
        const RecordedMessage recorded = messages_.back();
        onRecord_(recorded);
    }
}

std::vector<RecordedMessage> MessageRecorder::recordsOf(HWND window) const
{
    std::vector<RecordedMessage> result;
    for (const RecordedMessage& entry : messages_) {
        if (entry.marker.empty() && entry.hwnd == window) {
            result.push_back(entry);
        }
    }
    return result;
}

std::vector<UINT> MessageRecorder::messagesOf(HWND window) const
{
    std::vector<UINT> result;
    for (const RecordedMessage& entry : recordsOf(window)) {
        result.push_back(entry.message);
    }
    return result;
}

// Unlisted messages still get a readable name: WM_USER + 5 gives "WM_USER+5", and an unlisted
// value below WM_USER gives four hex digits, such as "0x0113".
std::string MessageRecorder::messageName(UINT message)
{
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"}, {WM_SETTEXT, "WM_SETTEXT"}, {WM_GETTEXT, "WM_GETTEXT"}, {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"}, {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_SETCURSOR, "WM_SETCURSOR"}, {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_GETDLGCODE, "WM_GETDLGCODE"}, {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"}, {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"}, {WM_CHAR, "WM_CHAR"}, {WM_INITDIALOG, "WM_INITDIALOG"}, {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_HSCROLL, "WM_HSCROLL"}, {WM_VSCROLL, "WM_VSCROLL"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"}, {WM_MBUTTONUP, "WM_MBUTTONUP"},
    };
    if (auto found = names.find(message); found != names.end()) {
        return found->second;
    }
    char buffer[32];
    if (message >= WM_USER) {
        std::snprintf(buffer, sizeof buffer, "WM_USER+%u", static_cast<unsigned>(message - WM_USER));
    } else {
        std::snprintf(buffer, sizeof buffer, "0x%04X", static_cast<unsigned>(message));
    }
    return buffer;
}

namespace {

// The name is padded to 16 columns so that the dump lines up; the parameters are cut to 32 bits
// for display, while matching uses their full values.
std::string describe(const RecordedMessage& entry)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%-16s %s w=0x%04X l=0x%08X", MessageRecorder::messageName(entry.message).c_str(),
                  entry.delivery == MessageDelivery::Sent ? "sent" : "posted", static_cast<unsigned>(entry.wParam),
                  static_cast<unsigned>(entry.lParam));
    return buffer;
}

// Prints just the parameters the expectation fixes. Dispatched is spelled "posted" to agree with
// the wording on the received side.
std::string describe(const ExpectedMessage& entry)
{
    std::string text = MessageRecorder::messageName(entry.message);
    text.resize(std::max<std::size_t>(text.size(), 16), ' ');
    text += entry.delivery == Delivery::Sent ? " sent" : entry.delivery == Delivery::Dispatched ? " posted" : " any";
    char buffer[64];
    if (entry.wParam) {
        std::snprintf(buffer, sizeof buffer, " w=0x%04X", static_cast<unsigned>(*entry.wParam));
        text += buffer;
    }
    if (entry.lParam) {
        std::snprintf(buffer, sizeof buffer, " l=0x%08X", static_cast<unsigned>(*entry.lParam));
        text += buffer;
    }
    return text + (entry.optional ? " (optional)" : "");
}

// An unset parameter matches any value. Dispatched accepts whatever was not sent: against a sent
// message the test is false == true, so it fails.
bool matches(const RecordedMessage& actual, const ExpectedMessage& expected)
{
    const bool deliveryMatches = expected.delivery == Delivery::Any ||
                                 (expected.delivery == Delivery::Sent) == (actual.delivery == MessageDelivery::Sent);
    return actual.message == expected.message && deliveryMatches &&
           (!expected.wParam || *expected.wParam == actual.wParam) &&
           (!expected.lParam || *expected.lParam == actual.lParam);
}

}  // namespace

// Matches greedily, without going back. An expected entry that does not match leaves the received
// position alone, so expecting A, B and receiving B reports A missing and still pairs B. An
// optional entry takes a match when it can: optional A followed by required A needs two As.
std::string MessageRecorder::compare(HWND window, const std::vector<ExpectedMessage>& expected) const
{
    const std::vector<RecordedMessage> actual = recordsOf(window);
    std::size_t a = 0;
    bool ok = true;
    std::string dump = "expected                                      | received\n";
    for (const ExpectedMessage& entry : expected) {
        if (a < actual.size() && matches(actual[a], entry)) {
            // The inner min keeps the unsigned subtraction from wrapping and the outer max keeps
            // one space: 40 characters get 6 spaces, 50 get 1.
            dump += describe(entry) + std::string(std::max<std::size_t>(46 - std::min<std::size_t>(46, describe(entry).size()), 1), ' ') + "| " + describe(actual[a]) + "\n";
            ++a;
        } else if (entry.optional) {
            dump += describe(entry) + "\n";
        } else {
            ok = false;
            dump += describe(entry) + "   <-- missing; next received: " +
                    (a < actual.size() ? describe(actual[a]) : std::string("nothing")) + "\n";
        }
    }
    // Messages left over after the last expectation fail the comparison too, so an empty expected
    // list demands that the window received nothing.
    for (; a < actual.size(); ++a) {
        ok = false;
        dump += std::string(46, ' ') + "| " + describe(actual[a]) + "   <-- unexpected\n";
    }
    return ok ? std::string() : dump;
}

}  // namespace platform::testing
