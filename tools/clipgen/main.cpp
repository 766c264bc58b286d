// clipgen: writes a short Ogg Theora clip whose frames carry a known colour
// sequence, with an optional sine tone, for tests and the demo content.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/clipgen/clip_encoder.h"
#include "tools/common/failed_output.h"

namespace {

// Gives main the status for a wrong command line, 2, which keeps it apart from the 1 of a failed
// encode or write.
int Usage()
{
    std::fputs("usage: clipgen <out.ogv> [--frames N] [--fps F] [--size WxH] [--keyint N]\n"
               "               [--tone HZ] [--channels N] [--rate HZ] [--packed-alpha LEVEL]\n",
               stderr);
    return 2;
}

// The number must fill the whole text: "12a" stops at the 'a' and fails, as do an empty text and a
// value too large for T, such as 256 for the uint8_t alpha level.
template <typename T> bool ParseNumber(const char* text, T* value)
{
    const char* end = text + std::strlen(text);
    const std::from_chars_result r = std::from_chars(text, end, *value);
    return r.ec == std::errc() && r.ptr == end;
}

// Splits at the first 'x': "64x48" gives width 64 and height 48, while "64x48x2" fails because
// "48x2" is not a number. A bad height leaves the new width already set.
bool ParseSize(const std::string& text, clipgen::ClipSpec* spec)
{
    const size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x).c_str(), &spec->width) &&
           ParseNumber(text.substr(x + 1).c_str(), &spec->height);
}

// Writes straight into the spec, so an option given twice keeps its last value. An unknown name
// and an unreadable value both give false; whether a number makes sense is left to EncodeClip.
bool ParseOption(const std::string& name, const char* value, clipgen::ClipSpec* spec)
{
    if (name == "--frames")
        return ParseNumber(value, &spec->frames);
    if (name == "--fps")
        return ParseNumber(value, &spec->fps);
    if (name == "--size")
        return ParseSize(value, spec);
    if (name == "--keyint")
        return ParseNumber(value, &spec->keyframeInterval);
    if (name == "--tone")
        return ParseNumber(value, &spec->toneHz);
    if (name == "--channels")
        return ParseNumber(value, &spec->audioChannels);
    if (name == "--rate")
        return ParseNumber(value, &spec->audioRate);
    if (name == "--packed-alpha") {
        spec->packedAlpha = true;
        return ParseNumber(value, &spec->alphaLevel);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // The program name, the output path and name-value pairs make an even count, so an odd one
    // means an option lacks its value.
    if (argc < 2 || argc % 2 != 0)
        return Usage();
    clipgen::ClipSpec spec;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (!ParseOption(argv[i], argv[i + 1], &spec)) {
            std::fprintf(stderr, "clipgen: bad option %s %s\n", argv[i], argv[i + 1]);
            return Usage();
        }
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!clipgen::EncodeClip(spec, &bytes, &error)) {
        std::fprintf(stderr, "clipgen: %s\n", error.c_str());
        return 1;
    }
    // Opened only after the encoding succeeded, so bad settings leave an existing file as it was.
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::fprintf(stderr, "clipgen: cannot write %s\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so the close can fail after a full write.
    // It is tested first so that the file is closed after a short write too.
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "clipgen: cannot write %s\n", argv[1]);
        toolkit::RemoveFailedOutput(argv[1]);
        return 1;
    }
    return 0;
}
