#pragma once
// What the tests of saved and keyword-driven items share: a save store with
// one player profile that counts its saves, a hidden-object state that can
// be entered in a room, and the save level set for a scope through the
// developer keys, as a developer sets it.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "hom/game_state/hom_game_state.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/support/temp_dir.h"

namespace savedkit {

class PlayerStore : public HOMGameRMS {
public:
    explicit PlayerStore(const std::string& folder) : HOMGameRMS(folder, "save.dat")
    {
        Load();
        AddProfile("Ann", "english", "");
        SelectProfile(0);
    }
    bool Save() override
    {
        ++saves;
        return HOMGameRMS::Save();
    }
    int saves = 0;
};

class PlayState : public hom::HOMGameState {
public:
    PlayState() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return false; }
    void OnTick(float, bool) override {}
};

// The level the developer keys '1' to '6' (0 to 5) give while it lives;
// level 1, the start-up level, afterwards.
class SaveLevel {
public:
    explicit SaveLevel(int32_t level) { Press(level); }
    ~SaveLevel() { Press(1); }
    SaveLevel(const SaveLevel&) = delete;
    SaveLevel& operator=(const SaveLevel&) = delete;

private:
    void Press(int32_t level)
    {
        hom::HOMSysOpt* existing = hom::HOMSysOpt::Get();
        std::unique_ptr<hom::HOMSysOpt> developer;
        if (!existing)
            developer = std::make_unique<hom::HOMSysOpt>();
        const SDL_Keymod mods = SDL_GetModState();
        SDL_SetModState(SDL_Keymod(KMOD_CTRL | KMOD_ALT));
        PlayState state;
        state.HandleSaveLevelKey('1' + level);
        SDL_SetModState(mods);
    }
};

} // namespace savedkit
