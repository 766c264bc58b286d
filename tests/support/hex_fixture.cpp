/*
 * Decodes text into bytes one digit at a time, dropping comments and blanks before Digit sees a
 * character. Every failure is reported to the test and discards the bytes read so far, so a caller
 * never gets a partial fixture.
 */
#include "tests/support/hex_fixture.h"

#include <cctype>
#include <fstream>

#include <gtest/gtest.h>

namespace testkit {

namespace {

int Digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

} // namespace

std::string ReadHexFixture(const std::string& path)
{
    std::ifstream file(std::string(QUILLFEN_TEST_DATA) + "/" + path);
    if (!file) {
        ADD_FAILURE() << "no fixture " << path;
        return {};
    }
    std::string bytes;
    std::string line;
    // Holds the first digit of a pair, or -1 between pairs. It outlives the line, so a 4 ending
    // one line and a 1 starting the next give 0x41.
    int high = -1;
    while (std::getline(file, line)) {
        // Without a '#', find returns npos and substr keeps the whole line.
        for (const char c : line.substr(0, line.find('#'))) {
            if (std::isspace(static_cast<unsigned char>(c)))
                continue;
            const int value = Digit(c);
            if (value < 0) {
                ADD_FAILURE() << path << ": '" << c << "' is no hexadecimal digit";
                return {};
            }
            if (high < 0) {
                high = value;
            } else {
                bytes.push_back(static_cast<char>(high * 16 + value));
                high = -1;
            }
        }
    }
    if (high >= 0) {
        ADD_FAILURE() << path << ": an odd number of digits";
        return {};
    }
    return bytes;
}

} // namespace testkit
