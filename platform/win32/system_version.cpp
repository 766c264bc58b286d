/*
 * Builds a constant record without asking the system it runs on.
 */
#include "platform/win32/system_version.h"

namespace platform {

SystemVersion GetSystemVersion()
{
    return SystemVersion{10, 0};
}

} // namespace platform
