/*
 * Keeps one installed pointer per service type and hands out either that object or a built-in
 * default, so callers of Current never have to test for null. Install only stores the pointer, and
 * passing null brings the default back.
 */
#include "hom/game_state_services.h"

#include "engine/util/log.h"

namespace hom {

namespace {

// The installed one, else a do-nothing default of the same kind.
template <typename T> struct Slot {
    static T*& Installed()
    {
        static T* installed = nullptr;
        return installed;
    }
    static T& Current()
    {
        // Built at the first call even when a service is installed, so T must be default
        // constructible and must not be abstract.
        static T fallback;
        T* installed = Installed();
        return installed ? *installed : fallback;
    }
};

} // namespace

bool GameStateScene::RunDataCheck(DataCheck /*check*/)
{
    LOG_MSG(util::MSG_ERROR, "hom_game_state") << "No data checks in this build";
    return false;
}

GameStateRooms& GameStateRooms::Current() { return Slot<GameStateRooms>::Current(); }
void GameStateRooms::Install(GameStateRooms* rooms) { Slot<GameStateRooms>::Installed() = rooms; }
GameStateOverlays& GameStateOverlays::Current() { return Slot<GameStateOverlays>::Current(); }
void GameStateOverlays::Install(GameStateOverlays* overlays) { Slot<GameStateOverlays>::Installed() = overlays; }
GameStateScene& GameStateScene::Current() { return Slot<GameStateScene>::Current(); }
void GameStateScene::Install(GameStateScene* scene) { Slot<GameStateScene>::Installed() = scene; }
GameStateHints& GameStateHints::Current() { return Slot<GameStateHints>::Current(); }
void GameStateHints::Install(GameStateHints* hints) { Slot<GameStateHints>::Installed() = hints; }

} // namespace hom
