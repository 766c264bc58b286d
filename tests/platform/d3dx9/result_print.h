#pragma once
// Results print by name in failure messages.
#include <ostream>

#include "platform/d3dx9/result_codes.h"

namespace d3dx9 {

inline void PrintTo(Result r, std::ostream* os) { *os << ResultName(r); }

} // namespace d3dx9
