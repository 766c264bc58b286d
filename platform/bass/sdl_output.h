#pragma once
// The sound system's output through SDL: the mixer is called from SDL's
// audio thread for every block it plays.
#include <cstdint>
#include <string>
#include <vector>

namespace bass {

// Opens a named output (empty: the default) for stereo float at
// `frequency` and starts it; false when SDL's audio or the output fails.
bool OpenSdlOutput(const std::string& name, uint32_t frequency);
// Waits for the audio thread to leave the mixer, then closes the output.
// The caller must not hold the mixer's lock.
void CloseSdlOutput();
// The named outputs and the driver's name; false when SDL's audio does not start.
bool ListSdlOutputs(std::vector<std::string>* names, std::string* driver);

} // namespace bass
