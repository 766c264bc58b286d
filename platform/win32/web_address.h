#pragma once
// Opening a web address in the user's browser.
#include <string>

namespace platform {

// True for an "http://" or "https://" address (scheme in any case) with
// something after the scheme and no blank or control character.
bool IsWebAddress(const std::string& address);

// Runs xdg-open with the address as its one argument, never through a
// shell, and reaps it in the background. False, with the reason, for an
// address IsWebAddress refuses or when the program cannot be started.
bool OpenWebAddress(const std::string& address, std::string* reason = nullptr);

} // namespace platform
