#include "driver.h"

#include "qt/qt_platform.h"

#include "core/idle.h"
#include "core/kernel.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Fontconfig, under Qt's fonts, keeps its caches until the process ends; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace platform::testing {

// Everything the driver installs, and what was there before, so the destructor can put it back.
class Driver::Hooks final : public Clock, public WindowBackend {
public:
    explicit Hooks(Driver& driver) : driver_(driver) {}
    DWORD milliseconds() override { return now; }

    void windowCreated(HWND window) override { qt()->windowCreated(window); }
    void windowDestroyed(HWND window) override { qt()->windowDestroyed(window); }
    void windowChanged(HWND window) override { qt()->windowChanged(window); }
    void surfaceChanged(HWND window, const RECT& client) override { qt()->surfaceChanged(window, client); }
    void controlChanged(HWND window) override { qt()->controlChanged(window); }
    void menuChanged(HMENU menu) override { qt()->menuChanged(menu); }
    void cursorChanged(HCURSOR cursor) override { qt()->cursorChanged(cursor); }
    void focusChanged(HWND window) override { qt()->focusChanged(window); }
    void waitForInput(std::optional<DWORD> wakeAt) override { driver_.onWaitForInput(wakeAt); }

    DWORD now = 0;
    Clock* previousClock = nullptr;
    WindowBackend* previousBackend = nullptr;
    PollHook previousPoll;
    IdleHook previousIdle;
    MessageBoxSink previousSink;
    HelpViewer previousHelpViewer;
    DialogInitHook previousDialogHook;
    MessageObserver previousObserver;
    PrintFileChooser previousPrintFileChooser;

private:
    static WindowBackend* qt() { return platform::qt::backend(); }
    Driver& driver_;
};

namespace {

// The PC keyboard's scan codes of the keys tests type.
int scanCodeOf(int key)
{
    static const char* const rows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const int rowStarts[] = {0x02, 0x10, 0x1E, 0x2C};
    for (int row = 0; row < 4; ++row) {
        for (const char* c = rows[row]; *c; ++c) {
            if (*c == key) {
                return rowStarts[row] + static_cast<int>(c - rows[row]);
            }
        }
    }
    switch (key) {
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_CONTROL: return 0x1D;
    case VK_SHIFT: return 0x2A;
    case VK_SPACE: return 0x39;
    case VK_UP: return 0x48;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_DOWN: return 0x50;
    case VK_DELETE: return 0x53;
    default: return 0;
    }
}

bool isDialogClass(HWND window)
{
    char name[16];
    return GetClassName(window, name, sizeof name) > 0 && std::string(name) == "#32770";
}

std::string folded(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Fontconfig loses two small blocks while it reads its configuration, once a process. Reading it
// here, with leak detection paused, keeps them out of the leak check at the end of every test: a
// leak that has to be matched against the suppression above makes the sanitizer symbolize, which
// costs each test process about a third of a second.
void loadFontsUnreported()
{
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler unreported;
#endif
    platform::qt::loadFonts();
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(options), hooks_(std::make_unique<Hooks>(*this))
{
    // Tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::qt::start();
    loadFontsUnreported();
    hooks_->now = options_.startTime;
    scriptTime_ = lastInputTime_ = options_.startTime;
    hooks_->previousClock = setClock(hooks_.get());
    hooks_->previousBackend = setWindowBackend(hooks_.get());
    hooks_->previousPoll = setPollHook([this] { onPoll(); });
    hooks_->previousIdle = setIdleHook([this](DWORD deadline) { onIdleUntil(deadline); });
    hooks_->previousSink = setMessageBoxSink([this](const MessageBoxRequest& request) { return onMessageBox(request); });
    hooks_->previousHelpViewer = setHelpViewer([this](const HelpRequest& request) {
        helpRequests_.push_back(request);
        return BOOL{TRUE};
    });
    hooks_->previousDialogHook = setDialogInitHook([this](HWND dialog, std::string_view name) { onDialogInit(dialog, name); });
    hooks_->previousObserver = setMessageObserver([this](const MessageEvent& event) { recorder_.record(event); });
    setSystemPrinters({printer_}, printer_->name());
    hooks_->previousPrintFileChooser = setPrintFileChooser([this](HWND, const std::string& suggested) {
        printFileQuestions_.push_back(suggested);
        if (printFileAnswers_.empty()) {
            return std::optional<std::string>(suggested);
        }
        std::optional<std::string> answer = std::move(printFileAnswers_.front());
        printFileAnswers_.pop_front();
        return answer;
    });
    setScreenSize(options_.screenWidth, options_.screenHeight);
    resetInputState();
}

Driver::~Driver()
{
    shuttingDown_ = true;
    script_.clear();
    // The callback may hold references into a test that is ending; closing windows must not reach it.
    recorder_.onRecord(nullptr);
    // Windows a test left open are destroyed, and the queue emptied, so the next test starts clean.
    for (HWND window : topLevelWindows()) {
        DestroyWindow(window);
    }
    MSG message;
    while (PeekMessage(&message, HWND{}, 0, 0, PM_REMOVE)) {
    }
    resetInputState();
    setPrintFileChooser(std::move(hooks_->previousPrintFileChooser));
    setSystemPrinters({}, "");
    setMessageObserver(std::move(hooks_->previousObserver));
    setDialogInitHook(std::move(hooks_->previousDialogHook));
    setHelpViewer(std::move(hooks_->previousHelpViewer));
    setMessageBoxSink(std::move(hooks_->previousSink));
    setIdleHook(std::move(hooks_->previousIdle));
    setPollHook(std::move(hooks_->previousPoll));
    setWindowBackend(hooks_->previousBackend);
    setClock(hooks_->previousClock);
}

DWORD Driver::now() const { return hooks_->now; }

void Driver::advance(DWORD milliseconds)
{
    hooks_->now += milliseconds;
    deliverDue();
}

void Driver::fail(const std::string& what) const
{
    std::string message = what;
    if (!expectation_.empty()) {
        message += "; the test was waiting for " + expectation_;
    }
    throw DriverFailure(message);
}

// ---- Script ------------------------------------------------------------------------------------

Driver& Driver::at(DWORD time)
{
    if (time < scriptTime_) {
        fail("the script goes back in time: " + std::to_string(time) + " after " + std::to_string(scriptTime_));
    }
    scriptTime_ = time;
    return *this;
}

Driver& Driver::after(DWORD delay) { return at(std::max(scriptTime_, now()) + delay); }

void Driver::schedule(ScriptEvent event)
{
    event.time = std::max(scriptTime_, now());
    scriptTime_ = event.time;
    script_.push_back(std::move(event));
}

Driver& Driver::mouseMove(POINT screen)
{
    scriptCursor_ = screen;
    schedule(ScriptEvent{ScriptEvent::Kind::Move, 0, 0, false, screen});
    return *this;
}

Driver& Driver::mouseDown(int button)
{
    schedule(ScriptEvent{ScriptEvent::Kind::Button, 0, button, true, scriptCursor_});
    return *this;
}

Driver& Driver::mouseUp(int button)
{
    schedule(ScriptEvent{ScriptEvent::Kind::Button, 0, button, false, scriptCursor_});
    return *this;
}

Driver& Driver::wheel(int delta, bool horizontal)
{
    // The key field carries the turn, the down flag the direction of the wheel.
    schedule(ScriptEvent{ScriptEvent::Kind::Wheel, 0, delta, horizontal, scriptCursor_});
    return *this;
}

Driver& Driver::click(POINT screen, int button) { return mouseMove(screen).mouseDown(button).mouseUp(button); }

Driver& Driver::keyDown(int virtualKey)
{
    schedule(ScriptEvent{ScriptEvent::Kind::Key, 0, virtualKey, true, {}});
    return *this;
}

Driver& Driver::keyUp(int virtualKey)
{
    schedule(ScriptEvent{ScriptEvent::Kind::Key, 0, virtualKey, false, {}});
    return *this;
}

Driver& Driver::key(int virtualKey) { return keyDown(virtualKey).keyUp(virtualKey); }

Driver& Driver::action(std::function<void()> run)
{
    schedule(ScriptEvent{ScriptEvent::Kind::Action, 0, 0, false, {}, std::move(run)});
    return *this;
}

Driver& Driver::type(std::string_view text)
{
    static const std::string shiftedDigits = ")!@#$%^&*(";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        int virtualKey = std::toupper(u);
        bool shift = std::isupper(u) != 0;
        if (const auto digit = shiftedDigits.find(c); digit != std::string::npos) {
            virtualKey = '0' + static_cast<int>(digit);
            shift = true;
        } else if (c == ' ') {
            virtualKey = VK_SPACE;
        } else if (c == '.') {
            virtualKey = 0xBE;
        } else if (c == '-' || c == '_') {
            virtualKey = 0xBD;
            shift = c == '_';
        } else if (c == '/' || c == '?') {
            virtualKey = 0xBF;
            shift = c == '?';
        } else if (!std::isalnum(u)) {
            fail(std::string("type() cannot type '") + c + "'");
        }
        after(options_.keyGapMs);
        if (shift) {
            keyDown(VK_SHIFT);
        }
        key(virtualKey);
        if (shift) {
            keyUp(VK_SHIFT);
        }
    }
    return *this;
}

POINT Driver::screenPoint(HWND window, int clientX, int clientY)
{
    POINT point{static_cast<std::int16_t>(clientX), static_cast<std::int16_t>(clientY)};
    ClientToScreen(window, &point);
    return point;
}

void Driver::deliverDue()
{
    // An action that polls comes back here; what follows it in the script waits until it is done.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{delivering_};
    while (!script_.empty() && script_.front().time <= now()) {
        const ScriptEvent event = std::move(script_.front());
        script_.pop_front();
        lastInputTime_ = event.time;
        switch (event.kind) {
        case ScriptEvent::Kind::Move: inputMouseMove(event.point); break;
        case ScriptEvent::Kind::Button: inputMouseButton(event.key, event.down, event.point); break;
        case ScriptEvent::Kind::Key: inputKey(event.key, scanCodeOf(event.key), event.down); break;
        case ScriptEvent::Kind::Wheel: inputMouseWheel(event.key, event.down, event.point); break;
        case ScriptEvent::Kind::Action: event.action(); break;
        }
    }
}

void Driver::onPoll()
{
    hooks_->now += options_.pollCostMs;
    platform::qt::processEvents(false);
    deliverDue();
    if (!shuttingDown_ && script_.empty() && now() - lastInputTime_ > options_.idleLimitMs) {
        fail("the program polls " + lastPollSite() + " " + std::to_string(now() - lastInputTime_) +
             " ms after the last scripted input, and the script has no more");
    }
}

void Driver::onIdleUntil(DWORD deadline)
{
    // An action that polls is part of the script; the clock moves with its polls only.
    if (delivering_ || shuttingDown_ || options_.pollCostMs == 0) {
        return;
    }
    // The loop waits for its deadline, the next scripted event, or (with nothing scripted) the
    // moment polling would fail the test, whichever comes first.
    DWORD target = deadline;
    const DWORD nextStop =
        script_.empty() ? lastInputTime_ + options_.idleLimitMs + 1 : script_.front().time;
    if (static_cast<LONG>(nextStop - target) < 0) {
        target = nextStop;
    }
    const LONG ahead = static_cast<LONG>(target - now());
    const auto cost = static_cast<LONG>(options_.pollCostMs);
    if (ahead <= cost) {
        return;
    }
    // Polling there would take ceil(ahead / cost) polls; all but the last are skipped, so the
    // loop's next poll lands on the tick it would have reached and delivers what is due there.
    const LONG skippedPolls = (ahead + cost - 1) / cost - 1;
    hooks_->now += static_cast<DWORD>(skippedPolls * cost);
}

void Driver::onWaitForInput(std::optional<DWORD> wakeAt)
{
    platform::qt::processEvents(false);
    if (shuttingDown_ && script_.empty()) {
        PostQuitMessage(0);
        return;
    }
    if (delivering_) {
        fail("a scripted action waits for input in GetMessage; the script goes on only after the action");
    }
    // A window timer that falls due before the next scripted input is served first: the clock
    // moves to it, as waiting on a real clock would.
    if (wakeAt && (script_.empty() || static_cast<std::int32_t>(*wakeAt - script_.front().time) < 0)) {
        hooks_->now = std::max(now(), *wakeAt);
        return;
    }
    if (script_.empty()) {
        fail("the program waits for input in GetMessage, and the script has no more");
    }
    hooks_->now = std::max(now(), script_.front().time);
    deliverDue();
}

// ---- Message boxes and dialogs ------------------------------------------------------------------

void Driver::answerMessageBox(int answer) { answers_.push_back(answer); }

void Driver::setDefaultMessageBoxAnswer(std::optional<int> answer) { defaultAnswer_ = answer; }

int Driver::onMessageBox(const MessageBoxRequest& request)
{
    boxes_.push_back(request);
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (defaultAnswer_) {
        return *defaultAnswer_;
    }
    fail("a message box came without a scripted answer: \"" + request.caption + "\": \"" + request.text + "\"");
}

void Driver::onDialog(std::string templateName, std::function<void(HWND)> hook)
{
    dialogHooks_[folded(templateName)] = std::move(hook);
}

void Driver::onDialogInit(HWND dialog, std::string_view name)
{
    dialogsShown_.emplace_back(name);
    if (auto found = dialogHooks_.find(folded(name)); found != dialogHooks_.end()) {
        found->second(dialog);
    }
}

void Driver::clickButton(HWND dialog, int id)
{
    const HWND button = GetDlgItem(dialog, id);
    if (!button || !IsWindowEnabled(button)) {
        fail("button " + std::to_string(id) + (button ? " is disabled" : " does not exist"));
    }
    nativeButtonClicked(button);
}

void Driver::selectListItem(HWND dialog, int id, int index) { nativeListSelectionChanged(GetDlgItem(dialog, id), index); }

void Driver::doubleClickListItem(HWND dialog, int id, int index)
{
    nativeListDoubleClicked(GetDlgItem(dialog, id), index);
}

void Driver::setEditText(HWND dialog, int id, std::string_view text) { nativeEditChanged(GetDlgItem(dialog, id), text); }

void Driver::chooseMenu(HWND window, WORD id)
{
    const UINT state = GetMenuState(GetMenu(window), id, MF_BYCOMMAND);
    if (state == static_cast<UINT>(-1)) {
        fail("the menu has no item " + std::to_string(id));
    }
    if (state & (MF_GRAYED | MF_DISABLED)) {
        fail("menu item " + std::to_string(id) + " is grey");
    }
    nativeMenuCommand(window, id);
}

// ---- Snapshots and running --------------------------------------------------------------------

Surface Driver::snapshot(HWND window) const
{
    const Surface* surface = windowSurface(window);
    return surface ? *surface : Surface{};
}

Surface Driver::screenshot(HWND window) const
{
    platform::qt::processEvents(false);
    return platform::qt::grabClient(window);
}

void Driver::runUntil(const std::function<bool()>& done, std::string what)
{
    expect(std::move(what));
    MSG message;
    while (!done()) {
        if (!GetMessage(&message, HWND{}, 0, 0)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            if (!done()) {
                fail("the program quit");
            }
            return;
        }
        dispatch(message);
    }
}

void Driver::dispatch(MSG& message)
{
    // As a program's loop does: keys of a dialog go through the dialog manager.
    HWND dialog = message.hwnd;
    while (IsWindow(dialog) && !isDialogClass(dialog)) {
        dialog = GetParent(dialog);
    }
    if (!IsWindow(dialog) || !IsDialogMessage(dialog, &message)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

void Driver::runUntilIdle()
{
    MSG message;
    while (PeekMessage(&message, HWND{}, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        dispatch(message);
    }
}

}  // namespace platform::testing
