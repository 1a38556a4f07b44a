#pragma once
// 16-bit handles, one distinct type per kind. A handle converts to and from WORD only explicitly,
// so it fits a window word or a WPARAM as the program needs, but a bitmap can never be passed
// where a window is expected. 0 is the null handle of every kind.
#include "win16_types.h"

#include <compare>

template <class Kind>
struct Handle {
    WORD value = 0;

    constexpr Handle() = default;
    constexpr explicit Handle(WORD raw) : value(raw) {}
    constexpr Handle(std::nullptr_t) {}

    constexpr explicit operator WORD() const { return value; }
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator!() const { return value == 0; }
    friend constexpr bool operator==(Handle, Handle) = default;
    friend constexpr auto operator<=>(Handle, Handle) = default;
};

namespace handle_kind {
struct Window;
struct GlobalMemory;
struct LocalMemory;
struct GdiObject;
struct DeviceContext;
struct Menu;
struct Cursor;
struct Icon;
struct Instance;
struct Resource;
}  // namespace handle_kind

using HWND = Handle<handle_kind::Window>;
using HGLOBAL = Handle<handle_kind::GlobalMemory>;
using HLOCAL = Handle<handle_kind::LocalMemory>;
using HDC = Handle<handle_kind::DeviceContext>;
using HMENU = Handle<handle_kind::Menu>;
using HCURSOR = Handle<handle_kind::Cursor>;
using HICON = Handle<handle_kind::Icon>;
using HINSTANCE = Handle<handle_kind::Instance>;
using HMODULE = HINSTANCE;
using HRSRC = Handle<handle_kind::Resource>;

// GDI objects share one handle space, as SelectObject and DeleteObject take any of them; each
// kind still gets its own type so that a pen cannot be handed where a bitmap is wanted.
namespace handle_kind {
struct Bitmap;
struct Pen;
struct Brush;
struct Font;
struct Palette;
}  // namespace handle_kind

using HGDIOBJ = Handle<handle_kind::GdiObject>;
using HBITMAP = Handle<handle_kind::Bitmap>;
using HPEN = Handle<handle_kind::Pen>;
using HBRUSH = Handle<handle_kind::Brush>;
using HFONT = Handle<handle_kind::Font>;
using HPALETTE = Handle<handle_kind::Palette>;

// Any specific GDI handle widens to HGDIOBJ; the reverse needs the explicit WORD round trip.
template <class Kind>
constexpr HGDIOBJ toGdiObject(Handle<Kind> h) { return HGDIOBJ(h.value); }
