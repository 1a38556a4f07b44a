#include "native_window.h"

#include "core/user.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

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
        menuBar_->show();
    }
    layoutParts(info_);
}

void NativeWindow::syncScrollBar(QScrollBar* bar, const ScrollBarState& state)
{
    bar->blockSignals(true);
    bar->setRange(state.minPos, state.maxPos);
    bar->setPageStep(std::max(1, (state.maxPos - state.minPos) / 10));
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
        setWindowTitle(QString::fromLatin1(info.text.c_str()));
    } else {
        setGeometry(window);
    }
    syncScrollBar(horizontal_, info.horizontal);
    syncScrollBar(vertical_, info.vertical);
    layoutParts(info);
    if (control_) {
        control_->setEnabled(info.enabled);
    }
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
        painter.drawText(caption, Qt::AlignCenter, QString::fromLatin1(info_.text.c_str()));
    }
}

void NativeWindow::mousePressEvent(QMouseEvent* event)
{
    const QRect client = toQRect(info_.clientRect);
    const bool inCaption = (info_.style & WS_CAPTION) == WS_CAPTION && event->position().y() < client.top();
    if (!decorated_ && inCaption && event->button() == Qt::LeftButton && IsWindowEnabled(handle_)) {
        dragging_ = true;
        dragStart_ = event->globalPosition().toPoint();
        dragRect_ = info_.windowRect;
        nativeFocus(handle_);
    }
}

void NativeWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        const QPoint delta = event->globalPosition().toPoint() - dragStart_;
        move(dragRect_.left + delta.x(), dragRect_.top + delta.y());
    }
}

void NativeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    const QPoint delta = event->globalPosition().toPoint() - dragStart_;
    RECT moved = dragRect_;
    moved.left = static_cast<std::int16_t>(moved.left + delta.x());
    moved.right = static_cast<std::int16_t>(moved.right + delta.x());
    moved.top = static_cast<std::int16_t>(moved.top + delta.y());
    moved.bottom = static_cast<std::int16_t>(moved.bottom + delta.y());
    nativeMoved(handle_, moved);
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
    if (syncing_ || !decorated_ || !onScreenPlatform() || !event->spontaneous()) {
        return;
    }
    // The user moved the window with the desktop's frame.
    const QRect client = toQRect(info_.clientRect);
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int dx = pos().x() - (info_.windowRect.left + client.left());
    const int dy = pos().y() + menuHeight - (info_.windowRect.top + client.top());
    if (dx || dy) {
        RECT moved = info_.windowRect;
        moved.left = static_cast<std::int16_t>(moved.left + dx);
        moved.right = static_cast<std::int16_t>(moved.right + dx);
        moved.top = static_cast<std::int16_t>(moved.top + dy);
        moved.bottom = static_cast<std::int16_t>(moved.bottom + dy);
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

}  // namespace platform::qt
