// Arbitrary Lua text as a tangram file, on a grid of two bases: the tangram
// loads or is refused without a crash; its pieces and figure are drawn,
// hit, turned, dropped onto the figure, hinted home and all sent home by the
// skip, after which the figure is filled; and what is written from it loads
// again as the same pieces at the same places (the figure's picture may
// shift by the writer's rounding: its offset follows the figure's centre).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_set.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"
#include "hom/rooms/hom_room.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kInput = "tangram/fuzz.lua";
const char* const kCopy = "tangram/copy.lua";
// The grid the seeds name: a square alike at every step and a wedge alike
// at a half turn, in a turn of eight steps.
const char* const kGrid = R"(TangramGrid = { RotationCount = 8,
  ElementBases = { { Image = "square.png", RotationCount = 2 }, { Image = "wedge.png", RotationCount = 4 } },
  Elements = {} })";

struct Stage {
    Stage()
    {
        graphics.pictures["square.png"] = testkit::SolidPicture(40, 40, 0xFFFFFFFFu);
        graphics.pictures["wedge.png"] = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
        graphics.pictures["figure.png"] = testkit::SolidPicture(80, 80, 0xFFFFFFFFu);
        files.Put("tangram/grid.lua", kGrid);
    }
    testkit::RecordingGraphics graphics;
    testkit::MemoryScriptSource files;
    testkit::TempDir dir;
};

Stage* g_stage = nullptr;

void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s\n%s\n", what, text.c_str());
    std::abort();
}

std::string Written(hom::HOMMinigameTangram& game, const char* name, const std::string& input)
{
    if (!game.Save(g_stage->dir.Join(name)))
        Fail("A tangram with pieces was not written:", input);
    return g_stage->dir.ReadFile(name);
}

// Every element has a base with a picture and a place near enough the
// screen for a float to tell its pixels apart.
bool Fits(const hom::TngPiece& piece)
{
    constexpr float kNear = 1000.0f;
    if (!(piece.size.x > 0.0f && piece.size.y > 0.0f))
        return false;
    for (const hom::TngElement* element : piece.elements) {
        if (!element->base || !(std::fabs(element->world.x) < kNear) || !(std::fabs(element->world.y) < kNear))
            return false;
        const math::Vec2 size = element->base->MainImage().GetScaledSize(1.0f);
        if (!(size.x > 0.0f && size.y > 0.0f))
            return false;
    }
    return !piece.elements.empty();
}

void Play(hom::HOMMinigameTangram& game)
{
    hom::TngLayout* figure = game.figure;
    for (hom::TngPiece* piece : game.pieces) {
        piece->RenderBody(piece->pos, {0.0f, 0.0f}, 1.0f);
        piece->HitTest(piece->centre);
        piece->RotateStep();
        piece->SetPos(piece->pos + math::Vec2(0.01f, -0.01f), true);
        if (figure) {
            piece->placed = figure->TryPlace(piece);
            figure->RenderOverlaps({0.0f, 0.0f}, 1.0f);
        }
    }
    if (figure)
        figure->RenderBody(figure->pos, {0.0f, 0.0f}, 1.0f);
    game.IsSolved();
    game.ShowHint(0);
    game.OnComplete();
    // Home again and unturned, every piece that can fit fills its places,
    // unless the file itself gives two pieces the same place.
    if (!figure)
        return;
    for (const hom::TngElement* place : figure->elements)
        if (static_cast<const hom::TngLayoutPlace*>(place)->occupants.size() > 1)
            return;
    for (const hom::TngPiece* piece : game.pieces)
        if (Fits(*piece) && !piece->placed)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    math::SetScreenSize(800, 600);
    math::CrtSrand(1);
    g_stage = new Stage; // kept for the whole run: libFuzzer skips exit handlers
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    script::StateCache::Instance().Clear(true);
    g_stage->files.Put(kInput, input);
    hom::HOMRoom room;
    std::string text;
    // The elements' places as written, piece by piece.
    std::vector<std::vector<math::Vec2>> pieces;
    {
        hom::HOMMinigameTangram game(&room);
        if (game.Load(kInput) && !game.pieces.empty()) {
            Play(game);
            text = Written(game, "written.lua", input);
            for (const hom::TngPiece* piece : game.pieces) {
                pieces.emplace_back();
                for (const hom::TngElement* element : piece->elements)
                    pieces.back().push_back(element->world);
            }
        }
    }
    if (!room.items.empty())
        Fail("The tangram left items in the room:", input);
    if (text.empty())
        return 0;

    g_stage->files.Put(kCopy, text);
    script::StateCache::Instance().Clear(true);
    hom::HOMMinigameTangram copy(&room);
    if (!copy.Load(kCopy))
        Fail("Written, and not loaded again:", text);
    if (copy.pieces.size() != pieces.size())
        Fail("Written, and loaded with other pieces:", text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const hom::TngPiece& piece = *copy.pieces[i];
        if (static_cast<size_t>(piece.GetElementCount()) != pieces[i].size())
            Fail("Written, and loaded with other elements:", text);
        for (size_t e = 0; e < pieces[i].size(); ++e) {
            const math::Vec2 was = pieces[i][e];
            const math::Vec2 now = piece.elements[e]->world;
            const bool finite = std::isfinite(was.x) && std::isfinite(was.y);
            // Six decimals, and what a float keeps of large numbers.
            const float tolerance = 0.0001f * std::max(1.0f, std::fabs(was.x) + std::fabs(was.y));
            if (finite && (std::fabs(was.x - now.x) > tolerance || std::fabs(was.y - now.y) > tolerance))
                Fail("Written, and loaded with elements elsewhere:", text);
        }
    }
    Written(copy, "again.lua", text);
    return 0;
}
