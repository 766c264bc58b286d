#pragma once
// Binary fixtures kept as text under tests/data: lines of hexadecimal
// digits, with '#' starting a comment to the end of its line and blanks
// ignored.
#include <string>

namespace testkit {

// The bytes of the fixture at the path below tests/data; empty (with a
// test failure) when it cannot be read or holds anything but pairs of
// hexadecimal digits.
std::string ReadHexFixture(const std::string& path);

} // namespace testkit
