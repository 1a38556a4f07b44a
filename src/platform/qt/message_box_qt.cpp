// Real message boxes: the stop, question, information or exclamation icon and the classic buttons.
#include "qt_backend.h"

#include "core/message_box.h"
#include "core/user.h"

#include <QMessageBox>

namespace platform::qt {
namespace {

QMessageBox::Icon iconOf(UINT style)
{
    // The icon sits in the second hex digit and the buttons in the lowest. MB_YESNO |
    // MB_ICONQUESTION is 0x24: 0x20 picks the question icon here and 0x04 picks Yes and No in
    // buttonsOf.
    switch (style & 0x00F0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsOf(UINT style)
{
    switch (style & 0x000F) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    // MB_OK is zero and lands here, together with values that have no case above.
    default: return QMessageBox::Ok;
    }
}

int resultOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}

}  // namespace

// The sink keeps the bare backend pointer, so the backend must outlive the last message box
// request.
void installQtMessageBoxes(QtBackend* backend)
{
    setMessageBoxSink([backend](const MessageBoxRequest& request) {
        HWND owner = request.owner;
        // A control may be named as owner. The box is attached to the top-level window around it.
        while (IsWindow(owner) && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) {
            owner = GetParent(owner);
        }
        QMessageBox box(iconOf(request.style), QString::fromUtf8(request.caption.c_str()),
                        QString::fromUtf8(request.text.c_str()), buttonsOf(request.style), backend->nativeWindow(owner));
        // exec() runs its own event loop until the box is answered, so the box can live on the
        // stack and the caller gets the result directly.
        return resultOf(box.exec());
    });
}

}  // namespace platform::qt
