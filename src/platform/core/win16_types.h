/*
 * Packs and unpacks words, bytes and colour channels by shifting unsigned values, and lays out
 * points and rectangles as 16-bit fields whose total sizes are checked at compile time.
 */
#pragma once
// The classic scalar types of the window system, with the widths the program's records rely on:
// WPARAM is 16 bits, LPARAM 32 bits, and "int"-like record fields are int16_t.
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using SHORT = std::int16_t;
using UINT = std::uint16_t;
using BOOL = std::int16_t;
using WPARAM = std::uint16_t;
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;
using COLORREF = std::uint32_t;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr WORD LOWORD(std::uint32_t value) { return static_cast<WORD>(value & 0xFFFFu); }
constexpr WORD HIWORD(std::uint32_t value) { return static_cast<WORD>((value >> 16) & 0xFFFFu); }
constexpr BYTE LOBYTE(WORD value) { return static_cast<BYTE>(value & 0xFFu); }
constexpr BYTE HIBYTE(WORD value) { return static_cast<BYTE>((value >> 8) & 0xFFu); }
// The low word goes in the lower half: 0x5678 and 0x1234 give 0x12345678. A high word from 0x8000
// up makes the result negative, yet LOWORD and HIWORD recover both halves.
constexpr LPARAM MAKELONG(WORD low, WORD high)
{
    return static_cast<LPARAM>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
// Red is the lowest byte, so RGB(255, 128, 0) is 0x000080FF.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFFu); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFFu); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFFu); }

struct POINT {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

struct RECT {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};
// Stops the build if padding or a wider field changes the record sizes.
static_assert(sizeof(POINT) == 4);
static_assert(sizeof(RECT) == 8);
