#pragma once
// A sample's decoded frames, shared by every channel that plays them.
#include <memory>
#include <vector>

#include "platform/bass/source.h"

namespace bass {

using SampleFrames = std::shared_ptr<const std::vector<float>>;

std::unique_ptr<Source> MakeMemorySource(SampleFrames frames, SoundFormat format);

} // namespace bass
