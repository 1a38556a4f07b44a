#pragma once
// Records the messages that reach window procedures, so a test can compare what a window or a
// control received (and what its parent was told) with an expected table, step by step.
#include "core/user.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::testing {

struct RecordedMessage {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    MessageDelivery delivery = MessageDelivery::Sent;
    std::string marker;  // non-empty for a marker put between steps
};

enum class Delivery { Sent, Dispatched, Any };

struct ExpectedMessage {
    UINT message;
    Delivery delivery = Delivery::Any;
    std::optional<WPARAM> wParam = std::nullopt;
    std::optional<LPARAM> lParam = std::nullopt;
    bool optional = false;  // may be missing
};

class MessageRecorder {
public:
    // Records messages of these windows only (all windows when none is watched).
    void watch(HWND window) { watched_.insert(static_cast<WORD>(window)); }
    void clear() { messages_.clear(); }
    void mark(std::string marker);
    void record(const MessageEvent& event);

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    // The message numbers one window received, markers left out.
    std::vector<UINT> messagesOf(HWND window) const;
    // "" when the window's messages match the table in order, else both sides, line by line.
    std::string compare(HWND window, const std::vector<ExpectedMessage>& expected) const;

    static std::string messageName(UINT message);

private:
    std::set<WORD> watched_;
    std::vector<RecordedMessage> messages_;
};

}  // namespace platform::testing
