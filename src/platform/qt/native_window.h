#pragma once
// The Qt widget of one window: its frame (a native decorated window for top-level windows with a
// caption, drawn by us otherwise), menu bar, scroll bars and the client widget that shows the
// backing surface or hosts a native standard control.
#include "core/user/window_backend.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

namespace platform::qt {

class ClientWidget;

class NativeWindow : public QWidget {
public:
    NativeWindow(HWND handle, QWidget* parent, Qt::WindowFlags flags, bool decorated);

    HWND handle() const { return handle_; }
    ClientWidget* client() const { return client_; }
    QWidget* control() const { return control_; }
    void setControl(QWidget* control);
    void setMenuBar(QMenuBar* menuBar);
    QMenuBar* menuBar() const { return menuBar_; }

    // Takes geometry, caption, visibility, enabled state and scroll bars from the window manager.
    void sync(const WindowInfo& info);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The user moved or resized a window the desktop decorates: the window manager takes it.
    void reportDesktopGeometry();
    POINT toScreen(const QPointF& local) const;
    void paintMaximizeBox(QPainter& painter);
    void layoutParts(const WindowInfo& info);
    void syncScrollBar(QScrollBar* bar, const ScrollBarState& state);
    QScrollBar* makeScrollBar(Qt::Orientation orientation, int barCode);

    HWND handle_;
    bool decorated_;
    bool syncing_ = false;
    WindowInfo info_;
    ClientWidget* client_;
    QWidget* control_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};

// Shows the backing surface and hands mouse input to the window manager.
class ClientWidget : public QWidget {
public:
    ClientWidget(HWND handle, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    POINT toScreen(const QPointF& local) const;
    void paintCaret(QPainter& painter, const Surface& surface) const;
    HWND handle_;
};

int virtualKeyOfButton(Qt::MouseButton button);

}  // namespace platform::qt
