#pragma once
// The demo content of the repository's data folder, for tests that check
// the program's own layouts and tables.
#include <string>

namespace testkit {

// The file's text, by its path below data/; "" (with a test failure) when
// it cannot be read.
std::string ReadDemoFile(const std::string& path);

} // namespace testkit
