/*
 * Shows help pages in a single window that is made on the first request and then reused. Requests
 * reach showHelp through the viewer that installHelpWindow registers: a quit request closes the
 * window, and the others load a page and bring the window to the front. The pointer to the window
 * is the state shared between requests. Placement beside the owner is worked out just when the
 * window is not already visible, so a window the user has moved stays put while pages change.
 */
#include "core/help.h"
#include "core/user.h"
#include "help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace platform::qt {
namespace {

constexpr int kHelpWidth = 560;
constexpr int kHelpHeight = 560;

// One help window for the whole program, made on first use; closing it only hides it. Back and
// Forward buttons over the page; Esc closes it, Backspace and Alt+Left go back, Alt+Right forward.
class HelpWindow : public QWidget {
public:
    HelpWindow()
    {
        setObjectName(QStringLiteral("RelivoHelp"));
        setWindowTitle(QStringLiteral("Relivo Help"));
        auto* back = new QPushButton(QStringLiteral("< Back"), this);
        auto* forward = new QPushButton(QStringLiteral("Forward >"), this);
        back->setObjectName(QStringLiteral("back"));
        forward->setObjectName(QStringLiteral("forward"));
        browser_ = new QTextBrowser(this);
        // Links that are neither local files nor Qt resources open in the desktop's own program
        // instead of replacing the help page.
        browser_->setOpenExternalLinks(true);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addLayout(buttons);
        layout->addWidget(browser_);
        // There is no history yet. The availability signals connected below switch each button on
        // and off from here on.
        back->setEnabled(false);
        forward->setEnabled(false);
        // Clicking a button leaves the keyboard focus on the page, so the arrow keys go on
        // scrolling it.
        back->setFocusPolicy(Qt::NoFocus);
        forward->setFocusPolicy(Qt::NoFocus);
        QObject::connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        QObject::connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
        QObject::connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        // The window owns each shortcut, and the window context makes it work whichever child has
        // the focus.
        auto shortcut = [this](const QKeySequence& keys, auto action) {
            auto* made = new QShortcut(keys, this);
            made->setContext(Qt::WindowShortcut);
            QObject::connect(made, &QShortcut::activated, this, action);
        };
        shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
        shortcut(QKeySequence(Qt::Key_Backspace), [this] { browser_->backward(); });
        shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { browser_->backward(); });
        shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { browser_->forward(); });
        resize(kHelpWidth, kHelpHeight);
    }

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// Becomes null by itself if the window is destroyed, and showHelp then makes a new one.
QPointer<HelpWindow> helpWindow;

// Beside the owner's top-level window: to its right where the screen has room, else to its left,
// else at the screen's edge on the side with more room, so it covers as little as it can.
QPoint placeBeside(HWND owner, QSize size)
{
    HWND top = owner;
    // The owner may be a control inside a window, so climb until a window without WS_CHILD is
    // reached.
    while (IsWindow(top) && (GetWindowLong(top, GWL_STYLE) & WS_CHILD)) {
        top = GetParent(top);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!IsWindow(top)) {
        return available.topLeft();
    }
    RECT rect;
    GetWindowRect(top, &rect);
    // QRect::right() is the last pixel inside while RECT's right is one past it, hence the + 1. On
    // a screen 1920 wide with the owner ending at 1200, 720 pixels remain, so a 560 wide window
    // goes at x 1200.
    const int roomRight = available.right() + 1 - rect.right;
    const int roomLeft = rect.left - available.left();
    int x;
    if (roomRight >= size.width()) {
        x = rect.right;
    } else if (roomLeft >= size.width()) {
        x = rect.left - size.width();
    } else {
        x = roomRight >= roomLeft ? available.right() + 1 - size.width() : available.left();
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when the window is taller than the screen.
    const int y = std::clamp<int>(rect.top, available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

BOOL showHelp(const HelpRequest& request)
{
    // Handled before the window is made, so quitting without an open help window creates nothing
    // and still succeeds.
    if (request.command == HELP_QUIT) {
        if (helpWindow) {
            helpWindow->close();
        }
        return TRUE;
    }
    if (!helpWindow) {
        helpWindow = new HelpWindow();
    }
    if (!helpWindow->isVisible()) {
        helpWindow->move(placeBeside(request.owner, helpWindow->size()));
    }
    QTextBrowser* browser = helpWindow->browser();
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(request.page));
    // Set before the source, which loads the page at once, so that relative names in it are found
    // in the page's own folder.
    browser->setSearchPaths({page.adjusted(QUrl::RemoveFilename).toLocalFile()});
    browser->setSource(page);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
    browser->setFocus();
    return TRUE;
}

} // namespace

void installHelpWindow()
{
    setHelpViewer(showHelp);
}

} // namespace platform::qt
