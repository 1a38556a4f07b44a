// The LISTBOX class: a list of strings with one selection, sorted when LBS_SORT asks. With
// LBS_NOTIFY the parent hears LBN_SELCHANGE and LBN_DBLCLK.
// Items are limited to 255 characters, so a 256-byte buffer always takes LB_GETTEXT's answer.
// Not done: multiple selection.
#include "control_state.h"

#include <algorithm>
#include <cstring>

namespace platform::user {
namespace {

constexpr int kItemHeight = 16;
constexpr std::size_t kMaxItemLength = 255;

bool notifies(HWND listBox) { return (GetWindowLong(listBox, GWL_STYLE) & LBS_NOTIFY) != 0; }

// Copies the string behind a message parameter into an item. A null pointer gives an empty item,
// and anything past 255 bytes is cut off.
std::string itemText(LPARAM lParam)
{
    const char* text = platform::paramPointer<const char>(lParam);
    std::string item = text ? text : "";
    if (item.size() > kMaxItemLength) {
        item.resize(kMaxItemLength);
    }
    return item;
}

// Puts the text at `index` and returns the position used. An index below 0 or past the end
// appends, so LB_INSERTSTRING with -1 adds at the bottom.
LRESULT insertItem(HWND listBox, ControlState& control, int index, std::string text)
{
    auto& items = control.items;
    if (index < 0 || index > static_cast<int>(items.size())) {
        index = static_cast<int>(items.size());
    }
    items.insert(items.begin() + index, std::move(text));
    // The selection follows its item, not its number: with item 2 selected, an insert at 1 makes
    // it 3. With nothing selected it is -1, which is below every valid index and stays put.
    if (control.selection >= index) {
        ++control.selection;
    }
    controlChanged(listBox);
    return index;
}

// Binary search that ignores case, so the items must already be in folded order. The upper bound
// places a new string after those equal to it, which keeps equal strings in the order they were
// added.
int sortedPosition(const std::vector<std::string>& items, const std::string& text)
{
    const std::string key = foldCase(text);
    const auto position = std::upper_bound(items.begin(), items.end(), key, [](const std::string& k, const std::string& item) {
        return k < foldCase(item);
    });
    return static_cast<int>(position - items.begin());
}

// Searches the items after `start` first, wraps round and tries `start` itself last. With three
// items and start 2 the order is 0, 1, 2; start -1 begins at item 0. Case is ignored, and an empty
// prefix matches the first item tried.
LRESULT findPrefix(const ControlState& control, int start, const std::string& prefix, bool exact)
{
    const int count = static_cast<int>(control.items.size());
    const std::string key = foldCase(prefix);
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step + count) % count;
        const std::string item = foldCase(control.items[static_cast<std::size_t>(index)]);
        if (exact ? item == key : item.compare(0, key.size(), key) == 0) {
            return index;
        }
    }
    return LB_ERR;
}

}  // namespace

// Both messages and user input change the selection here. An index outside the list becomes -1,
// meaning nothing selected, and choosing the current item again neither redraws nor notifies.
// Input handlers pass `notify` as true; the LB_ messages pass false, so a program's own change is
// not reported back to it.
void setListSelection(HWND listBox, int index, bool notify)
{
    Window* window = findWindow(listBox);
    if (!window) {
        return;
    }
    ControlState& control = controlState(*window);
    if (index < -1 || index >= static_cast<int>(control.items.size())) {
        index = -1;
    }
    if (control.selection == index) {
        return;
    }
    control.selection = index;
    controlChanged(listBox);
    if (notify && notifies(listBox)) {
        notifyParent(listBox, LBN_SELCHANGE);
    }
}

void listDoubleClick(HWND listBox, int index)
{
    setListSelection(listBox, index, true);
    // The parent's LBN_SELCHANGE handler may have destroyed the list box, so the handle is checked
    // again before the second notification.
    if (IsWindow(listBox) && notifies(listBox)) {
        notifyParent(listBox, LBN_DBLCLK);
    }
}

LRESULT listBoxProcedure(HWND listBox, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = findWindow(listBox);
    if (!window) {
        return 0;
    }
    ControlState& control = controlState(*window);
    const int count = static_cast<int>(control.items.size());
    // The cast keeps the sign of a 16-bit index, so 0xFFFF arrives as -1.
    const int index = static_cast<SHORT>(wParam);
    switch (message) {
    case LB_ADDSTRING: {
        std::string text = itemText(lParam);
        const int position = (window->style & LBS_SORT) ? sortedPosition(control.items, text) : count;
        return insertItem(listBox, control, position, std::move(text));
    }
    case LB_INSERTSTRING:
        return insertItem(listBox, control, index, itemText(lParam));
    case LB_DELETESTRING:
        if (index < 0 || index >= count) {
            return LB_ERR;
        }
        control.items.erase(control.items.begin() + index);
        // Deleting the selected item leaves nothing selected; deleting one above it moves the
        // selection up. With 3 selected, deleting 1 gives 2 and deleting 3 gives -1.
        control.selection = control.selection == index ? -1 : control.selection - (control.selection > index ? 1 : 0);
        controlChanged(listBox);
        return count - 1;
    case LB_RESETCONTENT:
        control.items.clear();
        control.selection = -1;
        control.topIndex = 0;
        controlChanged(listBox);
        return 0;
    case LB_SETCURSEL:
        setListSelection(listBox, index, false);
        // An index outside the list has cleared the selection by now, yet the answer is still
        // LB_ERR, as it is for -1.
        return index >= 0 && index < count ? index : LB_ERR;
    case LB_GETCURSEL:
        return control.selection >= 0 ? control.selection : LB_ERR;
    case LB_SETSEL:
        setListSelection(listBox, wParam ? static_cast<SHORT>(LOWORD(static_cast<std::uint32_t>(lParam))) : -1, false);
        return 0;
    case LB_GETSEL:
        return index >= 0 && index < count ? (control.selection == index ? 1 : 0) : LB_ERR;
    case LB_GETTEXT: {
        char* buffer = platform::paramPointer<char>(lParam);
        if (index < 0 || index >= count || !buffer) {
            return LB_ERR;
        }
        const std::string& item = control.items[static_cast<std::size_t>(index)];
        // The extra byte is the terminating zero, which the returned length leaves out.
        std::memcpy(buffer, item.c_str(), item.size() + 1);
        return static_cast<LRESULT>(item.size());
    }
    case LB_GETTEXTLEN:
        return index >= 0 && index < count ? static_cast<LRESULT>(control.items[static_cast<std::size_t>(index)].size())
                                           : LB_ERR;
    case LB_GETCOUNT:
        return count;
    case LB_GETTOPINDEX:
        return control.topIndex;
    case LB_FINDSTRING:
        return count ? findPrefix(control, index, itemText(lParam), false) : LB_ERR;
    case LB_SELECTSTRING: {
        const LRESULT found = count ? findPrefix(control, index, itemText(lParam), false) : LB_ERR;
        if (found != LB_ERR) {
            setListSelection(listBox, static_cast<int>(found), false);
        }
        return found;
    }
    case LB_DIR:
        return fillDirectoryList(listBox, wParam, itemText(lParam));
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const int y = static_cast<SHORT>(HIWORD(static_cast<std::uint32_t>(lParam)));
        // With topIndex 3, a click at y 40 falls in the third visible row: 3 + 40 / 16 = 5.
        const int clicked = control.topIndex + y / kItemHeight;
        SetFocus(listBox);
        // The sign of y needs its own test because division rounds toward zero: -5 / 16 is 0 and
        // would pick the top row.
        if (y >= 0 && clicked < count) {
            if (message == WM_LBUTTONDBLCLK) {
                listDoubleClick(listBox, clicked);
            } else {
                setListSelection(listBox, clicked, true);
            }
        }
        return 0;
    }
    case WM_KEYDOWN: {
        // With nothing selected `next` starts at -1, so both Up and Down land on item 0. At either
        // end the index is held there, and setListSelection then sees no change and sends nothing.
        int next = control.selection;
        switch (wParam) {
        case VK_UP: next = std::max(0, next - 1); break;
        case VK_DOWN: next = std::min(count - 1, next + 1); break;
        case VK_HOME: next = 0; break;
        case VK_END: next = count - 1; break;
        default: return 0;
        }
        if (count > 0) {
            setListSelection(listBox, next, true);
        }
        return 0;
    }
    default:
        return DefWindowProc(listBox, message, wParam, lParam);
    }
}

}  // namespace platform::user
