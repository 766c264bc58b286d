/*
 * Turns the words of one recipe line into the bytes of a PNG or a cursor file, chosen by the
 * path's extension. The path, extension and sides are checked before anything is painted. A PNG is
 * one painted picture passed to the encoder. A cursor first has its own keys taken out of the
 * words; for an animation the rest is split into one word list per frame, and each list is painted
 * like a picture of its own.
 */
#include "tools/imagegen/image_recipe.h"

#include <algorithm>
#include <vector>

#include "platform/d3dx9/image_encode.h"
#include "tools/common/output_path.h"
#include "tools/common/recipe_params.h"
#include "tools/imagegen/cursor_encode.h"
#include "tools/imagegen/image_kinds.h"

namespace imagegen {

namespace {

// Cursor pictures are small.
constexpr uint32_t kMaxCursorSide = 256;
// Ten sixtieths of a second show six frames a second.
constexpr uint32_t kDefaultJiffies = 10;

bool ParseSide(const std::string& text, uint32_t* out)
{
    double value = 0;
    // A number with a fraction differs from its truncated self and is refused: 12.5 against 12.
    // The lower bound of 1 also lets later code subtract 1 from a side without wrapping.
    if (!toolkit::ParseNumber(text, &value) || value != static_cast<int>(value) || value < 1 || value > kMaxSide)
        return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

// The words of one animation frame: each value "a|b|c" gives its frame's
// alternative. The frame count is the alternatives' count, the same for
// every such value (1 without any).
bool SplitFrames(const std::vector<std::string>& words, std::vector<std::vector<std::string>>* frames,
                 std::string* error)
{
    size_t count = 1;
    std::vector<std::vector<std::string>> alternatives;
    for (size_t i = 0; i < words.size(); ++i) {
        std::vector<std::string> parts;
        const size_t eq = words[i].find('=');
        // The first four words are the path, sides and kind, and are kept whole even if they hold
        // '|' or '='.
        if (i < 4 || eq == std::string::npos) {
            parts.push_back(words[i]);
        } else {
            const std::string key = words[i].substr(0, eq + 1), value = words[i].substr(eq + 1);
            for (size_t start = 0;;) {
                const size_t bar = value.find('|', start);
                // At the last alternative `bar` is npos, and substr then stops at the end of the
                // text. "dir=up|down" gives "dir=up" and "dir=down"; a trailing '|' gives an empty
                // last value.
                parts.push_back(key + value.substr(start, bar - start));
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
        }
        // Words with a single value fit any frame count. Once one word has given 3 alternatives, a
        // later one with 2 is refused.
        if (parts.size() > 1 && count > 1 && parts.size() != count) {
            *error = "every value with '|' must give the same number of frames";
            return false;
        }
        count = std::max(count, parts.size());
        alternatives.push_back(std::move(parts));
    }
    frames->assign(count, {});
    // A single value is repeated in every frame; the others give their alternative number f.
    for (size_t f = 0; f < count; ++f)
        for (const std::vector<std::string>& parts : alternatives)
            (*frames)[f].push_back(parts.size() == 1 ? parts[0] : parts[f]);
    return true;
}

// Takes a cursor key out of the words: its whole-number value in [0, max].
bool TakeCursorKey(std::vector<std::string>& words, const std::string& key, uint32_t max, uint32_t* out,
                   std::string* error)
{
    for (size_t i = 4; i < words.size(); ++i) {
        // The '=' is part of the comparison, so a longer key that merely starts with this one does
        // not match.
        if (words[i].compare(0, key.size() + 1, key + "=") != 0)
            continue;
        double value = 0;
        if (!toolkit::ParseNumber(words[i].substr(key.size() + 1), &value) || value != static_cast<int>(value) ||
            value < 0 || value > max) {
            *error = key + ": expected a whole number from 0 to " + std::to_string(max);
            return false;
        }
        *out = static_cast<uint32_t>(value);
        // The word is removed so that the kind's painter is not given a key meant for the cursor.
        // Only the first match is taken.
        words.erase(words.begin() + long(i));
        return true;
    }
    // A missing key is no error: `out` keeps the default the caller put there.
    return true;
}

// Needs at least four words, which MakeImage has checked: word 3 is the kind, and the parameters
// start at word 4. `out` is filled only on success.
bool Paint(const std::vector<std::string>& words, uint32_t width, uint32_t height, CursorPicture* out,
           std::string* error)
{
    Canvas canvas(width, height);
    toolkit::RecipeParams params(words, 4);
    if (!PaintKind(words[3], params, canvas, error))
        return false;
    out->width = width;
    out->height = height;
    out->bgra = canvas.Bgra();
    return true;
}

bool EncodePng(const CursorPicture& picture, std::string* bytes, std::string* error)
{
    d3dx9::ImageView view;
    // The view only points at the picture's bytes, so `picture` must stay alive and unchanged
    // until EncodeImage returns. The pitch is a row's length in bytes, 4 for each pixel.
    view.bgra = picture.bgra.data();
    view.width = picture.width;
    view.height = picture.height;
    view.pitch = picture.width * 4;
    view.hasAlpha = true;
    std::vector<uint8_t> png;
    const d3dx9::Result result = d3dx9::EncodeImage(d3dx9::FileFormat::Png, view, &png);
    if (d3dx9::Failed(result)) {
        *error = std::string("the PNG encoder failed: ") + d3dx9::ResultName(result);
        return false;
    }
    bytes->assign(png.begin(), png.end());
    return true;
}

// ".cur" and ".ani": hot_x, hot_y (the clicking pixel) and, for ".ani",
// jiffies (sixtieths of a second a frame shows) and the frames.
bool MakeCursor(std::vector<std::string> words, bool animated, uint32_t width, uint32_t height,
                toolkit::MadeFile* out, std::string* error)
{
    if (width > kMaxCursorSide || height > kMaxCursorSide) {
        *error = "cursor pictures are at most " + std::to_string(kMaxCursorSide) + " pixels a side";
        return false;
    }
    uint32_t hotX = 0, hotY = 0, jiffies = kDefaultJiffies;
    // These keys go before the frames are split, so they hold for the whole file and can't vary by
    // frame. The hot spot must lie inside the picture: a width of 32 allows 0 to 31. For a ".cur",
    // `jiffies` is not taken and stays among the kind's parameters.
    if (!TakeCursorKey(words, "hot_x", width - 1, &hotX, error) ||
        !TakeCursorKey(words, "hot_y", height - 1, &hotY, error) ||
        (animated && !TakeCursorKey(words, "jiffies", 600, &jiffies, error)))
        return false;
    std::vector<std::vector<std::string>> frameWords;
    if (!animated)
        frameWords.push_back(words);
    else if (!SplitFrames(words, &frameWords, error))
        return false;
    // There is at least one frame, since SplitFrames counts from 1, so frames[0] below exists.
    std::vector<CursorPicture> frames(frameWords.size());
    for (size_t f = 0; f < frames.size(); ++f)
        if (!Paint(frameWords[f], width, height, &frames[f], error))
            return false;
    const std::vector<uint8_t> bytes =
        animated ? EncodeAnimatedCursor(frames, hotX, hotY, jiffies) : EncodeCursor(frames[0], hotX, hotY);
    out->bytes.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace

bool MakeImage(const toolkit::RecipeLine& line, toolkit::MadeFile* out, std::string* error)
{
    const std::vector<std::string>& words = line.words;
    if (words.size() < 4) {
        *error = "expected <path> <width> <height> <kind> [key=value ...]";
        return false;
    }
    if (!toolkit::CheckOutputPath(words[0], error))
        return false;
    const std::string extension = toolkit::ExtensionOf(words[0]);
    if (extension != "png" && extension != "cur" && extension != "ani") {
        *error = "'" + words[0] + "' does not end in .png, .cur or .ani";
        return false;
    }
    uint32_t width = 0, height = 0;
    if (!ParseSide(words[1], &width) || !ParseSide(words[2], &height)) {
        *error = "width and height must be whole numbers from 1 to " + std::to_string(kMaxSide);
        return false;
    }
    // Set before painting, so a failed call can leave a path in `out`; the return value tells
    // whether the bytes are there.
    out->path = words[0];
    if (extension != "png")
        return MakeCursor(words, extension == "ani", width, height, out, error);
    CursorPicture picture;
    return Paint(words, width, height, &picture, error) && EncodePng(picture, &out->bytes, error);
}

} // namespace imagegen
