#pragma once
// MessageBox reaches whoever shows messages in this process: the Qt backend shows a real box,
// relivo-cli prints to stderr, the headless test driver records the box and answers it.
#include "handles.h"

#include <functional>
#include <string>

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

namespace platform {

struct MessageBoxRequest {
    HWND owner;
    std::string text;
    std::string caption;
    UINT style = MB_OK;
};

// The sink answers with one of the ID* results. Without a sink the box is written to stderr and
// answered with the first button (IDOK or IDYES).
using MessageBoxSink = std::function<int(const MessageBoxRequest&)>;

// Installs a sink and returns the previous one, so a test can restore it.
MessageBoxSink setMessageBoxSink(MessageBoxSink sink);

}  // namespace platform

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
