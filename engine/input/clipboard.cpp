#include "engine/input/clipboard.h"

#include "platform/win32/clipboard.h"

namespace input {

bool SetClipboardText(const std::u16string& text) { return platform::SetClipboardText(text); }

bool GetClipboardText(std::string& text) { return platform::GetClipboardText(text); }

} // namespace input
