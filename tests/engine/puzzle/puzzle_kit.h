#pragma once
// What the puzzle tests share: a stage with the recording renderer (which
// knows a few solid pictures, so that sprite pieces take their sizes and
// masks) and puzzle files in memory; the mouse driven as the window feeds
// it, with frames of the puzzle handed the pointer as the puzzle item
// hands it; and the text a puzzle writes.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/mouse.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle.h"
#include "engine/script/write_lua.h"
#include "engine/util/memory_file.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace puzzlekit {

constexpr float kFrame = 0.02f;

// The file a test puzzle is read from.
inline std::string PuzzleFile(const std::string& name) { return "puzzle/" + name + ".lua"; }

// The three globals around piece, volume and path entries.
inline std::string PuzzleText(const std::string& volumes, const std::string& paths, const std::string& objects)
{
    return "Volumes = {" + volumes + "}\nPaths = {" + paths + "}\nObjects = {" + objects + "}\n";
}

// A sprite piece entry of the kind at (x, y) showing the picture, with the
// extra keys as given (Lua text ending in a comma, or empty).
inline std::string Piece(const std::string& kind, float x, float y, const std::string& picture,
                         const std::string& extra = "")
{
    return "{ Type = \"" + kind + "\", Pos = { " + std::to_string(x) + ", " + std::to_string(y) +
           " }, Vis = \"sprite\", idle = \"" + picture + "\", " + extra + " },";
}

// A volume of one box.
inline std::string Volume(int id, float x0, float y0, float x1, float y1)
{
    return "{ ID = " + std::to_string(id) + ", Volumes = { { Min = { " + std::to_string(x0) + ", " +
           std::to_string(y0) + " }, Max = { " + std::to_string(x1) + ", " + std::to_string(y1) + " } } } },";
}

// The text the puzzle writes.
inline std::string Written(puzzle::Puzzle& puzzle)
{
    script::WriteLua writer;
    EXPECT_TRUE(writer.OpenMemory());
    puzzle.Write(writer);
    util::MemoryFile* memory = writer.GetMemory();
    std::string text =
        memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : std::string();
    writer.Close();
    return text;
}

class PuzzleTest : public ::testing::Test {
protected:
    // 64 x 64 and 32 x 32 opaque pictures, at 1366 x 768.
    PuzzleTest()
    {
        graphics_.pictures["tile.png"] = testkit::SolidPicture(64, 64, 0xFFFFFFFFu);
        graphics_.pictures["small.png"] = testkit::SolidPicture(32, 32, 0xFFFFFFFFu);
        ResetMouse();
    }
    ~PuzzleTest() override { ResetMouse(); }

    static void ResetMouse()
    {
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
    }

    // Reads the text as a puzzle file into the puzzle.
    bool Load(puzzle::Puzzle& puzzle, const std::string& text, const std::string& name = "test")
    {
        files_.Put(PuzzleFile(name), text);
        return puzzle.Load(PuzzleFile(name));
    }

    // --- The pointer, as the puzzle item hands it over ---------------------------------
    void Press(puzzle::Puzzle& puzzle, const math::Vec2& at)
    {
        input::Mouse::Instance().Move(at);
        input::Mouse::Instance().ButtonDown(0);
        puzzle.OnMouseDown(0, at);
        puzzle.Update(kFrame);
    }
    void MoveTo(puzzle::Puzzle& puzzle, const math::Vec2& at, float dt = kFrame)
    {
        input::Mouse::Instance().Move(at);
        puzzle.Update(dt);
    }
    void Release(puzzle::Puzzle& puzzle)
    {
        input::Mouse::Instance().ButtonUp(0);
        puzzle.OnMouseUp(0, input::Mouse::Instance().pointers[0].position);
        puzzle.Update(kFrame);
    }
    // Takes the piece at `from`, drags it to `to` in `steps` moves and lets go.
    void Drag(puzzle::Puzzle& puzzle, const math::Vec2& from, const math::Vec2& to, int steps = 4)
    {
        Press(puzzle, from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(puzzle, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(puzzle);
    }
    static void Frames(puzzle::Puzzle& puzzle, int count)
    {
        for (int i = 0; i < count; ++i)
            puzzle.Update(kFrame);
    }

    testkit::RecordingGraphics graphics_;
    testkit::MemoryScriptSource files_;
};

} // namespace puzzlekit
