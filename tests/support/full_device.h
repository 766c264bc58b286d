#pragma once
// A stand-in for a full disk: a device that takes every open for writing and
// fails every write with "no space left on device".
#include <string>

#include "tests/support/temp_dir.h"

namespace testkit {

// Makes the device at `relative` inside the folder where devices can be
// made (the test's own copy, so that a writer that wrongly deletes its
// output harms nothing); elsewhere it is the system's /dev/full. "" when
// neither is there.
std::string FullDevice(const TempDir& dir, const std::string& relative);

// True while the path still names a character device.
bool IsDevice(const std::string& path);

} // namespace testkit
