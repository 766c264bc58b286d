// What the hidden-object game state draws under and over its panels.
#include "engine/dd/dd_man.h"
#include "engine/dd/debug_menu.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/game_state/state_journal_screen.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/developer_policy.h"

namespace hom {

namespace {

constexpr uint32_t kGuideColour = 0xC80000FFu;
constexpr uint32_t kScrollGuideColour = 0x640000FFu;

} // namespace

// Each path returns true. An open editor takes over the whole pass, so no room, journal, overlay
// or transition is drawn beside it; when both editors are set, the layout editor wins.
bool HOMGameState::RenderBehindUI()
{
    if (layoutEditor || gridEditor) {
        (layoutEditor ? layoutEditor : gridEditor)->RenderUnderUI();
        return true;
    }
    StateTransition* running = RunningTransition();
    // A transition that hides the world ends the pass here, before the journal, the room and even
    // its own first pass. With drawTransition off the test fails and the layers are drawn as if no
    // transition ran.
    if (drawTransition && running && running->HidesWorld())
        return true;
    GameStateOverlays& overlays = GameStateOverlays::Current();
    StateJournalScreen::Current().RenderUnder(position, 1.0f);
    if (currentRoom && overlaysAllowWorld)
        GameStateRooms::Current().RenderUnderLayer(currentRoom, position, scale);
    overlays.RenderBackdrops();
    overlays.RenderEffectsUnder();
    if (tutorial)
        tutorial->RenderUnderUI();
    // The first pass comes last so that it lies over the room, the backdrops and the tutorial's
    // lower part.
    if (drawTransition && running)
        running->RenderFirstPass();
    return true;
}

bool HOMGameState::RenderOverUI()
{
    if (layoutEditor || gridEditor) {
        (layoutEditor ? layoutEditor : gridEditor)->RenderOverUI();
        return true;
    }
    RenderWorld();
    StateJournalScreen::Current().RenderOver(position, 1.0f);
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    if (policy && policy->UsesDebugMenu())
        dd::DebugMenu::Instance().Render();
    // The guide box runs from 0.125 to 0.875 across, 0.75 of the width, and over the full height.
    // The same two corners then go to GetScrollLimits, and the second box is drawn only when that
    // returns true.
    if ((guideLines || ForcesGuideLines()) && screenshotState == kShotNone) {
        math::Vec2 min(0.125f, 0.0f);
        math::Vec2 max(0.875f, 1.0f);
        dd::DdMan& draw = dd::DdMan::Instance();
        draw.AddBox2D(min, max, kGuideColour);
        if (GetScrollLimits(min, max))
            draw.AddBox2D(min, max, kScrollGuideColour);
    }
    GameStateOverlays& overlays = GameStateOverlays::Current();
    if (UsesCutsceneBars())
        overlays.RenderBars();
    StateTransition* running = RunningTransition();
    if (drawTransition && running)
        running->RenderSecondPass();
    return true;
}

// Order is depth here: what is drawn later covers what came before, from the room up to the active
// hint. RenderOverUI calls this before the journal, the guides and the bars.
void HOMGameState::RenderWorld()
{
    GameStateOverlays& overlays = GameStateOverlays::Current();
    GameStateScene& scene = GameStateScene::Current();
    // The room gets its debug drawing only while no overlay is open; the overlays below take
    // debugDraw as it is.
    if (currentRoom)
        GameStateRooms::Current().Render(currentRoom, debugDraw && !overlays.HasOpen(), position, scale);
    overlays.RenderItemTransitions();
    overlays.Render(debugDraw);
    if (tutorial)
        tutorial->Render(debugDraw);
    else if (tutorialTrigger && debugDraw)
        tutorialTrigger->RenderDebug();
    if (overlays.DrawsDragItem() || (overlaysAllowWorld && !overlays.BarsShown()))
        overlays.RenderDragItem();
    overlays.RenderEffects();
    scene.RenderCheckpoints(debugDraw);
    if (activeHint)
        activeHint->Render(debugDraw);
}

// Draws the layers with the room marked as capturing and transitions switched off, then puts both
// flags back to their earlier values instead of clearing them, so a capture begun inside another
// leaves the outer one's flags intact. The room is held in a local so that the flag is restored on
// the room it was set on.
void HOMGameState::RenderForCapture(const math::Vec2& offset)
{
    HOMRoom* room = currentRoom;
    const bool wasCapturing = room && room->capturing;
    const bool wasDrawingTransition = drawTransition;
    if (room)
        room->capturing = true;
    drawTransition = false;
    RenderLayers(offset, 1.0f, true, true);
    drawTransition = wasDrawingTransition;
    if (room)
        room->capturing = wasCapturing;
}

} // namespace hom
