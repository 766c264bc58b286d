#pragma once
// The calling thread's last error, read by bass::GetLastError.
#include "platform/bass/bass.h"

namespace bass {

void SetLastError(Error error);

} // namespace bass
