#include "native_window.h"

#include "core/user.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

namespace platform::qt {
namespace {

QColor systemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QRect toQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

bool onScreenPlatform() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

}  // namespace

int virtualKeyOfButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return VK_RBUTTON;
    case Qt::MiddleButton: return VK_MBUTTON;
    default: return VK_LBUTTON;
    }
}

NativeWindow::NativeWindow(HWND handle, QWidget* parent, Qt::WindowFlags flags, bool decorated)
    : QWidget(parent, flags), handle_(handle), decorated_(decorated), client_(new ClientWidget(handle, this)),
      horizontal_(makeScrollBar(Qt::Horizontal, SB_HORZ)), vertical_(makeScrollBar(Qt::Vertical, SB_VERT))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The frame we draw tells the cursor shape of its parts (sizing arrows on a thick frame).
    setMouseTracking(!decorated);
}

QScrollBar* NativeWindow::makeScrollBar(Qt::Orientation orientation, int barCode)
{
    auto* bar = new QScrollBar(orientation, this);
    bar->hide();
    bar->setTracking(false);
    // A classic scroll bar does not move by itself: it reports what the user did and the window
    // sets the new position. So every action is reported and the bar is put back at once.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar, barCode](int action) {
        WPARAM code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        nativeScroll(handle_, barCode, code, bar->sliderPosition());
        if (code != SB_THUMBTRACK) {
            bar->setSliderPosition(barCode == SB_HORZ ? info_.horizontal.pos : info_.vertical.pos);
        }
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [this, bar, barCode]() {
        nativeScroll(handle_, barCode, SB_THUMBPOSITION, bar->sliderPosition());
        nativeScroll(handle_, barCode, SB_ENDSCROLL, 0);
        bar->setSliderPosition(barCode == SB_HORZ ? info_.horizontal.pos : info_.vertical.pos);
    });
    return bar;
}

void NativeWindow::setControl(QWidget* control)
{
    control_ = control;
    control_->setParent(client_);
    control_->setGeometry(client_->rect());
    control_->show();
}

void NativeWindow::setMenuBar(QMenuBar* menuBar)
{
    if (menuBar_ && menuBar_ != menuBar) {
        menuBar_->deleteLater();
    }
    menuBar_ = menuBar;
    if (menuBar_) {
        menuBar_->setParent(this);
        menuBar_->setEnabled(info_.enabled);
        menuBar_->show();
    }
    layoutParts(info_);
}

void NativeWindow::syncScrollBar(QScrollBar* bar, const ScrollBarState& state)
{
    bar->blockSignals(true);
    bar->setRange(state.minPos, state.maxPos);
    // A thumb as long as the part shown, when the window tells it.
    bar->setPageStep(state.page > 0 ? state.page : std::max(1, (state.maxPos - state.minPos) / 10));
    bar->setSliderPosition(state.pos);
    bar->setValue(state.pos);
    bar->blockSignals(false);
    bar->setVisible(state.visible);
}

void NativeWindow::layoutParts(const WindowInfo& info)
{
    const QRect client = toQRect(info.clientRect);
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    if (decorated_) {
        const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
        if (menuBar_) {
            menuBar_->setGeometry(0, 0, client.width() + (info.vertical.visible ? scroll : 0), menuHeight);
        }
        client_->setGeometry(0, menuHeight, client.width(), client.height());
        vertical_->setGeometry(client.width(), menuHeight, scroll, client.height());
        horizontal_->setGeometry(0, menuHeight + client.height(), client.width(), scroll);
    } else {
        client_->setGeometry(client);
        vertical_->setGeometry(client.right() + 1, client.top(), scroll, client.height());
        horizontal_->setGeometry(client.left(), client.bottom() + 1, client.width(), scroll);
    }
    if (control_) {
        control_->setGeometry(client_->rect());
    }
}

void NativeWindow::sync(const WindowInfo& info)
{
    syncing_ = true;
    info_ = info;
    const QRect window = toQRect(info.windowRect);
    const QRect client = toQRect(info.clientRect);
    if (decorated_) {
        const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
        const int scroll = GetSystemMetrics(SM_CXVSCROLL);
        setGeometry(window.left() + client.left(), window.top() + client.top() - menuHeight,
                    client.width() + (info.vertical.visible ? scroll : 0),
                    menuHeight + client.height() + (info.horizontal.visible ? scroll : 0));
        setWindowTitle(QString::fromUtf8(info.text.c_str()));
    } else {
        setGeometry(window);
    }
    syncScrollBar(horizontal_, info.horizontal);
    syncScrollBar(vertical_, info.vertical);
    layoutParts(info);
    if (control_) {
        control_->setEnabled(info.enabled);
    }
    // A disabled window (the owner of a running modal dialog) takes no clicks on its menu bar,
    // scroll bars or child windows. The window itself stays enabled in Qt, since disabling it
    // would disable the dialog it owns as well.
    if (menuBar_) {
        menuBar_->setEnabled(info.enabled);
    }
    client_->setEnabled(info.enabled);
    horizontal_->setEnabled(info.enabled);
    vertical_->setEnabled(info.enabled);
    setVisible(info.visible);
    update();
    syncing_ = false;
}

void NativeWindow::paintEvent(QPaintEvent*)
{
    if (decorated_) {
        return;
    }
    // The frame and caption of a window the desktop does not decorate.
    const QRect client = toQRect(info_.clientRect);
    if (client == rect()) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), systemColour(COLOR_ACTIVEBORDER));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if ((info_.style & WS_CAPTION) == WS_CAPTION) {
        const int frame = client.left();
        const QRect caption(frame, frame > 1 ? frame : 0, width() - 2 * frame, GetSystemMetrics(SM_CYCAPTION) - 1);
        const bool active = GetActiveWindow() == handle_ || IsChild(handle_, GetFocus()) || GetFocus() == handle_;
        painter.fillRect(caption, systemColour(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        painter.setPen(active ? systemColour(COLOR_CAPTIONTEXT) : systemColour(COLOR_INACTIVECAPTIONTEXT));
        painter.drawText(caption, Qt::AlignCenter, QString::fromUtf8(info_.text.c_str()));
        paintMaximizeBox(painter);
    }
}

void NativeWindow::paintMaximizeBox(QPainter& painter)
{
    const RECT box = maximizeBox(handle_);
    if (box.right <= box.left) {
        return;
    }
    // A raised button with an arrow up (maximize) or arrows up and down (restore).
    const QRect area = toQRect(box);
    painter.fillRect(area, systemColour(COLOR_BTNFACE));
    painter.setPen(Qt::white);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(systemColour(COLOR_BTNSHADOW));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPoint centre = area.center();
    const int half = std::max(2, area.width() / 4);
    auto triangle = [&](int tipY, int baseY) {
        const QPoint points[3] = {QPoint(centre.x(), tipY), QPoint(centre.x() - half, baseY),
                                  QPoint(centre.x() + half, baseY)};
        painter.drawPolygon(points, 3);
    };
    if (info_.style & WS_MAXIMIZE) {
        triangle(centre.y() - half - 1, centre.y() - 1);
        triangle(centre.y() + half + 1, centre.y() + 1);
    } else {
        triangle(centre.y() - half / 2 - 1, centre.y() + half / 2 + 1);
    }
}

POINT NativeWindow::toScreen(const QPointF& local) const
{
    RECT window;
    GetWindowRect(handle_, &window);
    return POINT{static_cast<std::int16_t>(window.left + static_cast<int>(local.x())),
                 static_cast<std::int16_t>(window.top + static_cast<int>(local.y()))};
}

// Presses, moves and releases on the frame we draw go to the window manager, which tells the
// caption, the frame and the maximize box apart and moves or sizes the window itself.
void NativeWindow::mousePressEvent(QMouseEvent* event)
{
    if (!decorated_) {
        inputMouseButton(virtualKeyOfButton(event->button()), true, toScreen(event->position()));
    }
}

void NativeWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!decorated_) {
        inputMouseMove(toScreen(event->position()));
    }
}

void NativeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!decorated_) {
        inputMouseButton(virtualKeyOfButton(event->button()), false, toScreen(event->position()));
    }
}

void NativeWindow::closeEvent(QCloseEvent* event)
{
    // Closing from the desktop is the system menu's Close: the window decides.
    event->ignore();
    nativeCloseRequested(handle_);
}

void NativeWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (event->spontaneous()) {
        reportDesktopGeometry();
    }
}

void NativeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->spontaneous()) {
        reportDesktopGeometry();
    }
}

void NativeWindow::reportDesktopGeometry()
{
    if (syncing_ || !decorated_ || !onScreenPlatform()) {
        return;
    }
    // Qt's geometry is the client area with the menu bar above and the scroll bars beside it;
    // the window manager's rectangle adds the frame it counts around the client area.
    const QRect client = toQRect(info_.clientRect);
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    const int clientWidth = std::max(0, width() - (info_.vertical.visible ? scroll : 0));
    const int clientHeight = std::max(0, height() - menuHeight - (info_.horizontal.visible ? scroll : 0));
    const int frameWidth = (info_.windowRect.right - info_.windowRect.left) - client.width();
    const int frameHeight = (info_.windowRect.bottom - info_.windowRect.top) - client.height();
    RECT moved;
    moved.left = static_cast<std::int16_t>(pos().x() - client.left());
    moved.top = static_cast<std::int16_t>(pos().y() + menuHeight - client.top());
    moved.right = static_cast<std::int16_t>(moved.left + clientWidth + frameWidth);
    moved.bottom = static_cast<std::int16_t>(moved.top + clientHeight + frameHeight);
    const RECT& now = info_.windowRect;
    if (moved.left != now.left || moved.top != now.top || moved.right != now.right || moved.bottom != now.bottom) {
        nativeMoved(handle_, moved);
    }
}

ClientWidget::ClientWidget(HWND handle, QWidget* parent) : QWidget(parent), handle_(handle)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

POINT ClientWidget::toScreen(const QPointF& local) const
{
    POINT point{static_cast<std::int16_t>(local.x()), static_cast<std::int16_t>(local.y())};
    ClientToScreen(handle_, &point);
    return point;
}

void ClientWidget::paintEvent(QPaintEvent* event)
{
    const Surface* surface = windowSurface(handle_);
    QPainter painter(this);
    if (!surface || surface->width <= 0 || surface->height <= 0) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(surface->pixels.data()), surface->width, surface->height,
                       surface->width * 4, QImage::Format_RGB32);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(event->rect(), image, event->rect());
    paintCaret(painter, *surface);
}

void ClientWidget::paintCaret(QPainter& painter, const Surface& surface) const
{
    CaretInfo caret;
    if (!caretInfo(&caret) || caret.window != handle_ || !caret.visibleNow) {
        return;
    }
    // The caret inverts a copy of the pixels under it; the backing surface stays as GDI drew it.
    const QRect area = QRect(caret.rect.left, caret.rect.top, caret.width, caret.height)
                           .intersected(QRect(0, 0, surface.width, surface.height));
    if (area.isEmpty()) {
        return;
    }
    Surface under(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            under.at(x, y) = surface.at(area.left() + x, area.top() + y);
        }
    }
    drawCaretOver(handle_, under, area.left(), area.top());
    const QImage image(reinterpret_cast<const uchar*>(under.pixels.data()), under.width, under.height, under.width * 4,
                       QImage::Format_RGB32);
    painter.drawImage(area.topLeft(), image);
}

void ClientWidget::mousePressEvent(QMouseEvent* event)
{
    inputMouseButton(virtualKeyOfButton(event->button()), true, toScreen(event->position()));
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The window manager tells double clicks itself, from the times and places of the presses.
    inputMouseButton(virtualKeyOfButton(event->button()), true, toScreen(event->position()));
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) { inputMouseMove(toScreen(event->position())); }

void ClientWidget::mouseReleaseEvent(QMouseEvent* event)
{
    inputMouseButton(virtualKeyOfButton(event->button()), false, toScreen(event->position()));
}

void ClientWidget::wheelEvent(QWheelEvent* event)
{
    // Qt gives eighths of a degree; a notch is 120, as classically. A wheel turned sideways (or
    // Shift held, which Qt reports that way on some systems) scrolls horizontally.
    const QPoint delta = event->angleDelta();
    const bool sideways = delta.y() == 0 && delta.x() != 0;
    inputMouseWheel(sideways ? delta.x() : delta.y(), sideways, toScreen(event->position()));
}

}  // namespace platform::qt
