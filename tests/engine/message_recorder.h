#pragma once
// Records every message box shown while it lives, and answers each with OK.
#include "core/message_box.h"

#include <string>
#include <vector>

class MessageRecorder {
public:
    MessageRecorder()
    {
        previous_ = platform::setMessageBoxSink([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request);
            return IDOK;
        });
    }
    ~MessageRecorder() { platform::setMessageBoxSink(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // "caption: text" of each box, in order.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        for (const auto& box : boxes) {
            result.push_back(box.caption + ": " + box.text);
        }
        return result;
    }

    std::vector<platform::MessageBoxRequest> boxes;

private:
    platform::MessageBoxSink previous_;
};
