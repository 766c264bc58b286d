#pragma once
// Tracker music through libopenmpt, rendered as stereo float.
#include <cstddef>
#include <memory>

#include "platform/bass/source.h"

namespace bass {

// The module is copied; null, with the reason in the last error, when
// libopenmpt does not take the data.
std::unique_ptr<Source> OpenTracker(const void* data, size_t size, uint32_t frequency);

} // namespace bass
