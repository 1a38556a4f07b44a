#pragma once
// Records the messages that reach window procedures, so a test can compare what a window or a
// control received (and what its parent was told) with an expected table, step by step.
#include "core/user.h"

#include <functional>
#include <map>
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
    // Records messages of the watched windows only (all windows when none is watched), and of a
    // window watched with a list of messages only those. Watching a window again adds to its list;
    // an empty list stands for every message.
    void watch(HWND window, std::set<UINT> messages = {});
    void clear() { messages_.clear(); }
    void mark(std::string marker);
    void record(const MessageEvent& event);
    // Called with each message as it is recorded, before its window procedure runs, so a test can
    // look at the state the receiver finds (nullptr removes it).
    void onRecord(std::function<void(const RecordedMessage&)> callback) { onRecord_ = std::move(callback); }

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    // The message numbers one window received, markers left out.
    std::vector<UINT> messagesOf(HWND window) const;
    // The messages one window received, in full, markers left out.
    std::vector<RecordedMessage> recordsOf(HWND window) const;
    // "" when the window's messages match the table in order, else both sides, line by line.
    std::string compare(HWND window, const std::vector<ExpectedMessage>& expected) const;

    static std::string messageName(UINT message);

private:
    std::map<WORD, std::set<UINT>> watched_;  // an empty set: every message
    std::vector<RecordedMessage> messages_;
    std::function<void(const RecordedMessage&)> onRecord_;
};

}  // namespace platform::testing
