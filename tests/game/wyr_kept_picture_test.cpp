// Every demo room and minigame in the real program, its pictures drawn from
// the kept picture (only what changed drawn again) compared pixel for pixel
// with the pictures drawing every call at once makes, which the renderer
// draws beside them (D3D9_CHECK_REDRAW): through the boot pages and the
// menu, into the hall, then each room entered as a door enters it and each
// minigame opened as its action opens it, the pointer crossing it, and the
// minigame closed again. The hall's run also takes a screenshot, loses the
// device and has the window change size, and compares through each.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/dx9/dx9_graphics.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/win32/window.h"
#include "tests/game/game_run.h"
#include "tests/support/scoped_env.h"

namespace {

using namespace gametest;

Dx9Graphics* Renderer() { return static_cast<Dx9Graphics*>(Graphics::Get()); }

// The kept picture and the one drawn at once, read back and compared.
class PictureCheck {
public:
    // Compares the pictures of the frame just presented; false (noted)
    // when they differ.
    bool Compare(const std::string& where)
    {
        d3d9::Device* device = Renderer() ? Renderer()->Device() : nullptr;
        if (!device || !device->KeepsPicture())
            return Note(where + ": no device keeping its picture");
        d3d9::Ref<d3d9::Surface> kept, drawn;
        if (d3d9::Failed(device->GetBackBuffer(0, 0, kept.Out())) ||
            d3d9::Failed(device->GetCheckBackBuffer(drawn.Out())))
            return Note(where + ": no check picture (D3D9_CHECK_REDRAW)");
        if (!Read(*device, kept.Get(), keptCopy_) || !Read(*device, drawn.Get(), drawnCopy_))
            return Note(where + ": a picture could not be read back");
        ++compared;
        return Same(where, kept->Width(), kept->Height());
    }

    // Compares a screenshot's pixels with the check picture of its frame.
    bool CompareShot(const Shot& shot, const std::string& where)
    {
        d3d9::Device* device = Renderer()->Device();
        d3d9::Ref<d3d9::Surface> drawn;
        if (shot.pixels.empty() || d3d9::Failed(device->GetCheckBackBuffer(drawn.Out())) ||
            !Read(*device, drawn.Get(), drawnCopy_))
            return Note(where + ": no screenshot or check picture");
        const uint32_t width = drawn->Width(), height = drawn->Height();
        if (shot.width != width || shot.height != height || shot.pixels.size() < size_t(width) * height * 4)
            return Note(where + ": the screenshot is not the back buffer's size");
        d3d9::LockedRect at;
        drawnCopy_->LockRect(&at, nullptr, d3d9::kLockReadOnly);
        const size_t shotPitch = shot.pixels.size() / height;
        uint64_t differ = 0;
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x) {
                uint32_t a = 0, b = 0;
                std::copy_n(&shot.pixels[y * shotPitch + x * 4], 4, reinterpret_cast<uint8_t*>(&a));
                std::copy_n(static_cast<const uint8_t*>(at.bits) + size_t(y) * at.pitch + x * 4, 4,
                            reinterpret_cast<uint8_t*>(&b));
                differ += (a | 0xFF000000u) != (b | 0xFF000000u) ? 1 : 0;
            }
        drawnCopy_->UnlockRect();
        ++compared;
        return differ == 0 || Note(where + ": " + std::to_string(differ) + " pixels of the screenshot differ");
    }

    std::vector<std::string> mismatches;
    int compared = 0;

private:
    bool Note(const std::string& what)
    {
        if (mismatches.size() < 20)
            mismatches.push_back(what);
        return false;
    }

    static bool Read(d3d9::Device& device, d3d9::Surface* target, d3d9::Ref<d3d9::Surface>& copy)
    {
        d3d9::SurfaceDesc desc;
        target->GetDesc(&desc);
        d3d9::SurfaceDesc held;
        if (!copy || d3d9::Failed(copy->GetDesc(&held)) || held.width != desc.width || held.height != desc.height) {
            copy.Reset();
            if (d3d9::Failed(device.CreateOffscreenPlainSurface(desc.width, desc.height, desc.format,
                                                                d3d9::Pool::SystemMem, copy.Out())))
                return false;
        }
        return d3d9::Succeeded(device.GetRenderTargetData(target, copy.Get()));
    }

    bool Same(const std::string& where, uint32_t width, uint32_t height)
    {
        d3d9::LockedRect a, b;
        keptCopy_->LockRect(&a, nullptr, d3d9::kLockReadOnly);
        drawnCopy_->LockRect(&b, nullptr, d3d9::kLockReadOnly);
        uint64_t differ = 0;
        d3d9::Rect box{int32_t(width), int32_t(height), 0, 0};
        char first[96] = "";
        for (uint32_t y = 0; y < height; ++y) {
            const auto* rowA = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a.bits) + size_t(y) * a.pitch);
            const auto* rowB = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.bits) + size_t(y) * b.pitch);
            if (std::equal(rowA, rowA + width, rowB))
                continue;
            for (uint32_t x = 0; x < width; ++x) {
                if (rowA[x] == rowB[x])
                    continue;
                if (differ++ == 0)
                    std::snprintf(first, sizeof first, "; at (%u, %u) %08x where drawing at once made %08x", x, y,
                                  rowA[x], rowB[x]);
                box = {std::min(box.left, int32_t(x)), std::min(box.top, int32_t(y)),
                       std::max(box.right, int32_t(x) + 1), std::max(box.bottom, int32_t(y) + 1)};
            }
        }
        keptCopy_->UnlockRect();
        drawnCopy_->UnlockRect();
        if (differ == 0)
            return true;
        char text[160];
        std::snprintf(text, sizeof text, ": %llu pixels differ, within (%d, %d) to (%d, %d)",
                      static_cast<unsigned long long>(differ), box.left, box.top, box.right, box.bottom);
        return Note(where + text + first);
    }

    d3d9::Ref<d3d9::Surface> keptCopy_, drawnCopy_;
};

class WyrKeptPictureTest : public GameRunTest {
protected:
    // The demo's rooms (data/infos/room.lua) that are rooms of their own,
    // or those a minigame of the same name opens over a room; of these,
    // every `parts`th from `part`. Read once the game has read its tables.
    static std::vector<std::string> Rooms(bool minigames, size_t part, size_t parts)
    {
        std::vector<std::string> names;
        size_t at = 0;
        for (const hom::RoomSubgameInfo* subgame : hom::RoomData::Get().Subgames())
            for (const hom::RoomInfo* room : subgame->rooms)
                if ((hom::MinigameData::Get().Find(room->name) != nullptr) == minigames && at++ % parts == part)
                    names.push_back(room->name);
        return names;
    }

    // The names a run visits, read when its first visit begins: steps are
    // made before the game runs, for as many names as a part may hold.
    struct Names {
        std::function<std::vector<std::string>()> read;
        std::vector<std::string> list;
        bool known = false;
        // The name of the visit `i`, empty when there is none.
        std::string At(size_t i)
        {
            if (!known) {
                list = read();
                known = true;
            }
            return i < list.size() ? list[i] : std::string();
        }
    };
    static constexpr size_t kMostVisits = 24;

    static WyrGameState* PlayState() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

    // A step that compares every `every`th frame until `done`; the frames
    // are counted in `where`.
    void AddCompared(Player& player, const std::string& what, std::function<bool()> done, int every = 2)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [this, what, done, every, frames] {
            if ((*frames)++ % every == 0)
                check_.Compare(what + ", frame " + std::to_string(*frames));
            return done();
        });
    }

    // The pointer across the screen, a step a frame, every frame compared
    // (when `wanted`).
    void AddPointerCrossing(Player& player, const std::string& where, std::function<bool()> wanted = [] { return true; })
    {
        for (int i = 0; i <= 8; ++i)
            player.Add(where + ": the pointer crosses it", [this, i, where, wanted] {
                if (!wanted())
                    return true;
                MoveTo(0.1f + 0.1f * float(i), 0.3f + 0.05f * float(i % 3));
                check_.Compare(where + ", pointer step " + std::to_string(i));
                return true;
            });
    }

    // Boot, menu and profile, compared on the way, then the hall.
    void AddIntoTheHall(Player& player)
    {
        ThroughBootToMenu(player, [this] {
            check_.Compare("the last boot page");
            return true;
        });
        AddCompared(player, "the menu", [] { return true; }, 1);
        AddProfileSteps(player, "Keeper");
        AddPlay(player);
        AddCompared(player, "into the hall", [] { return RoomName() == "hall" && Settled(); });
    }

    // Each room entered as a door's GO_ROOM enters it.
    void AddRoomsVisited(Player& player, const std::shared_ptr<Names>& names)
    {
        for (size_t i = 0; i < kMostVisits; ++i) {
            const std::string where = "room " + std::to_string(i);
            player.Add("to " + where, [names, i] {
                WyrGameState* play = PlayState();
                if (names->At(i).empty())
                    return true;
                if (!play || !Settled())
                    return false;
                ++visited;
                play->SetNextRoom(names->At(i), 0.0f, true);
                return true;
            });
            AddCompared(player, "the change to " + where, [names, i] {
                const std::string room = names->At(i);
                if (room.empty())
                    return true;
                if (!PlayState()) {
                    // A clip of its own plays on a first entry: skipped as a
                    // player skips it.
                    Key(SDLK_ESCAPE, true);
                    Key(SDLK_ESCAPE, false);
                    return false;
                }
                return RoomName() == room && Settled();
            });
            AddPointerCrossing(player, where, [names, i] { return !names->At(i).empty(); });
        }
    }

    // Each minigame opened over the room in play as its action opens it,
    // crossed by the pointer and closed.
    void AddMinigamesOpened(Player& player, const std::shared_ptr<Names>& names)
    {
        for (size_t i = 0; i < kMostVisits; ++i) {
            const std::string where = "minigame " + std::to_string(i);
            player.Add(where + " opens", [names, i] {
                const std::string name = names->At(i);
                WyrGameState* play = PlayState();
                if (name.empty())
                    return true;
                if (!play || !play->currentRoom || !Settled())
                    return false;
                ++visited;
                hom::MinigameActionLinks::Current().StartMinigame(play->currentRoom, name, "", "");
                return true;
            });
            auto waited = std::make_shared<int>(0);
            AddCompared(player, where + " coming up", [names, i, waited] {
                const std::string name = names->At(i);
                hom::HOMMinigameBase* game = name.empty() ? nullptr : hom::HOMMinigameEventHub::Get().FindByName(name);
                // One that does not come up (or closes itself) is left.
                return name.empty() ||
                       (game && game->holder && game->holder->started && Settled() && !game->IsBusy()) ||
                       ++*waited > 600;
            });
            AddPointerCrossing(player, where, [names, i] { return !names->At(i).empty(); });
            player.Add(where + " closes", [] {
                if (HOMPopupManager::Get().HasEntries())
                    HOMPopupManager::Get().CloseAll(false);
                if (gameflow::UIPopupManager::Get().GetTopPopup())
                    gameflow::UIPopupManager::Get().HideAll(false, {});
                return true;
            });
            AddCompared(player, "after " + where,
                        [] { return !HOMPopupManager::Get().HasEntries() && PlayState() && Settled(); });
        }
    }

    static std::shared_ptr<Names> Part(bool minigames, size_t part, size_t parts)
    {
        auto names = std::make_shared<Names>();
        names->read = [minigames, part, parts] { return Rooms(minigames, part, parts); };
        return names;
    }

    void Run(Player& player, size_t visits = 0)
    {
        visited = 0;
        player.AddQuit();
        EXPECT_EQ(Play(player), 0);
        EXPECT_GT(check_.compared, 20);
        EXPECT_GE(visited, visits);
        for (const std::string& mismatch : check_.mismatches)
            ADD_FAILURE() << mismatch;
    }

    static inline size_t visited = 0;
    testkit::ScopedEnv checking_{"D3D9_CHECK_REDRAW", "1"};
    PictureCheck check_;
};

// Suites of their own, so that the runs go side by side.
using WyrKeptPictureRoomsTest = WyrKeptPictureTest;
using WyrKeptPictureMinigamesTest = WyrKeptPictureTest;
using WyrKeptPictureMinigamesSecondTest = WyrKeptPictureTest;
using WyrKeptPictureMinigamesThirdTest = WyrKeptPictureTest;
using WyrKeptPictureMinigamesFourthTest = WyrKeptPictureTest;

TEST_F(WyrKeptPictureTest, TheHallThroughAScreenshotALostDeviceAndAResizedWindow)
{
    Player player;
    AddIntoTheHall(player);
    AddPointerCrossing(player, "the hall");

    Shot shot;
    player.Add("a screenshot asked for", [&] {
        player.RequestShot(&shot);
        return true;
    });
    player.Add("the screenshot taken", [&] {
        if (shot.pixels.empty())
            return false;
        check_.CompareShot(shot, "the screenshot");
        return true;
    });

    player.Add("the device lost", [] {
        Renderer()->Device()->ForceLost(2);
        return true;
    });
    // A picture after a reset is anything until a frame draws it.
    auto frames = std::make_shared<uint32_t>(0);
    player.Add("the device back", [frames] {
        *frames = Graphics::FrameCount.load();
        return !Renderer()->lost;
    });
    AddCompared(player, "the first frames after the reset",
                [frames] { return Graphics::FrameCount.load() > *frames + 2 && Settled(); }, 1);
    AddPointerCrossing(player, "the hall after the reset");

    player.Add("the window a little smaller", [] {
        Renderer()->Device()->GetPresentParameters().deviceWindow->SetClientSize(kWidth - 40, kHeight - 20);
        return true;
    });
    AddCompared(player, "in the smaller window", [] { return Settled(); }, 1);
    AddPointerCrossing(player, "the hall in the smaller window");
    Run(player);
}

TEST_F(WyrKeptPictureRoomsTest, EveryRoom)
{
    Player player;
    AddIntoTheHall(player);
    AddRoomsVisited(player, Part(false, 0, 1));
    Run(player, 10);
}

TEST_F(WyrKeptPictureMinigamesTest, TheFirstQuarterOfTheMinigames)
{
    Player player;
    AddIntoTheHall(player);
    AddMinigamesOpened(player, Part(true, 0, 4));
    Run(player, 15);
}

TEST_F(WyrKeptPictureMinigamesSecondTest, TheSecondQuarterOfTheMinigames)
{
    Player player;
    AddIntoTheHall(player);
    AddMinigamesOpened(player, Part(true, 1, 4));
    Run(player, 15);
}

TEST_F(WyrKeptPictureMinigamesThirdTest, TheThirdQuarterOfTheMinigames)
{
    Player player;
    AddIntoTheHall(player);
    AddMinigamesOpened(player, Part(true, 2, 4));
    Run(player, 15);
}

TEST_F(WyrKeptPictureMinigamesFourthTest, TheFourthQuarterOfTheMinigames)
{
    Player player;
    AddIntoTheHall(player);
    AddMinigamesOpened(player, Part(true, 3, 4));
    Run(player, 15);
}

} // namespace
