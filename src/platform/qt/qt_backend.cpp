/*
 * Carries window state from the window manager into Qt widgets, and keyboard input back. start()
 * sets it up: it makes sure a QApplication exists, creates the single backend, registers it and
 * installs the text, message box and printer services. From then on the window manager reports a
 * change by handle, and the backend reads the current state with windowInfo() and applies it to
 * the widget. Maps keyed by the handle's WORD value tie windows to widgets, menus and menu
 * actions; windowCreated() must have entered a window before other calls can find it. Keys travel
 * the other way, through an application-wide event filter to inputKey().
 */
#include "qt_backend.h"

#include "qt_platform.h"
#include "text_rasterizer_qt.h"

#include "core/kernel.h"
#include "core/user.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>

namespace platform::qt {
namespace {

constexpr std::chrono::microseconds kPollRest{500};
// How often the caret's blink is looked at: well inside one blink phase.
constexpr int kCaretTimerMs = 50;

// Owned here and null until start() has run; the window manager is given only the raw pointer.
std::unique_ptr<QtBackend> theBackend;

bool isTopLevel(const WindowInfo& info) { return !(info.style & WS_CHILD); }

// Caps Lock may have been on before the program started, which no key event says; a letter's text
// does: upper case without Shift (or lower case with it) means Caps Lock is on.
void syncCapsLock(const QKeyEvent& key, int virtualKey)
{
    const QString text = key.text();
    // Only a key whose text is a single letter tells anything. With Ctrl held the text is not the
    // plain letter, so those keys are skipped.
    if (virtualKey < 'A' || virtualKey > 'Z' || text.size() != 1 || !text[0].isLetter() ||
        (key.modifiers() & Qt::ControlModifier)) {
        return;
    }
    const bool shift = (key.modifiers() & Qt::ShiftModifier) != 0;
    // "A" without Shift gives true != false, so Caps Lock is on; "A" with Shift gives true !=
    // true, so it is off; "a" with Shift gives false != true, on again.
    inputToggleState(VK_CAPITAL, text[0].isUpper() != shift);
}

}  // namespace

QtBackend::QtBackend()
{
    // A filter on the application sees the events of all its widgets, so keys arrive here
    // whichever widget has Qt's focus.
    qApp->installEventFilter(this);
    connect(&caretTimer_, &QTimer::timeout, [] { caretTimerTick(); });
    caretTimer_.start(kCaretTimerMs);
}

QtBackend::~QtBackend()
{
    // The backend is a static object and may be destroyed after the application has gone.
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

NativeWindow* QtBackend::nativeWindow(HWND window) const
{
    auto found = windows_.find(static_cast<WORD>(window));
    return found == windows_.end() ? nullptr : found->second;
}

void QtBackend::windowCreated(HWND window)
{
    WindowInfo info;
    if (!windowInfo(window, &info)) {
        return;
    }
    NativeWindow* native = nullptr;
    if (isTopLevel(info)) {
        // WS_CAPTION is made of two bits, one of them WS_BORDER, so both must be compared; a plain
        // non-zero test would take a window with just a border for a captioned one.
        const bool decorated = (info.style & WS_CAPTION) == WS_CAPTION;
        NativeWindow* owner = nativeWindow(info.owner);
        Qt::WindowFlags flags = decorated ? (owner ? Qt::Dialog : Qt::Window) : (Qt::Window | Qt::FramelessWindowHint);
        // An undecorated window with an owner, such as a pop-up, becomes a tool window, which
        // stays above its owner.
        if (!decorated && owner) {
            flags |= Qt::Tool;
        }
        native = new NativeWindow(window, owner, flags, decorated);
    } else {
        NativeWindow* parent = nativeWindow(info.parent);
        native = new NativeWindow(window, parent ? static_cast<QWidget*>(parent->client()) : nullptr, Qt::Widget, false);
    }
    // Entered before the windowChanged() call below, which finds the widget through this map.
    windows_[static_cast<WORD>(window)] = native;
    if (info.kind != NativeKind::Surface) {
        if (QWidget* control = createControl(window, info)) {
            native->setControl(control);
            // Lets eventFilter() get from a clicked control back to its window.
            controls_[control] = window;
            control->installEventFilter(this);
        }
    }
    // The first state is applied by the same path as later changes, including the building of the
    // menu bar.
    windowChanged(window);
}

void QtBackend::windowDestroyed(HWND window)
{
    auto found = windows_.find(static_cast<WORD>(window));
    if (found == windows_.end()) {
        return;
    }
    NativeWindow* native = found->second;
    // The entries go first, so a call with this handle finds nothing while the widget still waits
    // for deletion.
    windows_.erase(found);
    menuOf_.erase(static_cast<WORD>(window));
    menuActions_.erase(static_cast<WORD>(window));
    if (native->control()) {
        controls_.erase(native->control());
    }
    native->hide();
    // Deletion is left to the event loop because this call may come from within one of the
    // widget's own event handlers; hide() above takes it off the screen at once.
    native->deleteLater();
}

void QtBackend::windowChanged(HWND window)
{
    NativeWindow* native = nativeWindow(window);
    WindowInfo info;
    if (!native || !windowInfo(window, &info)) {
        return;
    }
    if (isTopLevel(info)) {
        // On the first call this creates an empty entry, so a window without a menu builds no bar
        // and one with a menu builds it now. Later calls rebuild only when the handle differs;
        // changes inside the same menu come through menuChanged().
        auto& shown = menuOf_[static_cast<WORD>(window)];
        if (shown != info.menu) {
            shown = info.menu;
            rebuildMenuBar(*native, info.menu);
        }
    }
    if (native->control()) {
        syncControl(native->control(), window, info);
    }
    native->sync(info);
    // Only the active window is raised, so a change to a background window does not bring it to
    // the front.
    if (isTopLevel(info) && info.visible && GetActiveWindow() == window &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        native->raise();
    }
}

void QtBackend::surfaceChanged(HWND window, const RECT& client)
{
    if (NativeWindow* native = nativeWindow(window)) {
        // The right and bottom edges are exclusive: left 10 and right 110 give a width of 100.
        // update() only schedules the repaint, which happens when events are next processed.
        native->client()->update(QRect(client.left, client.top, client.right - client.left, client.bottom - client.top));
    }
}

void QtBackend::controlChanged(HWND window)
{
    NativeWindow* native = nativeWindow(window);
    WindowInfo info;
    if (native && native->control() && windowInfo(window, &info)) {
        syncControl(native->control(), window, info);
    }
}

void QtBackend::rebuildMenuBar(NativeWindow& window, HMENU menu)
{
    MenuBarActions& actions = menuActions_[static_cast<WORD>(window.handle())];
    // The old items point to actions of the bar being replaced, so they are dropped before the new
    // bar fills the map.
    actions.byMenu.clear();
    window.setMenuBar(menu ? buildMenuBar(window.handle(), menu, actions) : nullptr);
}

void QtBackend::menuChanged(HMENU changed)
{
    // A change of item states is shown on the existing actions; a bar whose items were added or
    // removed is built again from the window manager.
    for (auto& [value, menu] : menuOf_) {
        NativeWindow* native = nativeWindow(HWND(value));
        if (!native || !menu) {
            continue;
        }
        const auto actions = menuActions_.find(value);
        if (actions == menuActions_.end() || !updateMenuBar(actions->second, changed)) {
            // This writes to menuActions_ but not to menuOf_, so the loop over menuOf_ stays
            // valid.
            rebuildMenuBar(*native, menu);
        }
    }
}

void QtBackend::cursorChanged(HCURSOR cursor)
{
    const QCursor shape = qtCursor(cursor);
    for (auto& [value, native] : windows_) {
        // Child widgets without a cursor of their own take their parent's, so setting it on the
        // top-level widgets is enough.
        if (native->isWindow()) {
            native->setCursor(shape);
        }
    }
}

void QtBackend::focusChanged(HWND window)
{
    if (NativeWindow* native = nativeWindow(window)) {
        if (native->control()) {
            native->control()->setFocus(Qt::OtherFocusReason);
        } else {
            native->client()->setFocus(Qt::OtherFocusReason);
        }
    }
}

void QtBackend::waitForInput(std::optional<DWORD> wakeAt)
{
    if (wakeAt) {
        // A timer event wakes the wait when a window timer falls due before any input comes.
        static QTimer* wake = [] {
            auto* timer = new QTimer(qApp);
            timer->setSingleShot(true);
            return timer;
        }();
        // Subtracting unsigned and then reading the result as signed survives the wrap of the tick
        // count: wakeAt 5 with the clock at 4294967291 gives 10 ms to wait. A time already past
        // gives a negative value, and pending events are handled without waiting.
        const auto remaining = static_cast<std::int32_t>(*wakeAt - GetTickCount());
        if (remaining <= 0) {
            QCoreApplication::processEvents();
            return;
        }
        wake->start(remaining);
    }
    // Any event ends this wait, including a tick of the 50 ms caret timer, so returning does not
    // mean that input came or that wakeAt was reached.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        if (auto found = controls_.find(watched); found != controls_.end()) {
            nativeFocus(found->second);
        }
        // The press is not consumed, so the control still handles the click after its window has
        // been given the focus.
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    // Keys of our windows go to the window manager, which routes them to its focus window; keys
    // of Qt's own pop-ups (menus, message boxes) stay with Qt.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt also passes key events to its QWindow objects, which are not widgets; the failed cast
    // skips those, so a key is not taken twice.
    if (!widget || !dynamic_cast<NativeWindow*>(widget->window())) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const int virtualKey = virtualKeyOf(key->key(), (key->modifiers() & Qt::KeypadModifier) != 0);
    if (virtualKey == 0 || (type == QEvent::KeyRelease && key->isAutoRepeat())) {
        // Unknown keys are left to Qt. Releases made by auto-repeat are swallowed, so a held key
        // arrives as repeated presses and one final release.
        return virtualKey != 0;
    }
    // X11 key codes lie 8 above the kernel's: code 38, the A key, gives 30. Codes of 8 or less
    // give 0.
    const int scan = key->nativeScanCode() > 8 ? static_cast<int>((key->nativeScanCode() - 8) & 0xFF) : 0;
    if (type == QEvent::KeyPress) {
        // Done before inputKey(), so the toggle state is already right when this key is handled.
        syncCapsLock(*key, virtualKey);
    }
    inputKey(virtualKey, scan, type == QEvent::KeyPress);
    return true;
}

void start()
{
    if (theBackend) {
        return;
    }
    if (!QApplication::instance()) {
        // QApplication keeps references to argc and argv for its whole life, so they must be
        // static.
        static int argc = 1;
        static char name[] = "relivo";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    // Qt would otherwise quit its event loop when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The constructor uses qApp, so the application must exist by now.
    theBackend = std::make_unique<QtBackend>();
    setWindowBackend(theBackend.get());
    installQtTextRasterizer();
    installQtMessageBoxes(theBackend.get());
    installQtPrinters();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setScreenSize(screen->geometry().width(), screen->geometry().height());
    }
    // The program's modal loops (title screen, strokes, drags, key repeat) poll as fast as they can;
    // resting half a millisecond per poll keeps them from taking a whole core while they wait, far
    // below anything a hand or an eye notices.
    setPollHook([] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(kPollRest);
    });
}

bool started() { return theBackend != nullptr; }

void loadFonts()
{
    // Called for its side effect: asking for the families makes Qt fill its font database.
    QFontDatabase::families();
}

WindowBackend* backend() { return theBackend.get(); }

void processEvents(bool waitForMore)
{
    QCoreApplication::processEvents(waitForMore ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

Surface grabClient(HWND window)
{
    NativeWindow* native = theBackend ? theBackend->nativeWindow(window) : nullptr;
    if (!native) {
        return Surface{};
    }
    // grab() renders the widget together with its children, so it does not depend on what is
    // visible on the screen. The conversion guarantees 32-bit pixels, which the loop below reads
    // as QRgb.
    const QImage image = native->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Format_RGB32 carries 0xFF in the top byte, which is cleared here: 0xFF336699 becomes
            // 0x00336699.
            surface.at(x, y) = row[x] & 0x00FFFFFFu;
        }
    }
    return surface;
}

}  // namespace platform::qt
