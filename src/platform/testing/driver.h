#pragma once
// The deterministic headless driver: a virtual clock, a fixed virtual screen, timed scripted input,
// recorded and answered message boxes, dialog hooks, snapshots and a message recorder, over the Qt
// backend on Qt's offscreen platform. See README.md in this folder.
#include "message_recorder.h"
#include "recording_printer.h"

#include "core/help.h"
#include "core/message_box.h"
#include "core/resources.h"
#include "core/surface.h"
#include "core/user.h"
#include "core/user/window_backend.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::testing {

// Thrown when the program waits for something the test never provides (input after the script
// ended, an unanswered message box, a grey menu item); the message says what it was waiting for.
class DriverFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    int screenWidth = 1024;
    int screenHeight = 768;
    DWORD startTime = 1000;     // the tick count when the driver starts
    DWORD pollCostMs = 1;       // virtual time every poll (GetAsyncKeyState, GetCursorPos, PeekMessage) costs
    DWORD idleLimitMs = 60000;  // polling this long after the last scripted input fails the test
    DWORD keyGapMs = 10;        // time between the keys of type()
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // ---- Virtual clock ----
    DWORD now() const;
    void advance(DWORD milliseconds);

    // ---- Scripted input: events at virtual times, delivered when polling or GetMessage reaches them ----
    Driver& at(DWORD time);        // the time of the following events (not before the previous ones)
    Driver& after(DWORD delay);    // delay after the previous scripted event (or after now)
    Driver& mouseMove(POINT screen);
    Driver& mouseDown(int button = VK_LBUTTON);  // at the last scripted position
    Driver& mouseUp(int button = VK_LBUTTON);
    Driver& click(POINT screen, int button = VK_LBUTTON);
    // Turns the mouse wheel at the last scripted position: 120 a notch, positive away from the user
    // (or, sideways, to the right).
    Driver& wheel(int delta, bool horizontal = false);
    Driver& keyDown(int virtualKey);
    Driver& keyUp(int virtualKey);
    Driver& key(int virtualKey);   // down and up
    Driver& type(std::string_view text);
    // Runs `run` at its point of the script, like an input event: from a poll of a modal loop or
    // when GetMessage reaches its time (e.g. to look at the pixels while a button is held).
    Driver& action(std::function<void()> run);
    std::size_t pendingInput() const { return script_.size(); }  // input events and actions
    static POINT screenPoint(HWND window, int clientX, int clientY);

    // ---- Message boxes ----
    void answerMessageBox(int answer);                   // the next unanswered box gets this answer
    void setDefaultMessageBoxAnswer(std::optional<int> answer);  // for boxes without a scripted answer
    const std::vector<MessageBoxRequest>& messageBoxes() const { return boxes_; }

    // ---- Help ----
    // Every WinHelp request, in order; each is answered TRUE (the page was found by WinHelp).
    const std::vector<HelpRequest>& helpRequests() const { return helpRequests_; }

    // ---- Dialogs ----
    // Called after WM_INITDIALOG of every dialog made from the named template (case-insensitive).
    void onDialog(std::string templateName, std::function<void(HWND dialog)> hook);
    const std::vector<std::string>& dialogsShown() const { return dialogsShown_; }
    // What a user does to a dialog's controls; each is queued as the real widget would report it.
    void clickButton(HWND dialog, int id);
    void selectListItem(HWND dialog, int id, int index);
    void doubleClickListItem(HWND dialog, int id, int index);
    void setEditText(HWND dialog, int id, std::string_view text);
    // Chooses a menu item of a window as the user would; a grey or missing item fails.
    void chooseMenu(HWND window, WORD id);

    // ---- Printing ----
    // The system's only printer, and its default, while the driver runs (the built-in PDF
    // printer is listed after it).
    RecordingPrinter& printer() { return *printer_; }
    // The PDF printer's file question: the next one gets this answer (nullopt: cancelled);
    // questions without a scripted answer take the suggested name.
    void answerPrintFile(std::optional<std::string> path) { printFileAnswers_.push_back(std::move(path)); }
    const std::vector<std::string>& printFileQuestions() const { return printFileQuestions_; }

    // ---- Snapshots ----
    Surface snapshot(HWND window) const;    // the backing surface of the client area
    Surface screenshot(HWND window) const;  // the client area as Qt shows it, native controls included

    // ---- Running the program's message loop ----
    // Names what the program waits for, for the failure message.
    void expect(std::string what) { expectation_ = std::move(what); }
    // Gets and dispatches messages (dialog keys included) until done() holds; fails at once when
    // the program would wait for input that the script does not hold.
    void runUntil(const std::function<bool()>& done, std::string what);
    // Dispatches what is queued (and pending paints) without waiting for input.
    void runUntilIdle();

    MessageRecorder& recorder() { return recorder_; }
    const MessageRecorder& recorder() const { return recorder_; }

private:
    struct ScriptEvent {
        enum class Kind { Move, Button, Key, Wheel, Action } kind;
        DWORD time;
        int key;
        bool down;
        POINT point;
        std::function<void()> action = {};  // Kind::Action only
    };
    class Hooks;
    void schedule(ScriptEvent event);
    void deliverDue();
    static void dispatch(MSG& message);
    void onPoll();
    void onIdleUntil(DWORD deadline);
    void onWaitForInput(std::optional<DWORD> wakeAt);
    int onMessageBox(const MessageBoxRequest& request);
    void onDialogInit(HWND dialog, std::string_view name);
    [[noreturn]] void fail(const std::string& what) const;

    DriverOptions options_;
    std::unique_ptr<Hooks> hooks_;
    std::deque<ScriptEvent> script_;
    DWORD scriptTime_ = 0;
    POINT scriptCursor_;
    DWORD lastInputTime_ = 0;
    std::deque<int> answers_;
    std::optional<int> defaultAnswer_;
    std::vector<MessageBoxRequest> boxes_;
    std::vector<HelpRequest> helpRequests_;
    std::map<std::string, std::function<void(HWND)>> dialogHooks_;
    std::vector<std::string> dialogsShown_;
    std::string expectation_;
    MessageRecorder recorder_;
    std::shared_ptr<RecordingPrinter> printer_ = std::make_shared<RecordingPrinter>();
    std::deque<std::optional<std::string>> printFileAnswers_;
    std::vector<std::string> printFileQuestions_;
    bool shuttingDown_ = false;
    bool delivering_ = false;  // deliverDue is running (an action may poll)
};

}  // namespace platform::testing
