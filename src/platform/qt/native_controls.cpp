// The standard controls as Qt widgets. The window manager keeps their state; these widgets show it
// and report what the user did with them, through the queue.
#include "qt_backend.h"

#include "core/user.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace platform::qt {
namespace {

// The low four bits are one number, not separate flags, so they are compared as a whole.
DWORD buttonType(const WindowInfo& info) { return info.style & 0x0F; }

// The literal ampersands are parked as character 1 while the single marks are removed. "Save &&
// &Quit" loses its mark and comes back as "Save & Quit". With noPrefix set the text is left as it
// is.
QString labelText(const std::string& text, bool noPrefix)
{
    QString result = QString::fromUtf8(text.c_str());
    if (!noPrefix) {
        // '&' marks the mnemonic and "&&" is a literal '&'; a label without a buddy shows neither mark.
        result.replace(QLatin1String("&&"), QString(QChar(0x1)));
        result.remove(QLatin1Char('&'));
        result.replace(QChar(0x1), QLatin1Char('&'));
    }
    return result;
}

QWidget* createButton(HWND window, const WindowInfo& info)
{
    switch (buttonType(info)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new QCheckBox;
        QObject::connect(box, &QCheckBox::clicked, box, [box, window] {
            // Qt has already flipped the box when clicked arrives, so the kept state is put back
            // before the click is reported. setChecked does not emit clicked, so this cannot loop.
            box->setChecked(buttonCheck(window) != 0);  // the window manager decides
            nativeButtonClicked(window);
        });
        return box;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton;
        // Otherwise Qt would uncheck sibling radio buttons by itself, and the widgets could differ
        // from the state the window manager keeps.
        radio->setAutoExclusive(false);
        QObject::connect(radio, &QRadioButton::clicked, radio, [radio, window] {
            radio->setChecked(buttonCheck(window) != 0);
            nativeButtonClicked(window);
        });
        return radio;
    }
    case BS_GROUPBOX:
        return new QGroupBox;
    default: {
        auto* button = new QPushButton;
        // The default button follows the BS_DEFPUSHBUTTON style alone, not Qt's rule that passes
        // the role to the focused button in a dialog.
        button->setAutoDefault(false);
        button->setDefault(buttonType(info) == BS_DEFPUSHBUTTON);
        QObject::connect(button, &QPushButton::clicked, button, [window] { nativeButtonClicked(window); });
        return button;
    }
    }
}

QWidget* createListBox(HWND window)
{
    auto* list = new QListWidget;
    // Only the user's clicks are reported: Qt also moves its current row by itself (on focus, for
    // instance), which the window manager's selection must not follow.
    QObject::connect(list, &QListWidget::itemPressed, list, [list, window](QListWidgetItem* item) {
        // A press on the row that is already selected reports no change.
        const int row = list->row(item);
        if (row >= 0 && row != listBoxSelection(window)) {
            nativeListSelectionChanged(window, row);
        }
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [list, window](QListWidgetItem* item) {
        nativeListDoubleClicked(window, list->row(item));
    });
    return list;
}

// The window manager counts the selection in bytes of UTF-8 text, Qt in UTF-16 units.
int byteOffset(const QString& text, int index) { return static_cast<int>(text.left(index).toUtf8().size()); }

// Offsets outside the text go to its nearest end. In "aéb", which takes four bytes, offset 3 lies
// after the two-byte "é" and gives index 2.
int characterIndex(const std::string& text, int offset)
{
    const auto bytes = std::clamp(offset, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), bytes).size());
}

QWidget* createEdit(HWND window, const WindowInfo& info)
{
    auto* edit = new QLineEdit;
    edit->setReadOnly((info.style & ES_READONLY) != 0);
    if (info.style & ES_PASSWORD) {
        edit->setEchoMode(QLineEdit::Password);
    }
    // Where the user puts the caret or selects with the mouse is where typed keys go next.
    const auto reportSelection = [edit, window] {
        const QString text = edit->text();
        const int caret = edit->cursorPosition();
        // The anchor is the end of the selection opposite the caret. With characters 1 to 4
        // selected and the caret at 1, the anchor is 4. Without a selection both are equal.
        int anchor = caret;
        if (edit->hasSelectedText()) {
            const int start = edit->selectionStart();
            const int end = start + edit->selectionLength();
            anchor = caret == start ? end : start;
        }
        nativeEditSelectionChanged(window, byteOffset(text, anchor), byteOffset(text, caret));
    };
    // Text typed into the field itself (characters without a key of their own) comes with the
    // caret after it.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [window, reportSelection](const QString& text) {
        // The text goes first, because the offsets reported next count within the new text.
        nativeEditChanged(window, text.toUtf8().toStdString());
        reportSelection();
    });
    // Both signals are needed: the caret can move without a selection, and a selection can change
    // while the caret stays. One action may therefore report the same values twice.
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, reportSelection);
    QObject::connect(edit, &QLineEdit::selectionChanged, edit, reportSelection);
    return edit;
}

void syncEdit(QLineEdit* edit, HWND window, const WindowInfo& info)
{
    // Without this, setting the text and caret here would run the handlers from createEdit and be
    // reported as the user's own doing.
    const QSignalBlocker blocker(edit);
    const QString text = QString::fromUtf8(info.text.c_str());
    // setText moves the caret to the end and drops the undo history, so it is called just for a
    // real difference.
    if (edit->text() != text) {
        edit->setText(text);
    }
    const auto [anchor, caret] = editSelection(window);
    const int anchorIndex = characterIndex(info.text, anchor);
    const int caretIndex = characterIndex(info.text, caret);
    if (anchorIndex == caretIndex) {
        edit->setCursorPosition(caretIndex);
    } else {
        // A negative length selects backwards and leaves the caret at the left end: anchor 4 and
        // caret 1 become a start of 4 and a length of -3.
        edit->setSelection(anchorIndex, caretIndex - anchorIndex);
    }
}

// The casts find which widget createButton made. No signal blocker is needed, since the handlers
// listen to clicked, which setText and setChecked do not emit.
void syncButton(QWidget* control, HWND window, const WindowInfo& info)
{
    const QString text = QString::fromUtf8(info.text.c_str());
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setText(text);
        box->setChecked(buttonCheck(window) != 0);
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        radio->setText(text);
        radio->setChecked(buttonCheck(window) != 0);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        // The title loses its mnemonic mark, while the other kinds pass it on to Qt, which reads
        // '&' the same way.
        group->setTitle(labelText(info.text, false));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
    }
}

void syncListBox(QListWidget* list, HWND window)
{
    const std::vector<std::string> items = listBoxItems(window);
    // The list is rebuilt just when the count or an item differs, since clearing it would also
    // lose the scroll position. The loop stops at the first difference.
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text().toUtf8().toStdString() == items[static_cast<std::size_t>(i)];
    }
    const QSignalBlocker blocker(list);
    if (!same) {
        list->clear();
        for (const std::string& item : items) {
            list->addItem(QString::fromUtf8(item.c_str()));
        }
    }
    // Done even when the items are unchanged, as the selection can move alone, and after a
    // rebuild, since clear() drops the current row. A negative row leaves none current.
    list->setCurrentRow(listBoxSelection(window));
}

}  // namespace

// The widget comes back without a parent, and NativeWindow::setControl gives it one. Other kinds
// return null, which must not be passed to setControl because it uses the pointer unchecked.
QWidget* createControl(HWND window, const WindowInfo& info)
{
    switch (info.kind) {
    case NativeKind::Button: return createButton(window, info);
    case NativeKind::Static: {
        auto* label = new QLabel;
        // Mouse events over the label go to the client widget beneath it, which hands them to the
        // window manager.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }
    case NativeKind::Edit: return createEdit(window, info);
    case NativeKind::ListBox: return createListBox(window);
    default: return nullptr;
    }
}

// The control must be the one createControl made for the same kind, because the static casts below
// rely on info.kind alone.
void syncControl(QWidget* control, HWND window, const WindowInfo& info)
{
    switch (info.kind) {
    case NativeKind::Button:
        syncButton(control, window, info);
        break;
    case NativeKind::Static: {
        auto* label = static_cast<QLabel*>(control);
        label->setText(labelText(info.text, (info.style & SS_NOPREFIX) != 0));
        // The low four bits again hold one number, the kind of static control.
        const DWORD kind = info.style & 0x0F;
        label->setAlignment((kind == SS_CENTER ? Qt::AlignHCenter : kind == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignTop);
        // Just these three kinds break long lines. Another kind stays on one line and is aligned
        // left.
        label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
        break;
    }
    case NativeKind::Edit:
        syncEdit(static_cast<QLineEdit*>(control), window, info);
        break;
    case NativeKind::ListBox:
        syncListBox(static_cast<QListWidget*>(control), window);
        break;
    default:
        break;
    }
}

}  // namespace platform::qt
