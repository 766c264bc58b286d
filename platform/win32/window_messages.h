#pragma once
// The window messages that input arrives as, with the numbers the window
// procedure switches on, and the packing of their parameters.
#include <cstdint>
#include <string>

namespace platform {

enum Message : uint32_t {
    WM_SIZE = 0x0005,
    WM_CLOSE = 0x0010,
    WM_SETTINGCHANGE = 0x001A,
    WM_NCMOUSEMOVE = 0x00A0,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_SYSCOMMAND = 0x0112,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEWHEEL = 0x020A,
    WM_CAPTURECHANGED = 0x0215,
    WM_POWERBROADCAST = 0x0218,
    WM_ENTERSIZEMOVE = 0x0231,
    WM_EXITSIZEMOVE = 0x0232,
    WM_DROPFILES = 0x0233,
    WM_NCMOUSELEAVE = 0x02A2,
    WM_MOUSELEAVE = 0x02A3,
    WM_WTSSESSION_CHANGE = 0x02B1,
};

// wParam of WM_SIZE.
enum : uint32_t {
    SIZE_RESTORED = 0,
    SIZE_MINIMIZED = 1,
    SIZE_MAXIMIZED = 2,
    SIZE_MAXSHOW = 3,
    SIZE_MAXHIDE = 4,
};

// wParam of WM_SETTINGCHANGE when the display's shape changed (it turned
// between landscape and portrait).
inline constexpr uint32_t kSettingDisplayShape = 24;

// wParam of WM_SYSCOMMAND (the low four bits are the system's own).
enum : uint32_t {
    SC_SCREENSAVE = 0xF140,
    SC_MONITORPOWER = 0xF170,
};

// wParam of WM_POWERBROADCAST.
enum : uint32_t {
    PBT_APMSUSPEND = 0x0004,
    PBT_APMRESUMEAUTOMATIC = 0x0012,
};

// wParam of WM_WTSSESSION_CHANGE.
enum : uint32_t {
    WTS_SESSION_LOCK = 0x7,
    WTS_SESSION_UNLOCK = 0x8,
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
    // both signed 16-bit. WM_SIZE: the client width in the low word and
    // the height in the high word.
    int64_t lParam = 0;
    // WM_DROPFILES: the path of one dropped file (one message per file).
    std::string text;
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
