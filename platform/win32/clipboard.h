#pragma once
// The system clipboard's text.
#include <string>

namespace platform {

// Puts UTF-16 text on the clipboard (a lone surrogate becomes U+FFFD).
// False when the clipboard cannot be reached or refuses the text.
bool SetClipboardText(const std::u16string& text);

// The clipboard's text as UTF-8 into `out` (emptied first). False when the
// clipboard cannot be reached or holds no text.
bool GetClipboardText(std::string& out);

} // namespace platform
