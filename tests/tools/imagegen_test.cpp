// Runs the imagegen program on small recipes and reads back the pictures
// with the engine's own decoder.
#include <bit>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "platform/d3dx9/image_decode.h"
#include "platform/win32/cursor_file.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

using toolstest::RunTool;
using toolstest::ToolResult;

// Each call writes the recipe as images.txt in the temp folder and sends the pictures to its out
// subfolder, so the tool's messages name images.txt and results are read back under "out/". A
// failed write of the recipe is recorded but the tool still runs; callers judge the result by the
// returned status and error text.
ToolResult Generate(const testkit::TempDir& dir, const std::string& recipe)
{
    EXPECT_TRUE(dir.WriteFile("images.txt", recipe));
    return RunTool(dir, "imagegen", {dir.Join("images.txt"), dir.Join("out")});
}

// The picture as 0xAARRGGBB values, rows from the top; empty when the file
// does not decode.
struct Picture {
    // Both sides stay 0 when decoding fails, so a size check on such a picture fails without a
    // separate test.
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> argb;
    // There is no range check, so a caller must know that the picture decoded and that the point
    // lies inside it. In an 8 by 4 picture the point (7, 3) is index 3 * 8 + 7 = 31, the last one.
    // The cast makes the product a size_t before it can overflow 32 bits.
    uint32_t At(uint32_t x, uint32_t y) const { return argb[size_t(y) * width + x]; }
};

// Accepts PNG only: a file that decodes well but has another format gives the same empty picture
// as a broken one. A test that gets pixels has therefore also shown that the tool wrote a PNG.
Picture Decode(const std::string& bytes)
{
    d3dx9::DecodedImage image;
    Picture picture;
    // The format is read only after decoding has succeeded, because the short-circuit skips it on
    // failure.
    if (d3dx9::Failed(d3dx9::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &image)) ||
        image.info.fileFormat != d3dx9::FileFormat::Png)
        return picture;
    const d3dx9::PixelLevel& level = image.At(0, 0);
    picture.width = level.width;
    picture.height = level.height;
    // Four bytes in the order blue, green, red, alpha become one number: 99 66 33 FF gives
    // 0xFF336699. The bound i + 3 stops before an incomplete last group, and also holds for an
    // empty buffer. The casts come before the shifts because an alpha of 0x80 or more shifted by
    // 24 would not fit a signed int.
    for (size_t i = 0; i + 3 < level.bgra.size(); i += 4)
        picture.argb.push_back(uint32_t(level.bgra[i + 3]) << 24 | uint32_t(level.bgra[i + 2]) << 16 |
                               uint32_t(level.bgra[i + 1]) << 8 | level.bgra[i]);
    return picture;
}

// Compares alpha, red, green and blue separately, with the tolerance included in the allowed
// range. 0xFF787878 and 0xFF7A7878 are near with a tolerance of 2 but not with 1. Comparing the
// whole numbers would not work, as that one difference of 2 in red counts as 131072 there.
bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        // Both channels become int before the subtraction, so that a darker first colour gives a
        // negative difference; in unsigned arithmetic it would wrap to a huge value and fail.
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance)
            return false;
    }
    return true;
}

// One point of a picture and the colour expected there, as 0xAARRGGBB. The recipes write alpha
// last instead, so colour=#11223380 is expected as 0x80112233.
struct Probe {
    uint32_t x, y;
    uint32_t argb;
    // Zero asks for the exact colour. Cases give a larger value where the point lies on a
    // gradient, a soft edge or a colour that was mixed.
    int tolerance = 0;
};

// The line serves twice: it goes into the recipe as it stands, and the test later cuts the path
// and the width out of it. The path must therefore be its first word and the width its second,
// with one space between.
struct PictureCase {
    std::string line; // "<path> <width> <height> <kind> ..."
    std::vector<Probe> probes;
};

// All cases go into one recipe and one run, so a single bad line fails the whole test before a
// picture is read. The expected values follow from the parameters. In down.png, row 5 of 10 is 5/9
// of the way from black to red, as row 0 has the first colour and row 9 the last: 255 * 5 / 9 is
// about 142, or 0x8E. In checker.png the cells are 8 wide, so x = 31 is in cell 3, an odd one, and
// has colour b.
TEST(Imagegen, PaintsEveryKindAsItsRecipeSays)
{
    // Points inside a shape or band have its exact colour; transparent
    // points are all zero unless the kind keeps the colour under alpha 0.
    const std::vector<PictureCase> cases = {
        {"solid.png 8 4 solid colour=#336699", {{0, 0, 0xFF336699}, {7, 3, 0xFF336699}}},
        {"half.png 3 3 solid colour=#11223380", {{1, 1, 0x80112233}}},
        {"down.png 4 10 linear from=#000000 to=#ff0000", {{0, 0, 0xFF000000}, {3, 9, 0xFFFF0000}, {2, 5, 0xFF8E0000, 1}}},
        {"up.png 4 10 linear from=#000000 to=#ff0000 dir=up", {{0, 0, 0xFFFF0000}, {3, 9, 0xFF000000}}},
        {"left.png 10 2 linear from=#0000ff to=#ffffff dir=left", {{9, 0, 0xFF0000FF}, {0, 1, 0xFFFFFFFF}}},
        {"radial.png 64 64 radial inner=#ffffff outer=#000000 radius=16",
         {{0, 0, 0xFF000000}, {48, 32, 0xFF000000}, {32, 32, 0xFFFFFFFF, 12}, {40, 32, 0xFF787878, 2}}},
        {"checker.png 32 32 checker a=#ff0000 b=#0000ff cell=8",
         {{0, 0, 0xFFFF0000}, {7, 7, 0xFFFF0000}, {8, 0, 0xFF0000FF}, {8, 8, 0xFFFF0000}, {31, 0, 0xFF0000FF},
          {0, 31, 0xFF0000FF}}},
        {"ui/button.png 64 32 button fill=#102030 border=#ffffff border_width=3 radius=8",
         {{32, 16, 0xFF102030}, {32, 1, 0xFFFFFFFF}, {1, 16, 0xFFFFFFFF}, {0, 0, 0}, {63, 31, 0}}},
        {"frame.png 32 32 frame border=#ff0000 border_width=4",
         {{16, 16, 0}, {1, 16, 0xFFFF0000}, {0, 0, 0xFFFF0000}, {31, 31, 0xFFFF0000}, {5, 5, 0}}},
        {"disc.png 32 32 disc colour=#00ff00 soft=4", {{16, 16, 0xFF00FF00}, {0, 0, 0x0000FF00}, {16, 1, 0x5E00FF00, 2}}},
        {"softrect.png 32 32 softrect colour=#ff0000 soft=8",
         {{16, 16, 0xFFFF0000}, {4, 16, 0x8FFF0000, 10}, {16, 31, 0x10FF0000, 10}, {12, 20, 0xFFFF0000, 2}}},
        {"cross.png 32 32 cross colour=#ffffff", {{16, 16, 0xFFFFFFFF}, {16, 3, 0}, {3, 16, 0}}},
        {"tick.png 32 32 tick colour=#00ff00 thickness=4", {{12, 25, 0xFF00FF00}, {2, 2, 0}, {28, 28, 0}}},
        {"star.png 32 32 star colour=#ffd040 outline=#000000 outline_width=2",
         {{15, 16, 0xFFFFD040}, {0, 0, 0}, {31, 31, 0}}},
        {"icons/pointer.png 32 32 arrow colour=#ffffff outline=#000000 outline_width=2 dir=pointer",
         {{5, 13, 0xFFFFFFFF}, {2, 13, 0xFF000000}, {31, 0, 0}, {0, 31, 0}}},
        {"right.png 32 32 arrow colour=#ffffff dir=right", {{4, 16, 0xFFFFFFFF}, {16, 4, 0}}},
        {"down_arrow.png 32 32 arrow colour=#ffffff dir=down", {{16, 4, 0xFFFFFFFF}, {4, 16, 0}}},
        {"left_arrow.png 32 32 arrow colour=#ffffff dir=left", {{27, 16, 0xFFFFFFFF}, {16, 27, 0}}},
        {"up_arrow.png 32 32 arrow colour=#ffffff dir=up", {{16, 27, 0xFFFFFFFF}, {27, 16, 0}}},
        // The things of the demo rooms: their parts, what their options add
        // or take away, and the clear space around them.
        {"hall.png 512 256 room wall=#6a4a5a trim=#4a2a18 floor=#7a5a38",
         {{10, 139, 0xFF6A4A5A, 2}, {10, 142, 0xFF4A2A18}, {100, 255, 0xFF7A5A38, 3}}},
        {"key.png 128 128 key colour=#d0a840", {{48, 64, 0xFFD0A840}, {32, 64, 0}, {80, 64, 0xFFD0A840}}},
        {"key_bow.png 128 128 key colour=#d0a840 part=bow", {{48, 64, 0xFFD0A840}, {80, 64, 0}}},
        {"key_blade.png 128 128 key colour=#d0a840 part=blade", {{48, 64, 0}, {80, 64, 0xFFD0A840}}},
        {"chest.png 256 256 chest wood=#7a4a20 metal=#c8a040",
         {{112, 125, 0xFFC8A040}, {128, 200, 0xFF7A4A20}, {128, 20, 0}}},
        {"chest_open.png 256 256 chest wood=#7a4a20 metal=#c8a040 open=yes",
         {{128, 106, 0xFF25160A, 1}, {102, 120, 0xFFC8A040}, {128, 200, 0xFF7A4A20}}},
        {"lamp.png 128 256 lamp metal=#a07830 glass=#c8d8e0", {{64, 115, 0xFFC8D8E0}, {64, 190, 0xFFA07830}, {5, 5, 0}}},
        {"lamp_lit.png 128 256 lamp metal=#a07830 glass=#c8d8e0 lit=yes", {{64, 115, 0xFFFFF2B3, 1}}},
        {"oilcan.png 128 128 oilcan colour=#6a8090", {{61, 90, 0xFF6A8090}, {120, 120, 0}}},
        {"door.png 256 512 door wood=#6a3a18 frame=#3a2010",
         {{205, 276, 0xFFD8B050}, {8, 256, 0xFF3A2010}, {128, 150, 0xFF502C12, 1}}},
        {"painting.png 256 256 painting frame=#c8a040 sky=#7ab0d8 land=#4a7a3a",
         {{174, 77, 0xFFF0D070}, {60, 60, 0xFF7AB0D8}, {128, 210, 0xFF4A7A3A}, {8, 128, 0xFFC8A040}}},
        // The face with the hair above it, the coat below, the backdrop
        // beside, the frame round it.
        {"portrait.png 128 128 portrait frame=#c8a040 backdrop=#203040 skin=#e0b890 coat=#3a3070",
         {{64, 54, 0xFFE0B890}, {64, 22, 0xFF4A3018}, {64, 100, 0xFF3A3070}, {20, 40, 0xFF203040},
          {4, 64, 0xFFC8A040}}},
        // Four teeth, the first between 18 and 45 degrees from the top, a gap
        // before it; the darker hub in the middle.
        {"gear.png 128 128 gear colour=#c8a040 teeth=4",
         {{94, 15, 0xFFC8A040}, {49, 8, 0}, {100, 64, 0xFFC8A040}, {64, 64, 0xFF645020, 1}, {0, 0, 0}}},
        // The dial with its twelve o'clock mark, the dark window, the case.
        {"clock.png 128 256 clock wood=#4a2a12 face=#f0e6c8",
         {{64, 40, 0xFFF0E6C8}, {64, 24, 0xFF48453C, 1}, {64, 190, 0xFF1E1107, 1}, {4, 240, 0xFF4A2A12}}},
        {"hand.png 64 64 hand colour=#202020", {{32, 32, 0xFF202020}, {32, 28, 0xFF202020}, {32, 56, 0}, {8, 8, 0}}},
        // The desk's top, the knob of its drawer, a leg, the clear corner.
        {"desk.png 256 128 desk wood=#7a4a26",
         {{128, 50, 0xFF7A4A26}, {128, 90, 0xFFD8B050}, {15, 120, 0xFF55331A, 1}, {2, 5, 0}}},
        {"inkpot.png 64 64 inkpot glass=#a8c8d0 ink=#1a2a78", {{32, 48, 0xFF1A2A78}, {32, 22, 0xFFA8C8D0}, {2, 2, 0}}},
        // A bird sitting, facing right: body, tail, beak.
        {"bird.png 64 32 bird colour=#5a6a8a", {{19, 18, 0xFF5A6A8A}, {6, 16, 0xFF4C5A75, 1}, {51, 15, 0xFFE0A030}, {62, 2, 0}}},
        // In flight: two frames, the wing up in the first and down in the second.
        {"bird_fly.png 128 32 bird colour=#5a6a8a pose=fly",
         {{31, 8, 0xFF3F4A61, 1}, {95, 8, 0}, {95, 25, 0xFF3F4A61, 1}, {31, 25, 0}}},
        // A domino lying, 1 on the left and 2 on the right with the divider
        // between; on a tall canvas it stands, 0 on top and 3 below.
        {"domino.png 128 64 domino a=1 b=2",
         {{32, 32, 0xFF202020}, {96, 32, 0xFFF0E8D8}, {80, 16, 0xFF202020}, {112, 48, 0xFF202020},
          {64, 32, 0xFF202020}, {0, 0, 0}}},
        {"domino_up.png 64 128 domino a=0 b=3",
         {{32, 32, 0xFFF0E8D8}, {32, 96, 0xFF202020}, {16, 80, 0xFF202020}, {32, 64, 0xFF202020}}},
        // The ace of the second suit: one red diamond at the top left on the
        // card's face; a court card of the fourth suit: black marks on its band.
        {"card_ace.png 64 128 card suit=2 rank=1",
         {{16, 20, 0xFFC82020}, {48, 20, 0xFFF8F4EA}, {32, 100, 0xFFF8F4EA}, {0, 0, 0}}},
        {"card_queen.png 64 128 card suit=4 rank=12",
         {{16, 20, 0xFF202028}, {48, 84, 0xFF202028}, {32, 110, 0xFFD1CEC7, 2}, {32, 124, 0xFFF8F4EA}}},
        // A turn of pipe, up and right, on its slate tile; a start's round cap in the middle.
        {"pipe.png 64 64 pipe colour=#c89850 sides=ur",
         {{32, 6, 0xFFC89850}, {58, 32, 0xFFC89850}, {6, 32, 0xFF5C646C}, {32, 58, 0xFF5C646C}}},
        {"pipe_start.png 64 64 pipe colour=#50a060 sides=u end=yes",
         {{32, 32, 0xFF50A060}, {32, 6, 0xFF50A060}, {32, 52, 0xFF5C646C}, {52, 32, 0xFF5C646C}}},
    };
    // The comment and the blank line at the top also check that the tool skips both.
    std::string recipe = "# every kind\n\n";
    for (const PictureCase& c : cases)
        recipe += c.line + "\n";

    testkit::TempDir dir;
    const ToolResult run = Generate(dir, recipe);
    // Stops here when the run failed, since there would be no pictures to compare; the tool's
    // error text tells which line was at fault.
    ASSERT_EQ(run.status, 0) << run.err;
    for (const PictureCase& c : cases) {
        // The path ends at the first space, so "ui/button.png 64 32 button ..." gives
        // ui/button.png, and the file is looked for in that subfolder of the output.
        const std::string path = c.line.substr(0, c.line.find(' '));
        const Picture picture = Decode(dir.ReadFile("out/" + path));
        // This must stop the test and not just record a failure, because At below would index an
        // empty vector.
        ASSERT_FALSE(picture.argb.empty()) << path;
        // Skips the path and its space; stoul then stops at the first character that is not a
        // digit, so the rest of the line does no harm. For "solid.png 8 4 solid" it reads 8.
        const uint32_t width = std::stoul(c.line.substr(path.size() + 1));
        EXPECT_EQ(picture.width, width) << path;
        // On a failure the message switches to hex only after the coordinates, so the point is
        // printed in decimal and both colours in hex.
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(picture.At(p.x, p.y), p.argb, p.tolerance))
                << path << " at " << p.x << "," << p.y << ": " << std::hex << picture.At(p.x, p.y) << " wanted "
                << p.argb;
    }
}

// Two recipe lines differ only in their path and the third also in its seed, so a difference
// between the pictures can come from the seed alone.
TEST(Imagegen, NoiseFollowsItsSeed)
{
    testkit::TempDir dir;
    const ToolResult run = Generate(dir, "a.png 16 16 noise a=#000000 b=#ffffff seed=5\n"
                                         "b.png 16 16 noise a=#000000 b=#ffffff seed=5\n"
                                         "c.png 16 16 noise a=#000000 b=#ffffff seed=6\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Compares whole files byte for byte, so the encoding must be repeatable too, and not just the
    // pixels.
    EXPECT_EQ(dir.ReadFile("out/a.png"), dir.ReadFile("out/b.png"));
    EXPECT_NE(dir.ReadFile("out/a.png"), dir.ReadFile("out/c.png"));
    const Picture picture = Decode(dir.ReadFile("out/a.png"));
    // 16 * 16 pixels. This also rules out an empty picture, on which the checks below would prove
    // nothing.
    ASSERT_EQ(picture.argb.size(), 256u);
    // Each starts at the far end of the range, so the first pixel replaces both.
    uint32_t darkest = 255, lightest = 0;
    for (uint32_t argb : picture.argb) {
        // Blue stands for all three channels. Black and white mixed in any proportion have equal
        // channels, so a grey of 0x5A must be exactly 0xFF5A5A5A, fully opaque.
        const uint32_t grey = argb & 0xFF;
        EXPECT_EQ(argb, 0xFF000000 | grey << 16 | grey << 8 | grey); // a mix of the two colours
        darkest = std::min(darkest, grey);
        lightest = std::max(lightest, grey);
    }
    // Rules out a picture that is almost one shade. The subtraction is unsigned and relies on at
    // least one pixel having been seen: with none it would be 0 - 255, which wraps to a huge
    // number and passes. The size check above prevents that.
    EXPECT_GT(lightest - darkest, 100u);
}

// Reads a still cursor and an animated one back through the same platform decoder. The still one
// must come out as an animation of one frame; the animated one gets its three frames from the
// values separated by '|'.
TEST(Imagegen, CursorFilesDecodeWithTheirHotSpotsFramesAndRate)
{
    testkit::TempDir dir;
    // The hot spot counts from 0, so hot_x=7 is the last column of a picture 8 wide. In the second
    // line only the colour has alternatives; its hot_x is given once and has to hold for every
    // frame.
    const ToolResult run = Generate(dir, "cursors/a.cur 8 4 solid colour=#ff000080 hot_x=7 hot_y=2\n"
                                         "cursors/b.ani 4 4 solid colour=#ff0000|#00ff00|#0000ff hot_x=1 jiffies=3\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string still = dir.ReadFile("out/cursors/a.cur");
    // Used for both files. The second decode must replace the first result: if the still frame
    // were kept, the later count would be 4 and not 3.
    platform::CursorAnimation animation;
    ASSERT_TRUE(platform::DecodeCursorAnimation(reinterpret_cast<const uint8_t*>(still.data()), still.size(),
                                                &animation, nullptr));
    // Must stop the test on a wrong count, because the next line takes a reference to the first
    // frame.
    ASSERT_EQ(animation.frames.size(), 1u);
    // Refers into the animation, so it may be used only until the second file is decoded into the
    // same object.
    const platform::CursorImage& picture = animation.frames[0];
    EXPECT_EQ(picture.width, 8u);
    EXPECT_EQ(picture.height, 4u);
    EXPECT_EQ(picture.hotX, 7u);
    EXPECT_EQ(picture.hotY, 2u);
    // Bytes 0 to 3 are the first pixel's blue, green, red and alpha. The colour #ff000080 is
    // therefore stored as 00 00 FF 80, with red at index 2 and alpha at index 3.
    EXPECT_EQ(picture.bgra[3], 0x80) << "the alpha is kept";
    EXPECT_EQ(picture.bgra[2], 0xFF);

    const std::string animated = dir.ReadFile("out/cursors/b.ani");
    ASSERT_TRUE(platform::DecodeCursorAnimation(reinterpret_cast<const uint8_t*>(animated.data()), animated.size(),
                                                &animation, nullptr));
    // Frames and steps are counted separately, because a step only refers to a frame by its index.
    // Both counts must stop the test, as later lines index up to element 2.
    ASSERT_EQ(animation.frames.size(), 3u);
    ASSERT_EQ(animation.steps.size(), 3u);
    // A jiffy is a sixtieth of a second, so jiffies=3 shows each step for 3 / 60 = 0.05 s.
    EXPECT_FLOAT_EQ(animation.steps[2].seconds, 3.0f / 60.0f);
    EXPECT_EQ(animation.steps[2].frame, 2u);
    // The single hot_x=1 has reached the second frame as well.
    EXPECT_EQ(animation.frames[1].hotX, 1u);
    EXPECT_EQ(animation.frames[1].bgra[1], 0xFF) << "the second alternative: green";
    EXPECT_EQ(animation.frames[2].bgra[0], 0xFF) << "the third: blue";
}

TEST(Imagegen, BadLinesAreReportedWithTheirNumberAndNothingIsWritten)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"x.png 8 8 sparkle", "unknown kind 'sparkle'"},
        {"x.png 8 8 solid", "colour: missing"},
        {"x.png 8 8 solid colour=#12345", "colour: '#12345' is not a colour"},
        {"x.png 8 8 solid colour=#12345g", "colour: '#12345g' is not a colour"},
        {"x.png 8 8 solid colour=#123456 shade=3", "shade: unknown parameter"},
        {"x.png 8 8 solid colour=#000000 colour=#ffffff", "colour: given twice"},
        {"x.png 8 8 solid #ffffff", "#ffffff: expected key=value"},
        {"x.png 8 8 checker a=#000000 b=#ffffff cell=0", "cell: '0' is outside 1 to 4096"},
        {"x.png 8 8 checker a=#000000 b=#ffffff cell=2.5", "cell: '2.5' is not a whole number"},
        {"x.png 8 8 button fill=#000000 radius=abc", "radius: 'abc' is not a number"},
        {"x.png 8 8 button fill=#000000 radius=nan", "radius: 'nan' is not a number"},
        {"x.png 8 8 linear from=#000000 to=#ffffff dir=sideways",
         "dir: 'sideways' is not one of down, up, right, left"},
        {"x.png 8 8 key colour=#000000 part=head", "part: 'head' is not one of whole, bow, blade"},
        {"x.png 8 8 room wall=#000000 trim=#000000", "floor: missing"},
        {"x.png 0 8 solid colour=#000000", "width and height must be whole numbers from 1 to 4096"},
        {"x.png 8 5000 solid colour=#000000", "width and height must be whole numbers from 1 to 4096"},
        {"x.png 8 8.5 solid colour=#000000", "width and height must be whole numbers from 1 to 4096"},
        {"x.png 8 8", "expected <path> <width> <height> <kind>"},
        {"x.jpg 8 8 solid colour=#000000", "'x.jpg' does not end in .png, .cur or .ani"},
        {"x.png 8 8 solid colour=#000000 hot_x=1", "hot_x: unknown parameter"},
        {"x.cur 8 8 solid colour=#000000 hot_x=8", "hot_x: expected a whole number from 0 to 7"},
        {"x.cur 300 8 solid colour=#000000", "cursor pictures are at most 256 pixels a side"},
        {"x.ani 8 8 arrow colour=#000000|#ffffff dir=up|down|left",
         "every value with '|' must give the same number of frames"},
        {"x.ani 8 8 solid colour=#000000 jiffies=-1", "jiffies: expected a whole number from 0 to 600"},
        {"good.png 8 8 solid colour=#000000", "good.png is already made by line 2"},
        {"x.png 4 4 star colour=#ffffff outline=#000000", "the picture is too small for its icon"},
    };
    // A new folder for each case keeps a picture written by one run from being blamed on the next.
    for (const auto& [line, message] : cases) {
        testkit::TempDir dir;
        const ToolResult run = Generate(dir, "# line 1\ngood.png 8 8 solid colour=#000000\n" + line + "\n");
        // Status 1 is for a recipe that cannot be carried out; a wrong command line gives 2.
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_NE(run.err.find("images.txt:3: " + message), std::string::npos) << line << "\n" << run.err;
        EXPECT_FALSE(dir.Exists("out/good.png")) << line;
    }

    // Every bad line is reported, not only the first.
    testkit::TempDir dir;
    const ToolResult run = Generate(dir, "a.png 8 8 solid\nb.png 8 8 solid colour=#000000\nc.png 8 8 disc\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("images.txt:1: colour: missing"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("images.txt:3: colour: missing"), std::string::npos) << run.err;
}

// Checks two barriers: the spelling of a path, which is judged from the text alone, and the place
// it leads to on disk, which matters once the output folder contains links.
TEST(Imagegen, NeverWritesOutsideTheOutputFolder)
{
    testkit::TempDir dir;
    // Besides climbing out with "..", the list has an absolute path, a "." part, an empty part, a
    // backslash, a drive letter, a capital letter and a trailing slash. All get the same message,
    // even those that would stay inside the folder, so each picture has just one accepted
    // spelling.
    const std::vector<std::string> bad = {"../x.png",  "a/../../x.png", dir.Join("abs.png"), "./x.png", "a//x.png",
                                          "a\\x.png", "c:/x.png",      "Upper.png",          "x.png/"};
    // The runs share one folder, so the checks after the loop cover all of them at once.
    for (const std::string& path : bad) {
        const ToolResult run = Generate(dir, path + " 4 4 solid colour=#000000\n");
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_NE(run.err.find("images.txt:1: '" + path + "' is not a lower-case relative path inside the output folder"),
                  std::string::npos)
            << run.err;
    }
    // This is where "../x.png" and "a/../../x.png" would land, as the output folder is out, one
    // level below the temp folder.
    EXPECT_FALSE(dir.Exists("x.png"));
    EXPECT_FALSE(dir.Exists("abs.png"));

    // A link inside the folder that leads out of it is not followed.
    std::filesystem::create_directories(dir.Join("out"));
    std::filesystem::create_directories(dir.Join("elsewhere"));
    // The path link/x.png is well formed as text, so only following the link on disk shows that it
    // ends in elsewhere.
    std::filesystem::create_directory_symlink(dir.Join("elsewhere"), dir.Join("out/link"));
    // The second path also needs a new subfolder. The tool has to refuse before it creates
    // folders, or sub would appear in elsewhere and the emptiness check would fail.
    for (const std::string path : {"link/x.png", "link/sub/x.png"}) {
        const ToolResult run = Generate(dir, path + " 4 4 solid colour=#000000\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("'" + path + "' leads outside the output folder"), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir.Join("elsewhere"))) << path;
    }
}

// Keeps the two exit statuses apart: 2 when the arguments are wrong, 1 when they are right but the
// recipe cannot be read.
TEST(Imagegen, RefusesAWrongCommandLineOrAMissingRecipe)
{
    testkit::TempDir dir;
    EXPECT_EQ(RunTool(dir, "imagegen", {}).status, 2);
    const ToolResult missing = RunTool(dir, "imagegen", {dir.Join("none.txt"), dir.Join("out")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read " + dir.Join("none.txt")), std::string::npos) << missing.err;
}

// The build paints the recipe in data/images.txt into the program folder's
// archive, under each picture's archive key.
TEST(Imagegen, TheDemoArchiveHoldsTheFirstScreensPictures)
{
    // Only gives the tool a place to run in. The archive under test is the one in the program
    // folder, so the build must have made it before this test runs.
    testkit::TempDir dir;
    const std::string archivePath = std::string(QUILLFEN_BIN_DIR) + "/wy.arc";
    const ToolResult list = RunTool(dir, "arctool", {"list", archivePath});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out.find("images.txt"), std::string::npos) << "the recipe itself is not content";

    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(archivePath));
    // Path, width and height of pictures that must be present. The archive may hold others, which
    // the loop at the end checks for their sides only.
    const std::vector<std::tuple<std::string, uint32_t, uint32_t>> pictures = {
        {"images/menu_bg.png", 1024, 512}, {"ui/button.png", 256, 64}, {"ui/button_hover.png", 256, 64},
        {"ui/panel.png", 512, 256},        {"cursors/arrow.png", 32, 32},
    };
    for (const auto& [name, width, height] : pictures) {
        // The space before and the newline after make the whole name match, so a longer name that
        // merely ends or begins with this one does not count.
        EXPECT_NE(list.out.find(" " + name + "\n"), std::string::npos) << name << "\n" << list.out;
        vfs::FileData data;
        // The archive is asked by the hash of the name and not by the name itself, so this also
        // shows that the picture was packed under the key made from this path.
        ASSERT_TRUE(archive.ReadEntry(num::HashString(name, true), data)) << name;
        // A file that is not a PNG comes back with sides of 0 and fails the two size checks below.
        const Picture picture = Decode(std::string(reinterpret_cast<const char*>(data.Data()), data.Size()));
        EXPECT_EQ(picture.width, width) << name;
        EXPECT_EQ(picture.height, height) << name;
    }

    // The renderer shows its error picture in place of a texture whose sides
    // are not powers of two, so every demo picture must have such sides.
    std::istringstream lines(list.out);
    // The name is the last word of each listed line. On a line without a space rfind gives npos,
    // and npos + 1 wraps to 0, so the whole line is taken as the name.
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(line.rfind(' ') + 1);
        // The length is tested first because size() - 4 would wrap for a shorter name, and compare
        // throws when its start lies past the end.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0)
            continue;
        vfs::FileData data;
        ASSERT_TRUE(archive.ReadEntry(num::HashString(name, true), data)) << name;
        const Picture picture = Decode(std::string(reinterpret_cast<const char*>(data.Data()), data.Size()));
        // A power of two has exactly one bit set: 256 passes, while 96 = 64 + 32 does not. Zero
        // has none, so a picture that did not decode fails here as well.
        EXPECT_TRUE(std::has_single_bit(picture.width) && std::has_single_bit(picture.height))
            << name << " is " << picture.width << " x " << picture.height;
    }
}

} // namespace
