#pragma once
// The backend over Qt Widgets: one NativeWindow per window, native standard controls, menu bars,
// the cursor, and keyboard input taken from the whole application.
#include "native_window.h"

#include <QObject>
#include <QTimer>

#include <string>
#include <unordered_map>
#include <vector>

namespace platform::qt {

struct MenuBinding;

// A built menu bar's actions, by the menu and position of their items.
struct MenuBarActions {
    struct Item {
        std::string text;
        WORD id = 0;
        UINT flags = 0;       // without the state flags (grey, disabled, checked)
        HMENU popupMenu;
        QAction* action = nullptr;
        QMenu* popup = nullptr;
    };
    std::unordered_map<WORD, std::vector<Item>> byMenu;
};

class QtBackend final : public QObject, public WindowBackend {
public:
    QtBackend();
    ~QtBackend() override;

    void windowCreated(HWND window) override;
    void windowDestroyed(HWND window) override;
    void windowChanged(HWND window) override;
    void surfaceChanged(HWND window, const RECT& client) override;
    void controlChanged(HWND window) override;
    void menuChanged(HMENU menu) override;
    void cursorChanged(HCURSOR cursor) override;
    void focusChanged(HWND window) override;
    void waitForInput(std::optional<DWORD> wakeAt) override;

    NativeWindow* nativeWindow(HWND window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildMenuBar(NativeWindow& window, HMENU menu);

    std::unordered_map<WORD, NativeWindow*> windows_;
    std::unordered_map<WORD, HMENU> menuOf_;
    std::unordered_map<WORD, MenuBarActions> menuActions_;
    std::unordered_map<const QObject*, HWND> controls_;
    QTimer caretTimer_;  // lets the window manager show the caret's blink
};

// Native standard controls (native_controls.cpp).
QWidget* createControl(HWND window, const WindowInfo& info);
void syncControl(QWidget* control, HWND window, const WindowInfo& info);

// Menu bars (menu_bar.cpp).
QMenuBar* buildMenuBar(HWND window, HMENU menu, MenuBarActions& actions);
// Shows the state of the changed menu's items on their actions; false when the bar must be built
// again (items added, removed or altered).
bool updateMenuBar(const MenuBarActions& actions, HMENU menu);

// Keys (key_map.cpp): the virtual key of a Qt key event, 0 when there is none.
int virtualKeyOf(int qtKey, bool keypad);

// Message boxes (message_box_qt.cpp).
void installQtMessageBoxes(QtBackend* backend);

// The system's printers and the PDF printer's file question (printers_qt.cpp).
void installQtPrinters();

// Cursors (cursor_qt.cpp).
QCursor qtCursor(HCURSOR cursor);

}  // namespace platform::qt
