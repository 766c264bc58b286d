#pragma once
// Mouse cursors from cursor files: ".cur" (and ".ico") files with images
// stored as device-independent bitmaps (1, 4, 8, 24 or 32 bits a pixel,
// uncompressed) or as PNG, and the first frame of animated ".ani" files.
// The largest image of a file is taken.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Cursor;

namespace platform {

// One cursor picture: rows from the top, 4 bytes a pixel in the order
// B, G, R, A, and the point that clicks.
struct CursorImage {
    uint32_t width = 0, height = 0;
    uint32_t hotX = 0, hotY = 0;
    std::vector<uint8_t> bgra;
};

// The picture of a cursor file's bytes; false, with the reason, for bytes
// that are no cursor file this reader knows.
bool DecodeCursorFile(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason);

class Cursor {
public:
    // Null, with the reason, when the file cannot be read or decoded, or the
    // system cannot make the cursor.
    static std::unique_ptr<Cursor> FromFile(const std::string& path, std::string* reason);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Makes it the cursor of the game's windows.
    void Show() const;

private:
    explicit Cursor(SDL_Cursor* cursor) : cursor_(cursor) {}
    SDL_Cursor* cursor_;
};

} // namespace platform
