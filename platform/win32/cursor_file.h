#pragma once
// Mouse cursors from cursor files: ".cur" (and ".ico") files with images
// stored as device-independent bitmaps (1, 4, 8, 24 or 32 bits a pixel,
// uncompressed) or as PNG, and animated ".ani" files, whose frames are such
// files, shown in the file's order at the file's rates. The largest image
// of each file is taken.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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

// One step of an animation: the frame shown and for how long.
struct CursorStep {
    uint32_t frame = 0;
    float seconds = 0.0f;
};

// Every picture of a cursor file and the order they show in; a still
// cursor has one frame and one step.
struct CursorAnimation {
    std::vector<CursorImage> frames;
    std::vector<CursorStep> steps; // never empty; each names a frame
};

// Animations longer than these are refused: no pointer needs them, and the
// pictures of a small file must not grow without bound.
inline constexpr uint32_t kMaxCursorFrames = 64;
inline constexpr uint32_t kMaxCursorSteps = 1024;
// An animation's rates count sixtieths of a second.
inline constexpr float kCursorJiffy = 1.0f / 60.0f;

// The pictures of a cursor file's bytes; false, with the reason, for bytes
// that are no cursor file this reader knows.
bool DecodeCursorAnimation(const uint8_t* bytes, size_t size, CursorAnimation* out, std::string* reason);
// The picture shown first.
bool DecodeCursorFile(const uint8_t* bytes, size_t size, CursorImage* out, std::string* reason);

// Where an animation stands: steps forward with the time given.
class CursorTimeline {
public:
    explicit CursorTimeline(std::vector<CursorStep> steps) : steps_(std::move(steps)) {}
    // True when the frame changed.
    bool Advance(float seconds);
    uint32_t Frame() const { return steps_.empty() ? 0 : steps_[step_].frame; }
    size_t StepCount() const { return steps_.size(); }

private:
    std::vector<CursorStep> steps_;
    size_t step_ = 0;
    float into_ = 0.0f; // seconds spent in the current step
};

class Cursor {
public:
    // Null, with the reason, when the file cannot be read or decoded, or the
    // display cannot make the cursor. Where no display shows a pointer the
    // cursor is made and shows nothing.
    static std::unique_ptr<Cursor> FromFile(const std::string& path, std::string* reason);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Makes it the cursor of the game's windows.
    void Show() const;
    // Steps an animated cursor on; the pointer follows when it shows this
    // cursor.
    void Advance(float seconds);
    bool IsAnimated() const { return timeline_.StepCount() > 1; }

private:
    Cursor(std::vector<SDL_Cursor*> frames, std::vector<CursorStep> steps)
        : frames_(std::move(frames)), timeline_(std::move(steps))
    {
    }
    SDL_Cursor* Current() const { return frames_[timeline_.Frame()]; }

    std::vector<SDL_Cursor*> frames_;
    CursorTimeline timeline_;
};

} // namespace platform
