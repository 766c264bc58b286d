#pragma once
// The window messages that input arrives as, with the numbers the window
// procedure switches on, and the packing of their parameters.
#include <cstdint>

namespace platform {

enum Message : uint32_t {
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEWHEEL = 0x020A,
    WM_MOUSELEAVE = 0x02A3,
};

// Low word of wParam of the mouse messages: the buttons and modifier keys
// held when the message was made.
enum : uint32_t {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};

// One wheel notch.
inline constexpr int32_t WHEEL_DELTA = 120;

// lParam bits of the key messages.
enum : uint32_t {
    kKeyRepeatCountMask = 0xFFFF,
    kKeyAltHeldBit = 1u << 29,     // Alt was down when the key message was made
    kKeyPreviousDownBit = 1u << 30, // the key was already down (auto-repeat, release)
    kKeyReleaseBit = 1u << 31,
};

struct WindowMessage {
    uint32_t message = 0;
    // Key messages: the virtual-key code. WM_CHAR: one UTF-16 code unit.
    // Mouse messages: MK_ flags in the low word; WM_MOUSEWHEEL adds the
    // signed wheel amount (multiples of WHEEL_DELTA) in the high word.
    uint64_t wParam = 0;
    // Key messages: repeat count and the bits above. Mouse messages: the
    // cursor in client pixels, x in the low word and y in the high word,
    // both signed 16-bit.
    int64_t lParam = 0;
};

inline int64_t PackPoint(int32_t x, int32_t y)
{
    return static_cast<int64_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                static_cast<uint16_t>(x));
}

// The signed words of a parameter (client x and y of a mouse message, the
// wheel amount of WM_MOUSEWHEEL).
inline int32_t SignedLowWord(uint64_t value) { return static_cast<int16_t>(value & 0xFFFF); }
inline int32_t SignedHighWord(uint64_t value) { return static_cast<int16_t>((value >> 16) & 0xFFFF); }

} // namespace platform
