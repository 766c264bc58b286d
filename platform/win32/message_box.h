#pragma once
// The start-up message box: a modal box with an OK button where a display
// can show one. Without a display (no display server, or the offscreen and
// dummy drivers of headless runs) the text goes to standard error instead,
// so nothing ever waits for a click that cannot come.
#include <string>

namespace platform {

class Window;

enum class MessageBoxKind { Error, Warning, Information };

// True when the box was shown and closed; false when the text went to
// standard error only. The caller logs the message either way.
bool ShowMessageBox(const std::string& title, const std::string& text, MessageBoxKind kind,
                    const Window* parent = nullptr);

} // namespace platform
