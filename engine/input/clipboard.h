#pragma once
// Text on the system clipboard, for copying and pasting in text inputs.
#include <string>

namespace input {

// Stores the text as Unicode text. False when the clipboard cannot be
// reached or refuses it.
bool SetClipboardText(const std::u16string& text);

// The clipboard's text as UTF-8 bytes into `text` (emptied first). True
// when it is not empty.
bool GetClipboardText(std::string& text);

} // namespace input
