// The editors in the real program in developer mode, as a content designer
// uses them: each family opened with its own key in the room, cutscene or
// minigame it edits, one thing changed, saved with F9 under a name typed
// into the game's file-name box (no desktop here), closed and opened again
// with the change there; then the program started again, the change read
// back from the content folder, and with the content folder read-only a
// save that fails says so and leaves the file as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/bg_scene_editor.h"
#include "editor/cutscene/part_editor.h"
#include "editor/editor_main.h"
#include "engine/background/bg_scene.h"
#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/cutscene/video/video.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/part2d/part2d_system.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle.h"
#include "engine/puzzle/puzzle_editor.h"
#include "engine/vfx/cyclic/snow.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/game_state/hom_state_grid_editor.h"
#include "hom/game_state/hom_state_layout_editor.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/hom_item_vfxentry.h"
#include "hom/minigames/hom_minigame_editor_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/editors/hom_tripeaks_edit_wrapper.h"
#include "hom/minigames/editors/hom_tripeaks_editor.h"
#include "hom/minigames/kinds/grid/hom_minigame_fillgrid.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_base.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"
#include "hom/minigames/kinds/grid/hom_minigame_picross.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/tabletop/table_layer.h"
#include "hom/rooms/hom_layout.h"
#include "tests/game/developer_run.h"
#include "tests/game/steps/chest_search_steps.h"

namespace {

using namespace gametest;

// These names do double duty: they are typed into the editors' file-name box and later passed to
// ContentFile, so they are relative to the content folder. A name that differs from the file the
// game reads would save well and then fail the check after the restart.
constexpr const char* kHallLayout = "layouts/hall.lua";
constexpr const char* kGardenScene = "backgrounds/garden.lua";
constexpr const char* kSparks = "effects/dev_sparks.p2d";
constexpr const char* kMosaicFile = "layouts/gallery_mosaic_1.lua";
constexpr const char* kDustFile = "cutscenes/attic_dust.lua";
constexpr const char* kPeaksFile = "gallery_cards/peaks.lua";
constexpr const char* kFilmFile = "cutscenes/gallery_film.lua";
constexpr const char* kGridFile = "effects/hall_grid.lua";
constexpr const char* kSnowFile = "cutscenes/garden_snow.lua";
constexpr const char* kFloorFile = "layouts/attic_floor_1.lua";
constexpr const char* kLeverFile = "puzzle/attic_lever.lua";
constexpr const char* kGalleryPuzzleFile = "puzzle/gallery.lua";
constexpr const char* kTangramFile = "tangram/gallery_tangram.lua";
constexpr const char* kPipesFile = "layouts/gallery_pipes_001.lua";
constexpr const char* kGlintFile = "cutscenes/gallery_panel_glint.lua";

// The Add methods only queue steps on a Player; nothing happens until the test plays it. A step
// that returns false is tried again, so its condition must come before any key or click that may
// happen only once. An edit notes a count first, changes one thing, and compares with the noted
// count after saving and reopening. The lookup helpers find their object afresh on each call,
// since closing an editor or a minigame may replace it.
class WyrDeveloperEditorsTest : public DeveloperRun {
protected:
    // Callers test the result for null, since a step may be tried while no play state is active.
    static hom::HOMGameState* Play() { return hom::HOMGameState::GetActive(); }
    // The layout open in the layout editor; null while it is closed.
    static hom::HOMLayout* EditedLayout()
    {
        hom::HOMGameState* state = Play();
        // The state keeps its editor under a more general type. The cast gives null both when no
        // editor is held and when it is of another kind.
        auto* open = state ? dynamic_cast<hom::HOMStateLayoutEditor*>(state->layoutEditor.get()) : nullptr;
        return open ? &open->Layout() : nullptr;
    }
    static background::BGScene* GardenScene()
    {
        hom::HOMRoom* room = RoomInPlay();
        // Asking for the room's name keeps a scene of the room just left from being counted as the
        // garden's.
        return room && room->GetName() == "garden" ? room->GetCurrentBackground() : nullptr;
    }
    static part2d::PartEditor* ParticleEditor()
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? room->partEditor : nullptr;
    }
    static size_t GroupCount()
    {
        const part2d::PartEditor* editor = ParticleEditor();
        // Zero means either no editor or an empty system. A step that needs the second has to ask
        // for ParticleEditor() as well.
        return editor && editor->GetSystem() ? editor->GetSystem()->GroupCount() : 0;
    }

    // The layout editor in the hall: the waypoint brush places one more
    // waypoint with a click, F9 saves the layout, F1 closes the editor and
    // a new F1 reads the layout from its file again.
    void AddLayoutEdit(Player& player)
    {
        player.Add("the hall's layout read by the layout editor's key", [this] {
            // The room is checked before the key goes down, so a retried step does not toggle the
            // editor open and shut again.
            if (RoomName() != "hall")
                return false;
            Key(SDLK_F1, true);
            Key(SDLK_F1, false);
            return true;
        });
        player.Add("the layout editor open", [this] {
            hom::HOMLayout* layout = EditedLayout();
            if (!layout)
                return false;
            // The count is taken before the brush is chosen, because the brush adds a waypoint of
            // its own while it is active.
            hallWaypoints_ = static_cast<int>(layout->waypoints.Count());
            return true;
        });
        AddKey(player, "the waypoint brush of type 1", SDLK_1);
        AddClick(player, "a waypoint placed by a click", 0.3f, 0.4f);
        // With 5 waypoints at the start, the click makes 6 and the brush's next one makes 7, hence
        // two more here. The file holds only the placed one, so the layout read again has 6.
        AddWait(player, "one waypoint more", [this] {
            const hom::HOMLayout* layout = EditedLayout();
            // The brush holds the next one until it ends.
            return layout && static_cast<int>(layout->waypoints.Count()) == hallWaypoints_ + 2;
        });
        AddSaveAs(player, kHallLayout);
        AddKey(player, "the layout editor closed", SDLK_F1);
        // The wait matters: the next F1 must meet a closed editor, or it would not lead to the
        // file being read again.
        AddWait(player, "the editor gone", [] { return EditedLayout() == nullptr; });
        AddKey(player, "the layout editor opened again", SDLK_F1);
        // Finding exactly one more than at the start shows both that the placed waypoint was saved
        // and that the one held by the brush was not.
        AddWait(player, "the saved layout read again", [this] {
            const hom::HOMLayout* layout = EditedLayout();
            return layout && static_cast<int>(layout->waypoints.Count()) == hallWaypoints_ + 1;
        });
        AddKey(player, "the layout editor closed again", SDLK_F1);
        AddWait(player, "back in play", [] { return EditedLayout() == nullptr; });
    }

    // The particle system editor over the hall: a group made with Ctrl and a
    // click, saved as a particle file; the editor closed and opened again
    // on an empty system, which F10 fills from the file.
    void AddParticleSystemEdit(Player& player)
    {
        AddKey(player, "the particle system editor", SDLK_F3);
        AddWait(player, "its editor open", [] { return ParticleEditor() != nullptr; });
        AddKey(player, "the group brush", SDLK_1);
        player.Add("a group made with Ctrl and a click", [&player] {
            // SDL keeps this modifier state until it is set again. It is cleared in the following
            // wait and not here, so that Ctrl still counts as held when the click is handled.
            SDL_SetModState(KMOD_LCTRL);
            player.Click(0.5f, 0.5f);
            return true;
        });
        AddWait(player, "the system has its group", [] {
            // The clearing sits in the wait's condition and so repeats with each try, which
            // changes nothing. It has to be done before the next key step, or that key would
            // arrive together with Ctrl.
            SDL_SetModState(KMOD_NONE);
            return GroupCount() == 1;
        });
        AddKey(player, "the brush put away", SDLK_SPACE);
        AddSaveAs(player, kSparks);
        AddKey(player, "the particle system editor closed", SDLK_F3);
        AddWait(player, "its editor gone", [] { return ParticleEditor() == nullptr; });
        // The first run ends its particle edit with the same steps the second run uses, so loading
        // is checked in both.
        AddParticleSystemLoaded(player);
    }
    // The particle editor opened on an empty system and the file loaded;
    // with `failingSave` a save then fails.
    void AddParticleSystemLoaded(Player& player, bool failingSave = false)
    {
        AddKey(player, "the particle system editor opened again", SDLK_F3);
        // Both halves are needed: GroupCount() is zero without an editor too, and a leftover group
        // would make the check after loading meaningless.
        AddWait(player, "an empty system", [] { return ParticleEditor() != nullptr && GroupCount() == 0; });
        // The same helper types the name for loading; only the key differs. The editor starts
        // empty, so the group that appears can only come from the file.
        AddSaveAs(player, kSparks, SDLK_F10);
        AddWait(player, "the saved group read back", [] { return GroupCount() == 1; });
        // This is asked for only in the second run, after the folder has been made read-only. With
        // a writable folder no notice of failure would be expected.
        if (failingSave)
            AddFailedSave(player, kSparks, []() -> editor::EditorMain* { return ParticleEditor(); });
        AddKey(player, "the particle system editor closed again", SDLK_F3);
        AddWait(player, "its editor gone again", [] { return ParticleEditor() == nullptr; });
    }

    // The background editor in the garden: the waypoint brush adds one, F9
    // saves the scene, F2 closes and opens the editor.
    void AddBackgroundEdit(Player& player)
    {
        AddConsole(player, ":room garden");
        player.Add("standing in the garden", [this] {
            // The scene is asked for along with the room name, because the count below is read
            // from it and the later steps rely on its being there.
            if (RoomName() != "garden" || !GardenScene())
                return false;
            gardenWaypoints_ = static_cast<int>(GardenScene()->Waypoints().size());
            return true;
        });
        AddChapterCardAway(player);
        AddKey(player, "the background editor", SDLK_F2);
        AddWait(player, "its editor open", [] { return GardenScene() && GardenScene()->IsEditorOpen(); });
        AddKey(player, "the waypoint brush", SDLK_w);
        AddClick(player, "a waypoint placed", 0.4f, 0.35f);
        // Unlike the layout editor's brush, this one adds nothing of its own to the list, so a
        // single click gives one more and not two.
        AddWait(player, "one waypoint more", [this] {
            return static_cast<int>(GardenScene()->Waypoints().size()) == gardenWaypoints_ + 1;
        });
        AddKey(player, "the brush put away", SDLK_SPACE);
        AddSaveAs(player, kGardenScene);
        AddKey(player, "the background editor closed", SDLK_F2);
        AddWait(player, "its editor gone", [] { return !GardenScene()->IsEditorOpen(); });
        AddKey(player, "the background editor opened again", SDLK_F2);
        // The open editor is part of the condition because the count alone is already right before
        // the key has been handled.
        AddWait(player, "the waypoint there", [this] {
            return GardenScene()->IsEditorOpen() &&
                   static_cast<int>(GardenScene()->Waypoints().size()) == gardenWaypoints_ + 1;
        });
        AddKey(player, "the background editor closed again", SDLK_F2);
        AddWait(player, "its editor gone again", [] { return !GardenScene()->IsEditorOpen(); });
    }

    // A close-up left by the back button of its own screen, once it shows.
    static void AddLeave(Player& player, const char* name)
    {
        // The name is captured as a pointer, so callers have to pass text that outlives the queued
        // steps, such as a string literal. The button is clicked only once it is visible and the
        // screen has settled; until then the step is tried again.
        player.Add(std::string(name) + " left by its back button", [&player, name] {
            ui::UIWidget* panel = ui::UIManager::Get().FindPanel(name);
            ui::UIWidget* back = panel ? panel->FindChild("minigame_close") : nullptr;
            if (!back || !back->IsVisibleInTree() || !Settled())
                return false;
            player.Click(back);
            return true;
        });
        // Waiting for the panel to go keeps the next console command or click from reaching a
        // minigame that is still leaving.
        player.Add(std::string(name) + " gone", [name] { return Gone(name) && Settled(); });
    }

    // Null while the mosaic is not open, and also if the minigame of that name were of another
    // type, since the cast checks it.
    static hom::HOMMinigamePicross* Mosaic()
    {
        return dynamic_cast<hom::HOMMinigamePicross*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_mosaic"));
    }
    // The tiles of the mosaic's picture.
    static int MosaicTiles()
    {
        // Each comparison adds 0 or 1. Without a mosaic the sum is 0, which cannot be told from an
        // empty picture, so steps that depend on the difference ask for Mosaic() too.
        int tiles = 0;
        if (const hom::HOMMinigamePicross* game = Mosaic())
            for (const auto& kept : game->cells)
                tiles += static_cast<const hom::HOMMinigamePicross::PicrossCell*>(kept.get())->solution ==
                         hom::HOMMinigamePicross::kFill;
        return tiles;
    }
    // A cell of the mosaic outside its picture.
    static hom::HOMMinigamePicross::PicrossCell* BlankCell()
    {
        // The first free cell in the grid's own order is taken. It must have an item, as the click
        // is aimed at that item's centre.
        if (hom::HOMMinigamePicross* game = Mosaic())
            for (const auto& kept : game->cells) {
                auto* cell = static_cast<hom::HOMMinigamePicross::PicrossCell*>(kept.get());
                if (cell->solution == hom::HOMMinigamePicross::kFree && cell->item)
                    return cell;
            }
        return nullptr;
    }
    static void AddMosaicOpened(Player& player)
    {
        AddConsole(player, ":game gallery_mosaic");
        // A grid without cells is not ready yet, and one that is closing is on its way out. Either
        // would give a wrong starting count.
        AddWait(player, "the mosaic open", [] {
            const hom::HOMMinigamePicross* game = Mosaic();
            return game && Settled() && !game->closing && !game->cells.empty();
        });
    }
    // The picture grid's editor over the mosaic: a click makes a blank cell
    // part of the picture, F9 saves the grid's layout file, and the editor
    // closed and opened again reads it from there.
    void AddMosaicEdit(Player& player)
    {
        AddMosaicOpened(player);
        AddKey(player, "the mosaic's editor", SDLK_F1);
        player.Add("the editor over the mosaic", [this] {
            hom::HOMMinigamePicross* game = Mosaic();
            if (!game || !game->IsEditing())
                return false;
            // Taken with the editor already open and before any click, so the later count differs
            // by exactly the one tile added.
            mosaicTiles_ = MosaicTiles();
            return true;
        });
        // The minigame's screen lies over its cells: the editor's U puts it away.
        AddKey(player, "the interface hidden", SDLK_u);
        // A click steps a cell through its kinds: empty, blocked, part of
        // the picture.
        auto blank = std::make_shared<math::Vec2>();
        // The position is kept for the second click. After the first the cell is no longer free,
        // so asking BlankCell() again would give another cell and leave two blocked ones instead
        // of one in the picture.
        player.Add("a blank cell clicked", [&player, blank] {
            const hom::HOMMinigamePicross::PicrossCell* cell = BlankCell();
            if (!cell)
                return false;
            *blank = cell->item->GetCenter(true);
            player.Click(blank->x, blank->y);
            return true;
        });
        // The condition asks for nothing. The step only puts a wait between the two clicks, so
        // that each is taken as a click of its own.
        AddWait(player, "the cell blocked", [] { return true; });
        player.Add("the cell clicked into the picture", [&player, blank] {
            player.Click(blank->x, blank->y);
            return true;
        });
        // Only the second click raises this count: a blocked cell is not part of the picture, so
        // the total is unchanged after the first.
        AddWait(player, "one tile more", [this] { return MosaicTiles() == mosaicTiles_ + 1; });
        // The back button that AddLeave looks for belongs to this interface and must be visible,
        // so it has to be brought back before the mosaic is left.
        AddKey(player, "the interface shown again", SDLK_u);
        AddSaveAs(player, kMosaicFile);
        AddKey(player, "the editor closed", SDLK_F1);
        // The count is checked in play as well as in the editor, so the change is known to reach
        // the grid the player gets.
        AddWait(player, "the mosaic played again", [this] {
            return Mosaic() && !Mosaic()->IsEditing() && MosaicTiles() == mosaicTiles_ + 1;
        });
        AddKey(player, "the editor opened again", SDLK_F1);
        AddWait(player, "the saved grid read again", [this] {
            return Mosaic() && Mosaic()->IsEditing() && MosaicTiles() == mosaicTiles_ + 1;
        });
        AddKey(player, "the editor closed again", SDLK_F1);
        AddWait(player, "playing the mosaic", [] { return Mosaic() && !Mosaic()->IsEditing(); });
        AddLeave(player, "gallery_mosaic");
    }

    // Each link may be missing: the room, the item, its player, the entry. Any gap, or an entry of
    // another cutscene type, gives null.
    static cutscene::ParticleSystem* Dust()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* item = room && room->GetName() == "attic" ? room->FindItem("attic_dust", false, nullptr) : nullptr;
        auto* player = dynamic_cast<hom::HOMItemVFXEntry*>(item);
        return player ? dynamic_cast<cutscene::ParticleSystem*>(player->entry) : nullptr;
    }
    // The particle cutscene editor over the attic's dust: N makes a group,
    // F9 saves the cutscene, the entry key closes and opens the editor.
    void AddDustEdit(Player& player)
    {
        AddConsole(player, ":room attic");
        player.Add("standing in the attic", [] { return RoomName() == "attic" && Dust(); });
        AddKey(player, "the cutscene entry editor", SDLK_F6);
        player.Add("its editor open over the read cutscene", [this] {
            if (!Dust() || !Dust()->IsEditing())
                return false;
            // An empty list means the cutscene has not been read yet, so the step is tried again
            // until there is at least one group to count from.
            dustGroups_ = static_cast<int>(Dust()->Groups().size());
            return dustGroups_ > 0;
        });
        AddKey(player, "a new group", SDLK_n);
        AddWait(player, "one group more", [this] { return static_cast<int>(Dust()->Groups().size()) == dustGroups_ + 1; });
        AddKey(player, "the brush put away", SDLK_SPACE);
        AddSaveAs(player, kDustFile);
        // One press is expected to close the editor in the attic. In the gallery and for the snow,
        // the steps keep pressing through AddEntryEditorsClosed, as the key may first move on to
        // another entry.
        AddKey(player, "the cutscene editor closed", SDLK_F6);
        AddWait(player, "its editor gone", [] { return !Dust()->IsEditing(); });
        AddKey(player, "the cutscene editor opened again", SDLK_F6);
        AddWait(player, "the group there", [this] {
            return Dust()->IsEditing() && static_cast<int>(Dust()->Groups().size()) == dustGroups_ + 1;
        });
        AddKey(player, "the cutscene editor closed again", SDLK_F6);
        AddWait(player, "its editor gone again", [] { return !Dust()->IsEditing(); });
    }

    // A save that cannot be written: the editor tells the designer, over
    // whatever it shows.
    void AddFailedSave(Player& player, const std::string& name, std::function<editor::EditorMain*()> editor)
    {
        // The save goes through the same keys and the same box as one that succeeds; only the
        // state of the folder makes it fail.
        AddSaveAs(player, name);
        player.Add("the designer told that " + name + " was not saved", [this, editor] {
            const editor::EditorMain* open = editor();
            if (!open || open->Notice().empty())
                return false;
            // One message is kept for each call, since the step ends as soon as it has one. The
            // test compares their number with the number of saved files.
            failedMessages_.push_back(open->Notice());
            return true;
        });
    }

    // Every file of the content folder read-only; as the superuser, whom no
    // mode stops, the place of each save's temporary file is taken as well.
    void MakeContentReadOnly(const std::vector<std::string>& saved)
    {
        namespace fs = std::filesystem;
        // This has to come before the modes change. A directory under the temporary name cannot be
        // opened for writing as a file, so the save fails even for a user whom permissions do not
        // hold back.
        if (geteuid() == 0)
            for (const std::string& name : saved)
                fs::create_directories(content_.Join(name + ".tmp"));
        // Only directories lose their write bit: no file can then be created or renamed inside
        // them. Read and search permission stay, so the game can still load the content and this
        // walk can still go down into the folders.
        for (auto it = fs::recursive_directory_iterator(content_.Path()); it != fs::recursive_directory_iterator(); ++it)
            if (it->is_directory())
                chmod(it->path().c_str(), 0555);
        // The walk visits what lies below the folder but not the folder itself, so its own mode is
        // set separately.
        chmod(content_.Path().c_str(), 0555);
    }
    void MakeContentWritable()
    {
        namespace fs = std::filesystem;
        // Without the write bit an ordinary user could not delete what these directories hold, so
        // it has to be given back once the run is over. The directories made under the temporary
        // names stay.
        chmod(content_.Path().c_str(), 0755);
        for (auto it = fs::recursive_directory_iterator(content_.Path()); it != fs::recursive_directory_iterator(); ++it)
            if (it->is_directory())
                chmod(it->path().c_str(), 0755);
    }

    // The minigame is named gallery_cards while its board file is peaks.lua, so the two names are
    // not interchangeable.
    static hom::HOMMinigameTripeaks* Peaks()
    {
        return dynamic_cast<hom::HOMMinigameTripeaks*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_cards"));
    }
    // The wrapper alone is not enough. The steps work with the table editor inside it, so null is
    // returned until that exists too.
    static hom::HOMTripeaksEditWrapper* PeaksEditor()
    {
        hom::HOMMinigameTripeaks* game = Peaks();
        auto* wrapper = game ? dynamic_cast<hom::HOMTripeaksEditWrapper*>(game->editor) : nullptr;
        return wrapper && wrapper->tableEditor ? wrapper : nullptr;
    }
    // The cards laid on the table, the brush's own preview left out.
    static int Cards()
    {
        hom::HOMMinigameTripeaks* game = Peaks();
        hom::HOMTripeaksTable* table = game ? game->GetTripeaksTable() : nullptr;
        // Minus one tells a missing table from an empty one, so "no table" cannot pass for a board
        // that lost its cards.
        if (!table)
            return -1;
        // The board's cards are spread over layers, so the total is the sum over all of them.
        int cards = 0;
        for (int32_t i = 0; i < table->LayerCount(); ++i)
            cards += table->GetLayer(i)->CountTiles();
        return cards;
    }
    // The peaks dealt and at rest: the table takes its editor only then.
    static bool PeaksAtRest()
    {
        // Once the table is known to exist, Peaks() was not null either, which is why the line
        // below may use it without asking again.
        hom::HOMTripeaksTable* table = Peaks() ? Peaks()->GetTripeaksTable() : nullptr;
        return table && Settled() && !Peaks()->closing && !Peaks()->IsEditing() && Cards() > 0 && table->IsIdle();
    }
    static void AddPeaksOpened(Player& player)
    {
        // Unlike the other opening helpers, this one also opens the editor, so a caller must not
        // press F1 again or it would close it.
        AddConsole(player, ":game gallery_cards");
        AddWait(player, "the peaks dealt", [] { return PeaksAtRest(); });
        AddKey(player, "the card table's editor", SDLK_F1);
        AddWait(player, "its editor over the table", [] { return PeaksEditor() != nullptr; });
    }
    // The card table's editor over the gallery's peaks: the card brush
    // lays one card more, F9 saves the board, and the editor closed and
    // opened again shows it.
    void AddPeaksEdit(Player& player)
    {
        AddPeaksOpened(player);
        // No condition is needed, because the helper above has already waited for the editor over
        // a dealt board.
        player.Add("the board counted", [this] {
            peaksCards_ = Cards();
            return true;
        });
        AddKey(player, "the card brush", SDLK_c);
        player.Add("a card laid on a free cell", [&player] {
            hom::HOMTripeaksTable* table = Peaks()->GetTripeaksTable();
            // A quarter of a cell is added so that the click falls inside the cell and not on a
            // border. Cell (2, 1) has to be free in the demo's board, or the count would not grow.
            const math::Vec2 at = table->CellToPoint(2, 1) + table->cellSize * 0.25f;
            player.Click(at.x, at.y);
            return true;
        });
        AddKey(player, "the brush put away", SDLK_SPACE);
        AddWait(player, "one card more", [this] { return Cards() == peaksCards_ + 1; });
        AddSaveAs(player, kPeaksFile);
        AddKey(player, "the card table's editor closed", SDLK_F1);
        // A fresh deal has to come to rest before F1 is pressed, since the table would not take
        // its editor while cards are moving.
        AddWait(player, "a new game dealt", [] { return PeaksAtRest(); });
        AddKey(player, "the card table's editor opened again", SDLK_F1);
        AddWait(player, "the saved board", [this] { return PeaksEditor() && Cards() == peaksCards_ + 1; });
        AddKey(player, "the card table's editor closed again", SDLK_F1);
        AddWait(player, "playing the peaks", [] { return Peaks() && !Peaks()->IsEditing() && Settled(); });
        AddLeave(player, "gallery_cards");
    }

    // Null outside the gallery, and null if the entry were not a video cutscene.
    static cutscene::Video* Film()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* item = room && room->GetName() == "gallery" ? room->FindItem("gallery_film", false, nullptr)
                                                                   : nullptr;
        auto* player = dynamic_cast<hom::HOMItemVFXEntry*>(item);
        return player ? dynamic_cast<cutscene::Video*>(player->entry) : nullptr;
    }
    // The entry key pressed until no cutscene editor of the room is open:
    // it walks the room's cutscene entries.
    static void AddEntryEditorsClosed(Player& player)
    {
        // Each try presses the key at most once and then returns false, so the next try sees what
        // the press did. The number of presses depends on how many entries follow the one being
        // edited.
        player.Add("every cutscene editor of the room closed", [] {
            hom::HOMRoom* room = RoomInPlay();
            if (!room)
                return false;
            // Checked before the key, so the step passes without a press when no editor is open; a
            // press then would open one.
            if (!room->GetEditedEntry())
                return true;
            Key(SDLK_F6, true);
            Key(SDLK_F6, false);
            return false;
        });
    }
    // The entry key pressed until the wanted entry's editor is open: the
    // key walks the room's entries in their order.
    static void AddEntryEditorOpened(Player& player, const std::string& what, std::function<bool()> open)
    {
        // The function is asked before each press, so an editor that is already open stays open.
        // It may also note a count when it returns true, as the step ends there.
        player.Add(what, [open] {
            if (open())
                return true;
            Key(SDLK_F6, true);
            Key(SDLK_F6, false);
            return false;
        });
    }
    static void AddFilmEditorOpened(Player& player)
    {
        AddConsole(player, ":room gallery");
        // The film has to be loaded and the screen at rest before the entry key is used, since the
        // walk goes over the entries of the room in play.
        player.Add("standing in the gallery", [] { return RoomName() == "gallery" && Film() && Settled(); });
        AddEntryEditorOpened(player, "the film's editor open", [] { return Film() && Film()->IsEditing(); });
    }
    // The video cutscene editor over the gallery's film: the creation brush
    // puts a sprite into the film, F9 saves the cutscene, and the entry key
    // closes and opens the editor again.
    void AddFilmEdit(Player& player)
    {
        AddFilmEditorOpened(player);
        player.Add("the film's objects counted", [this] {
            // The file is read by now only if it has objects; zero makes the step try again.
            filmObjects_ = static_cast<int>(Film()->Objects().size());
            return filmObjects_ > 0;
        });
        AddKey(player, "the creation brush", SDLK_1);
        player.Add("a sprite picked from the list", [&player] {
            ui::UIWidget* list = ui::UIManager::Get().FindPanel("editor_selection");
            if (!list || !list->IsVisibleInTree() || !Settled())
                return false;
            // Rows Entry1 to Entry19 are searched by their text, so the position of "sprite" in
            // the list does not matter. Missing rows are passed over, and with no match the step
            // is tried again.
            for (int i = 1; i <= 19; ++i)
                if (ui::UIWidget* row = list->FindChild("Entry" + std::to_string(i)); row && row->GetText() == "sprite") {
                    player.Click(row);
                    return true;
                }
            return false;
        });
        // The film's own list grows as soon as the sprite is picked; no click on the scene is
        // needed to place it.
        AddWait(player, "one object more", [this] { return static_cast<int>(Film()->Objects().size()) == filmObjects_ + 1; });
        AddKey(player, "the brush put away", SDLK_SPACE);
        AddSaveAs(player, kFilmFile);
        // With all of them closed, the next press starts the walk from its beginning.
        AddEntryEditorsClosed(player);
        // A single press is enough only because the film is the first entry the key reaches in the
        // gallery. The glint comes later and uses the walking helper.
        AddKey(player, "the cutscene editor opened again", SDLK_F6);
        AddWait(player, "the sprite there", [this] {
            return Film()->IsEditing() && static_cast<int>(Film()->Objects().size()) == filmObjects_ + 1;
        });
        AddEntryEditorsClosed(player);
    }

    // Found like the film, through an item of the gallery, but its entry has to be an interface
    // cutscene.
    static cutscene::UICutscene* Glint()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* item = room && room->GetName() == "gallery" ? room->FindItem("gallery_panel_glint", false, nullptr)
                                                                   : nullptr;
        auto* player = dynamic_cast<hom::HOMItemVFXEntry*>(item);
        return player ? dynamic_cast<cutscene::UICutscene*>(player->entry) : nullptr;
    }
    static int GlintElements()
    {
        const cutscene::UICutscene* glint = Glint();
        // Minus one stands for a missing glint, so the step that waits for more than zero elements
        // passes only when it has been read.
        return glint ? static_cast<int>(glint->Elements().size()) : -1;
    }
    static bool GlintEditing() { return Glint() && Glint()->IsEditing(); }
    // The interface cutscene editor over the glint on the gallery's panel:
    // N makes an element, F9 saves the cutscene, and the entry key closes
    // and opens the editor again.
    void AddGlintEdit(Player& player)
    {
        // No console command leads here: the steps rely on the film's edit having left the player
        // in the gallery with all editors closed.
        player.Add("the glint over the gallery's panel", [] { return RoomName() == "gallery" && GlintElements() > 0; });
        AddEntryEditorOpened(player, "the glint's editor open", [this] {
            if (!GlintEditing())
                return false;
            // The count is noted inside the opening condition itself, in the same try that finds
            // the editor open, so nothing can be added in between.
            glintElements_ = GlintElements();
            return true;
        });
        AddKey(player, "a new element", SDLK_n);
        AddWait(player, "one element more", [this] { return GlintElements() == glintElements_ + 1; });
        AddSaveAs(player, kGlintFile);
        AddEntryEditorsClosed(player);
        // The walk may pass the film's editor first, so the key is pressed until the glint's own
        // is open.
        AddEntryEditorOpened(player, "the glint's editor opened again", [] { return GlintEditing(); });
        AddWait(player, "the element there", [this] { return GlintElements() == glintElements_ + 1; });
        AddEntryEditorsClosed(player);
    }

    // The lines of the play state's particle paths.
    static int GridLines()
    {
        // All grids are summed, so the check does not depend on which grid the new line goes to.
        // Without a play state the sum is 0.
        hom::HOMGameState* state = Play();
        int lines = 0;
        if (state)
            for (const auto& grid : state->gridSet.Grids())
                lines += static_cast<int>(grid->lines.size());
        return lines;
    }
    // The lines belong to the play state and not to this editor, so closing the editor does not
    // take them away.
    static vfx::VFXPartGridEditor* GridEditor()
    {
        hom::HOMGameState* state = Play();
        auto* open = state ? dynamic_cast<hom::HOMStateGridEditor*>(state->gridEditor.get()) : nullptr;
        return open ? &open->Editor() : nullptr;
    }
    // The particle grid editor over the hall: the line brush draws one
    // line with two clicks, F9 saves the set, and F5 closes the editor and
    // opens it again on the same set.
    void AddGridEdit(Player& player)
    {
        AddKey(player, "the particle grid editor", SDLK_F5);
        player.Add("its editor open", [this] {
            if (!GridEditor())
                return false;
            // Noted after the editor has opened and before the brush is chosen, so a line under
            // way is not in it.
            gridLines_ = GridLines();
            return true;
        });
        AddKey(player, "the line brush", SDLK_1);
        // The first click only starts the line; it takes a second one at another point to finish
        // it, and only then is the count checked.
        AddClick(player, "a line begun", 0.3f, 0.3f);
        AddClick(player, "the line ended", 0.5f, 0.35f);
        AddWait(player, "one line more", [this] { return GridLines() == gridLines_ + 1; });
        AddKey(player, "the brush put away", SDLK_SPACE);
        AddSaveAs(player, kGridFile);
        AddKey(player, "the particle grid editor closed", SDLK_F5);
        AddWait(player, "its editor gone", [] { return GridEditor() == nullptr; });
        AddKey(player, "the particle grid editor opened again", SDLK_F5);
        // This does not yet show that the file is good, because the set stays in the play state
        // while the editor is closed. The second run loads the file with F10 for that.
        AddWait(player, "the line there", [this] { return GridEditor() && GridLines() == gridLines_ + 1; });
        AddKey(player, "the particle grid editor closed again", SDLK_F5);
        AddWait(player, "its editor gone again", [] { return GridEditor() == nullptr; });
    }

    // Null outside the garden; the snow steps therefore have to run while the player is there.
    static cutscene::VFXSnowLayer* Snow()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* item = room && room->GetName() == "garden" ? room->FindItem("garden_snow", false, nullptr) : nullptr;
        auto* player = dynamic_cast<hom::HOMItemVFXEntry*>(item);
        return player ? dynamic_cast<cutscene::VFXSnowLayer*>(player->entry) : nullptr;
    }
    static int SnowLayers()
    {
        const cutscene::VFXSnowLayer* snow = Snow();
        // Minus one covers both a missing cutscene and one whose snow has not been made yet.
        return snow && snow->GetSnow() ? static_cast<int>(snow->GetSnow()->layers.size()) : -1;
    }
    // The snow editor over the garden's snow: the layer brush's N adds a
    // layer, F9 saves the cutscene, the entry key closes and opens the
    // editor.
    void AddSnowEdit(Player& player)
    {
        // The room is not changed here: the background edit before it leaves the player in the
        // garden, with its own editor closed.
        player.Add("the garden's snow falling", [] { return RoomName() == "garden" && Snow() && SnowLayers() > 0; });
        AddKey(player, "the cutscene entry editor", SDLK_F6);
        player.Add("the snow editor open", [this] {
            if (!Snow() || !Snow()->IsEditing())
                return false;
            snowLayers_ = SnowLayers();
            return true;
        });
        // N acts on layers only while this brush is chosen, so the order of these two keys
        // matters.
        AddKey(player, "the layer brush", SDLK_1);
        AddKey(player, "a new layer", SDLK_n);
        AddWait(player, "one layer more", [this] { return SnowLayers() == snowLayers_ + 1; });
        AddKey(player, "the brush put away", SDLK_SPACE);
        AddSaveAs(player, kSnowFile);
        AddEntryEditorsClosed(player);
        AddKey(player, "the snow editor opened again", SDLK_F6);
        // The single press before this has to reach the snow, so it must be the first entry of the
        // garden's walk.
        AddWait(player, "the layer there", [this] { return Snow()->IsEditing() && SnowLayers() == snowLayers_ + 1; });
        AddEntryEditorsClosed(player);
    }

    // Null while the floor is not open, so the helpers below test it before they touch its cells.
    static hom::HOMMinigameFillGrid* Floor()
    {
        return dynamic_cast<hom::HOMMinigameFillGrid*>(hom::HOMMinigameEventHub::Get().FindByName("attic_floor"));
    }
    // The floor's cells filled from the start.
    static int FilledTiles()
    {
        int filled = 0;
        // The cells are kept under their general type. The cast is not checked at run time and
        // relies on this minigame's grid holding fill cells only.
        if (const hom::HOMMinigameFillGrid* game = Floor())
            for (const auto& kept : game->cells)
                filled += static_cast<const hom::HOMMinigameFillGrid::FillCell*>(kept.get())->state ==
                          hom::HOMMinigameFillGrid::kFill;
        return filled;
    }
    static hom::HOMMinigameFillGrid::FillCell* FreeTile()
    {
        if (hom::HOMMinigameFillGrid* game = Floor())
            for (const auto& kept : game->cells) {
                auto* cell = static_cast<hom::HOMMinigameFillGrid::FillCell*>(kept.get());
                // A free tile without an item has nowhere to click, so it is passed over.
                if (cell->state == hom::HOMMinigameFillGrid::kFree && cell->item)
                    return cell;
            }
        return nullptr;
    }
    static void AddFloorOpened(Player& player)
    {
        AddConsole(player, ":game attic_floor");
        // As with the mosaic, cells must be there and the minigame must not be closing, or the
        // starting count would be wrong.
        AddWait(player, "the floor open", [] {
            const hom::HOMMinigameFillGrid* game = Floor();
            return game && Settled() && !game->closing && !game->cells.empty();
        });
    }
    // The fill grid's editor over the attic's floor: a click fills a free
    // tile from the start, F9 saves the grid's layout file, and the editor
    // closed and opened again reads it from there.
    void AddFloorEdit(Player& player)
    {
        AddFloorOpened(player);
        AddKey(player, "the floor's editor", SDLK_F1);
        player.Add("the editor over the floor", [this] {
            if (!Floor() || !Floor()->IsEditing())
                return false;
            floorFilled_ = FilledTiles();
            return true;
        });
        AddKey(player, "the interface hidden", SDLK_u);
        // One click is enough here, as a free tile goes straight to filled. The position need not
        // be kept, unlike in the mosaic, where a second click follows.
        player.Add("a free tile clicked", [&player] {
            const hom::HOMMinigameFillGrid::FillCell* cell = FreeTile();
            if (!cell)
                return false;
            const math::Vec2 at = cell->item->GetCenter(true);
            player.Click(at.x, at.y);
            return true;
        });
        AddWait(player, "one tile filled more", [this] { return FilledTiles() == floorFilled_ + 1; });
        AddKey(player, "the interface shown again", SDLK_u);
        AddSaveAs(player, kFloorFile);
        AddKey(player, "the editor closed", SDLK_F1);
        // The editor must be closed for this to hold; the count alone was already right before the
        // key.
        AddWait(player, "the floor played again", [this] {
            return Floor() && !Floor()->IsEditing() && FilledTiles() == floorFilled_ + 1;
        });
        AddKey(player, "the editor opened again", SDLK_F1);
        AddWait(player, "the saved grid read again", [this] {
            return Floor() && Floor()->IsEditing() && FilledTiles() == floorFilled_ + 1;
        });
        AddKey(player, "the editor closed again", SDLK_F1);
        AddWait(player, "playing the floor", [] { return Floor() && !Floor()->IsEditing(); });
        AddLeave(player, "attic_floor");
    }

    // Both boards belong to one minigame; the editor and the saved file concern the left one.
    static hom::HOMMinigamePuzzleBase* Boards()
    {
        return dynamic_cast<hom::HOMMinigamePuzzleBase*>(hom::HOMMinigameEventHub::Get().FindByName("attic_puzzles"));
    }
    // The left board's puzzle, the one the editor takes first.
    static puzzle::Puzzle* Lever()
    {
        // The board is an item of the minigame's own room, so both the game and that room must
        // exist before the item can be looked for.
        hom::HOMMinigamePuzzleBase* game = Boards();
        hom::HOMItem* item = game && game->room ? game->room->FindItem("attic_puzzles_lever", false, nullptr) : nullptr;
        return item ? hom::HOMMinigamePuzzleBase::PuzzleOf(item) : nullptr;
    }
    static int LeverObjects()
    {
        puzzle::Puzzle* board = Lever();
        int live = 0;
        // Removed objects can stay in the list marked dead, so the live ones are counted and not
        // the list's length. The board is tested in the loop's condition, which keeps a missing
        // one from being used.
        for (uint32_t i = 0; board && i < board->objects.Count(); ++i)
            live += !board->objects[i]->IsDead();
        return board ? live : -1;
    }
    static bool BoardsEditing() { return Boards() && Boards()->IsEditing(); }
    static void AddBoardsOpened(Player& player)
    {
        AddConsole(player, ":game attic_puzzles");
        // Zero objects is a valid board, for instance once the lever has been taken off, so the
        // test is for not being minus one.
        AddWait(player, "the boards open", [] {
            const hom::HOMMinigamePuzzleBase* game = Boards();
            return game && Settled() && !game->closing && LeverObjects() >= 0;
        });
    }
    // The puzzle objects' editor over the attic's boards: a right click
    // takes the lever off its board, F9 saves the board's puzzle file, and
    // the editor closed and opened again shows it gone.
    void AddBoardsEdit(Player& player)
    {
        AddBoardsOpened(player);
        AddKey(player, "the boards' editor", SDLK_F1);
        player.Add("the editor over the boards", [this] {
            if (!BoardsEditing())
                return false;
            leverObjects_ = LeverObjects();
            return true;
        });
        AddKey(player, "the interface hidden", SDLK_u);
        // The callback fills in the place to click and returns false while there is none, so the
        // click waits for the board.
        AddRightClick(player, "the lever right-clicked", [](math::Vec2& at) {
            puzzle::Puzzle* board = Lever();
            if (!board || board->objects.Count() == 0)
                return false;
            // Objects are placed in the board's own coordinates and have to be turned into screen
            // coordinates for the mouse. The lever is the board's first object.
            at = board->ToScreen(board->objects[0]->pos);
            return true;
        });
        AddWait(player, "the lever gone", [this] { return LeverObjects() == leverObjects_ - 1; });
        AddKey(player, "the interface shown again", SDLK_u);
        AddSaveAs(player, kLeverFile);
        AddKey(player, "the editor closed", SDLK_F1);
        // The boards have to settle before F1, so that the editor opens over a finished board.
        AddWait(player, "the boards played again", [] { return Boards() && !BoardsEditing() && Settled(); });
        AddKey(player, "the editor opened again", SDLK_F1);
        // The file has been read again by now or the lever would be back; one object fewer shows
        // that its removal was saved.
        AddWait(player, "the lever still gone", [this] {
            return BoardsEditing() && LeverObjects() == leverObjects_ - 1;
        });
        AddKey(player, "the editor closed again", SDLK_F1);
        AddWait(player, "playing the boards", [] { return Boards() && !BoardsEditing(); });
        AddLeave(player, "attic_puzzles");
    }

    // The gallery's own puzzle, the lever on the wall.
    static puzzle::Puzzle* GalleryPuzzle()
    {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* item = room && room->GetName() == "gallery" ? room->FindItem("gallery_puzzle", false, nullptr)
                                                                   : nullptr;
        // The item hands out its data without a type, so this cast rests on gallery_puzzle being a
        // puzzle item; nothing checks it at run time.
        return item ? static_cast<puzzle::Puzzle*>(item->GetKindData()) : nullptr;
    }
    // The puzzle has its own editor pointer, apart from the minigame editors and the cutscene
    // entries, and it is set only while F4 has it open.
    static bool GalleryPuzzleEditing() { return GalleryPuzzle() && GalleryPuzzle()->editor; }
    static math::Vec2 GalleryLever()
    {
        puzzle::Puzzle* board = GalleryPuzzle();
        // Without an object the answer is (-1, -1), so it takes the place of a position without a
        // separate flag.
        return board && board->objects.Count() > 0 ? board->objects[0]->pos : math::Vec2(-1.0f, -1.0f);
    }
    static bool LeverNear(const math::Vec2& at)
    {
        const math::Vec2 lever = GalleryLever();
        // Both axes must agree within 0.002: a lever at y 0.500 counts as near 0.501 but not near
        // 0.503. This leaves room for rounding when the position goes through the file.
        return std::abs(lever.x - at.x) < 0.002f && std::abs(lever.y - at.y) < 0.002f;
    }
    // The gallery puzzle's own editor, on the puzzle's key in the room: the
    // lever taken up with a click and placed lower with another, F9 saves
    // the puzzle, and the key closes the editor and opens it again.
    void AddGalleryPuzzleEdit(Player& player)
    {
        AddConsole(player, ":room gallery");
        // The puzzle belongs to the room, so no minigame is opened; the room only has to be at
        // rest.
        player.Add("the gallery's lever on the wall", [] { return RoomName() == "gallery" && Settled() && GalleryPuzzle(); });
        AddKey(player, "the puzzle's editor", SDLK_F4);
        player.Add("its editor open", [this] {
            if (!GalleryPuzzleEditing())
                return false;
            const puzzle::Puzzle* board = GalleryPuzzle();
            // Two forms are kept: the board position is what gets saved and compared, the screen
            // position is where the mouse has to click.
            leverAt_ = GalleryLever();
            leverScreen_ = board->ToScreen(leverAt_);
            return true;
        });
        player.Add("the lever taken up", [this, &player] {
            player.Click(leverScreen_.x, leverScreen_.y);
            return true;
        });
        // This wait asks for nothing; it separates the click that takes the lever from the one
        // that puts it down.
        AddWait(player, "the lever held", [] { return true; });
        player.Add("the lever placed lower", [this, &player] {
            // Screen y grows downwards, so adding 0.03 puts the lever lower.
            player.Click(leverScreen_.x, leverScreen_.y + 0.03f);
            return true;
        });
        // The second half rules out a move upwards or only sideways, which the first half would
        // let through.
        AddWait(player, "the lever moved", [this] { return !LeverNear(leverAt_) && GalleryLever().y > leverAt_.y; });
        player.Add("where it lies now", [this] {
            // The place is read back from the puzzle and not worked out from the click, so it is
            // right whatever the editor does to the position when it puts the lever down.
            leverMoved_ = GalleryLever();
            return true;
        });
        AddSaveAs(player, kGalleryPuzzleFile);
        AddKey(player, "the puzzle's editor closed", SDLK_F4);
        AddWait(player, "its editor gone", [] { return GalleryPuzzle() && !GalleryPuzzleEditing(); });
        AddKey(player, "the puzzle's editor opened again", SDLK_F4);
        // The editor has to be open again in the same try, since the lever is in the right place
        // even before the key is handled.
        AddWait(player, "the lever where it was placed", [this] { return GalleryPuzzleEditing() && LeverNear(leverMoved_); });
        AddKey(player, "the puzzle's editor closed again", SDLK_F4);
        AddWait(player, "its editor gone again", [] { return GalleryPuzzle() && !GalleryPuzzleEditing(); });
    }

    // Found by its minigame name; null while it is closed, which is the usual state between the
    // two openings of the edit.
    static hom::HOMMinigameTangram* Tangram()
    {
        return dynamic_cast<hom::HOMMinigameTangram*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_tangram"));
    }
    // Minus one for a closed tangram keeps it apart from one without pieces.
    static int TangramPieces() { return Tangram() ? static_cast<int>(Tangram()->pieces.size()) : -1; }
    static bool TangramEditing() { return Tangram() && Tangram()->IsEditing(); }
    // An element of the lattice outside the figure, hit at its middle.
    static hom::TngElement* FreeLatticeElement()
    {
        hom::HOMMinigameTangram* game = Tangram();
        if (!game || !game->grid || !game->figure)
            return nullptr;
        // An element is taken only if its shape covers its own middle under its present rotation.
        // The click goes to that middle, so for a shape with a gap there it would miss.
        for (hom::TngElement* instance : game->grid->instances)
            if (instance && instance->base && !game->figure->FindElement(*instance) &&
                instance->base->HitTest(math::Vec2(0.0f, 0.0f), instance->rotation, 0.0f))
                return instance;
        return nullptr;
    }
    static void AddTangramOpened(Player& player)
    {
        AddConsole(player, ":game gallery_tangram");
        // At least one piece must be there: that shows the file has been read and the count has
        // something to start from.
        AddWait(player, "the tangram open", [] {
            return Tangram() && Settled() && !Tangram()->closing && TangramPieces() > 0;
        });
    }
    // The tangram's editor over the gallery's tangram: a click selects an
    // element of the lattice outside the figure and 1 makes a piece of it,
    // F9 saves the tangram file, and the editor closed and opened again
    // shows the piece.
    void AddTangramEdit(Player& player)
    {
        AddTangramOpened(player);
        AddKey(player, "the tangram's editor", SDLK_F1);
        player.Add("the editor over the tangram", [this] {
            // A free element is asked for before the count, because the rest of the edit has
            // nothing to click without one.
            if (!TangramEditing() || !FreeLatticeElement())
                return false;
            tangramPieces_ = TangramPieces();
            return true;
        });
        AddKey(player, "the interface hidden", SDLK_u);
        player.Add("a free element clicked", [&player] {
            const hom::TngElement* free = FreeLatticeElement();
            if (!free)
                return false;
            player.Click(free->world.x, free->world.y);
            return true;
        });
        // Key 1 makes a piece of whatever is selected, so exactly one element has to be selected
        // before it is pressed.
        AddWait(player, "the element selected", [] {
            std::vector<hom::TngElement*> selected;
            if (Tangram())
                Tangram()->GetSelectedInstances(selected);
            return selected.size() == 1;
        });
        AddKey(player, "a piece made of it", SDLK_1);
        AddWait(player, "one piece more", [this] { return TangramPieces() == tangramPieces_ + 1; });
        AddKey(player, "the interface shown again", SDLK_u);
        AddSaveAs(player, kTangramFile);
        // Closing its editor closes the tangram.
        AddKey(player, "the editor closed", SDLK_F1);
        AddTangramClosed(player);
        AddTangramOpened(player);
        // The minigame was closed and opened anew, so these pieces come from the file. They are
        // counted before the editor opens, which shows that play has them too.
        AddWait(player, "the saved piece read again", [this] { return TangramPieces() == tangramPieces_ + 1; });
        AddKey(player, "the editor opened again", SDLK_F1);
        AddWait(player, "the saved piece there", [this] { return TangramEditing() && TangramPieces() == tangramPieces_ + 1; });
        AddKey(player, "the editor closed again", SDLK_F1);
        AddTangramClosed(player);
    }
    // The back button is not used here: the minigame goes away by itself, and the steps only wait
    // until it has.
    static void AddTangramClosed(Player& player)
    {
        AddWait(player, "the tangram closed with its editor", [] { return Gone("gallery_tangram") && Settled(); });
    }

    // The grid of this minigame exists only once its round is laid, so being open is not enough
    // for the position helpers.
    static hom::HOMMinigameSwapLinks* Pipes()
    {
        return dynamic_cast<hom::HOMMinigameSwapLinks*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_pipes"));
    }
    static bool PipesEditing() { return Pipes() && Pipes()->IsEditing(); }
    // Where the pipes' grid lies across; below zero while there is none.
    static float PipesX() { return Pipes() && Pipes()->gridset ? Pipes()->gridset->Offset.x : -1.0f; }
    static void AddPipesOpened(Player& player)
    {
        AddConsole(player, ":game gallery_pipes");
        // A value below zero means there is no grid yet, so this also waits until the round has
        // been laid.
        AddWait(player, "the pipes laid", [] { return Pipes() && Settled() && !Pipes()->closing && PipesX() >= 0.0f; });
    }
    // The swap links' editor over the gallery's pipes: the right arrow
    // moves the grid a step, F9 saves the round's layout, and the editor
    // closed (the round read again from its file) and opened again has it
    // there.
    void AddPipesEdit(Player& player)
    {
        AddPipesOpened(player);
        AddKey(player, "the pipes' editor", SDLK_F1);
        player.Add("the editor over the pipes", [this] {
            if (!PipesEditing())
                return false;
            pipesX_ = PipesX();
            return true;
        });
        AddKey(player, "the grid moved right", SDLK_RIGHT);
        // The margin only has to be smaller than one step of the arrow key, and large enough that
        // rounding is not taken for a move.
        AddWait(player, "the grid a step further", [this] { return PipesX() > pipesX_ + 0.0005f; });
        player.Add("where the grid lies now", [this] {
            // The exact offset is noted because the test does not assume how far one step goes.
            pipesMovedX_ = PipesX();
            return true;
        });
        AddSaveAs(player, kPipesFile);
        AddKey(player, "the editor closed", SDLK_F1);
        // The tolerance of 0.0001 is smaller than the move of at least 0.0005 asked for above, so
        // a grid that went back to its old place cannot pass.
        AddWait(player, "the pipes played again", [this] {
            return Pipes() && !PipesEditing() && Settled() && std::abs(PipesX() - pipesMovedX_) < 0.0001f;
        });
        AddKey(player, "the editor opened again", SDLK_F1);
        AddWait(player, "the grid where it was moved", [this] {
            return PipesEditing() && std::abs(PipesX() - pipesMovedX_) < 0.0001f;
        });
        AddKey(player, "the editor closed again", SDLK_F1);
        AddWait(player, "playing the pipes", [] { return Pipes() && !PipesEditing() && Settled(); });
        AddLeave(player, "gallery_pipes");
    }

    // The offset before the arrow key, used only to see that the grid moved; the second run
    // compares with the one after it.
    float pipesX_ = 0.0f;
    float pipesMovedX_ = 0.0f;
    // Like the other counts below, this is the number before the edit. The checks add or take away
    // one themselves, so it must not be updated after the change.
    int tangramPieces_ = 0;
    // In the board's coordinates, as is the place after the move; only the one between them is in
    // screen coordinates.
    math::Vec2 leverAt_;
    math::Vec2 leverScreen_;
    math::Vec2 leverMoved_;
    // The one count that is expected to go down, since this edit takes an object away.
    int leverObjects_ = 0;
    int floorFilled_ = 0;
    int gridLines_ = 0;
    int snowLayers_ = 0;
    int hallWaypoints_ = 0;
    int gardenWaypoints_ = 0;
    int peaksCards_ = 0;
    int filmObjects_ = 0;
    int glintElements_ = 0;
    int mosaicTiles_ = 0;
    int dustGroups_ = 0;
    // Filled in the second run only, in the order of the failed saves.
    std::vector<std::string> failedMessages_;
};

TEST_F(WyrDeveloperEditorsTest, EachFamilySavesIntoTheContentFolderAndTheGameReadsItBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Designer");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    // The order of these calls matters. The first three edit the hall the player starts in, the
    // snow relies on the garden reached just before it, and the glint relies on the gallery
    // reached by the film.
    AddLayoutEdit(player);
    AddParticleSystemEdit(player);
    AddGridEdit(player);
    AddBackgroundEdit(player);
    AddSnowEdit(player);
    AddMosaicEdit(player);
    AddFloorEdit(player);
    AddBoardsEdit(player);
    AddTangramEdit(player);
    AddPipesEdit(player);
    AddPeaksEdit(player);
    AddDustEdit(player);
    AddFilmEdit(player);
    AddGlintEdit(player);
    AddGalleryPuzzleEdit(player);
    player.AddQuit();
    PlayDeveloperLogged(player);

    // One entry for each edit above, 15 in all. The second run has to try a failing save for each
    // of them, or the number of messages at the end will not match.
    const std::vector<std::string> saved = {kHallLayout, kSparks,   kGridFile, kGardenScene, kSnowFile, kMosaicFile,
                                            kFloorFile,  kLeverFile, kPeaksFile, kDustFile,  kFilmFile,
                                            kGalleryPuzzleFile, kTangramFile, kPipesFile, kGlintFile};
    // The contents are read before the folder is made read-only and before the second run, so they
    // are what the failed saves must leave behind.
    std::vector<std::string> before;
    for (const std::string& name : saved)
        before.push_back(ContentFile(name));
    // Where a file's text is checked, it is for the part the edit changed; elsewhere it is enough
    // that the file was written, as the second run looks at the content.
    EXPECT_NE(ContentFile(kHallLayout).find("Waypoints"), std::string::npos);
    EXPECT_FALSE(ContentFile(kSparks).empty());
    EXPECT_NE(ContentFile(kGardenScene).find("Waypoints"), std::string::npos);
    EXPECT_FALSE(ContentFile(kMosaicFile).empty());
    EXPECT_FALSE(ContentFile(kDustFile).empty());
    EXPECT_FALSE(ContentFile(kPeaksFile).empty());
    EXPECT_FALSE(ContentFile(kFilmFile).empty());
    EXPECT_NE(ContentFile(kGridFile).find("Lines"), std::string::npos);
    EXPECT_NE(ContentFile(kSnowFile).find("Layers"), std::string::npos);
    EXPECT_FALSE(ContentFile(kFloorFile).empty());
    EXPECT_NE(ContentFile(kLeverFile).find("Objects"), std::string::npos);
    // This lever was only moved, so its picture must still be named, while the attic's lever was
    // removed and must not be.
    EXPECT_NE(ContentFile(kGalleryPuzzleFile).find("gallery/lever.png"), std::string::npos);
    EXPECT_NE(ContentFile(kTangramFile).find("Pieces"), std::string::npos);
    EXPECT_FALSE(ContentFile(kPipesFile).empty());
    EXPECT_NE(ContentFile(kGlintFile).find("GROUP_"), std::string::npos);
    EXPECT_EQ(ContentFile(kLeverFile).find("attic_puzzles/lever.png"), std::string::npos) << "the lever is off its board";
    // The saves have to land in the content folder, so no such folder may appear where the program
    // itself lies.
    EXPECT_FALSE(program_.Exists("layouts")) << "nothing is saved beside the program";

    // Started again: every change is read from the content folder. Then,
    // with the folder read-only, each save fails, says so and keeps the file.
    const int waypoints = hallWaypoints_;
    // The starting counts are copied into locals so that the second run's steps can capture plain
    // values.
    const int gardenWaypoints = gardenWaypoints_;
    const int tiles = mosaicTiles_;
    const int cards = peaksCards_;
    const int groups = dustGroups_;
    const int objects = filmObjects_;
    const int elements = glintElements_;
    const int lines = gridLines_;
    const int layers = snowLayers_;
    const int filled = floorFilled_;
    const int leverObjects = leverObjects_;
    const math::Vec2 leverMoved = leverMoved_;
    const int pieces = tangramPieces_;
    const float pipesX = pipesMovedX_;
    // Both the contents and the counts have been taken by now, and the second run has not started,
    // so each save in it meets the read-only folder.
    MakeContentReadOnly(saved);
    Player again;
    ThroughBootToMenu(again);
    // No profile is made this time: the one from the first run is still there and its game goes
    // on.
    AddPlay(again);
    // Any room will do, as the game resumes where it was left; the console then leads to the hall.
    again.Add("the saved game in play", [] { return RoomInPlay() != nullptr; });
    AddConsole(again, ":room hall");
    again.Add("standing in the hall", [] { return RoomName() == "hall"; });
    AddKey(again, "the layout editor", SDLK_F1);
    // No brush is active yet, so the layout has one waypoint more than at the start and not two.
    AddWait(again, "the hall's saved layout", [waypoints] {
        const hom::HOMLayout* layout = EditedLayout();
        return layout && static_cast<int>(layout->waypoints.Count()) == waypoints + 1;
    });
    AddKey(again, "the waypoint brush", SDLK_1);
    // The layout now differs from its file, so a save that did get through would show when the
    // contents are compared.
    AddClick(again, "another waypoint", 0.6f, 0.4f);
    AddFailedSave(again, kHallLayout, []() -> editor::EditorMain* { return EditedLayout() ? EditedLayout()->editor.get() : nullptr; });
    AddKey(again, "the layout editor closed", SDLK_F1);
    AddWait(again, "the editor gone", [] { return EditedLayout() == nullptr; });
    // Here the group is read by a new program from the file, and the save is then tried on a
    // system that came from it.
    AddParticleSystemLoaded(again, true);
    AddKey(again, "the particle grid editor", SDLK_F5);
    AddWait(again, "its editor open", [] { return GridEditor() != nullptr; });
    // The set is loaded by hand before it is counted, and the condition then finds the line drawn
    // in the first run.
    AddSaveAs(again, kGridFile, SDLK_F10);
    AddWait(again, "the saved line read back", [lines] { return GridLines() == lines + 1; });
    AddFailedSave(again, kGridFile, []() -> editor::EditorMain* { return GridEditor(); });
    AddKey(again, "the particle grid editor closed", SDLK_F5);
    AddWait(again, "its editor gone", [] { return GridEditor() == nullptr; });
    AddConsole(again, ":room garden");
    // Counted before the editor opens, so the waypoint comes from the scene as the game itself
    // loads it.
    AddWait(again, "the garden's saved scene", [gardenWaypoints] {
        return GardenScene() && static_cast<int>(GardenScene()->Waypoints().size()) == gardenWaypoints + 1;
    });
    AddKey(again, "the background editor", SDLK_F2);
    AddWait(again, "its editor open", [] { return GardenScene() && GardenScene()->IsEditorOpen(); });
    // This editor is reached through its own class and not through the scene, unlike those of the
    // cutscenes below.
    AddFailedSave(again, kGardenScene, []() -> editor::EditorMain* { return editor::BGSceneEditor::Open(); });
    AddKey(again, "the background editor closed", SDLK_F2);
    AddWait(again, "the background editor gone", [] { return GardenScene() && !GardenScene()->IsEditorOpen(); });
    AddKey(again, "the snow editor", SDLK_F6);
    AddWait(again, "the garden's saved snow", [layers] {
        return Snow() && Snow()->IsEditing() && SnowLayers() == layers + 1;
    });
    // The cutscene hands out its editor under another type, so it is cast to the one that has the
    // notice. A null result only makes the step try again.
    AddFailedSave(again, kSnowFile, []() -> editor::EditorMain* {
        return Snow() ? dynamic_cast<editor::EditorMain*>(Snow()->GetEditor()) : nullptr;
    });
    AddEntryEditorsClosed(again);
    AddMosaicOpened(again);
    // Checked before F1, so it is the picture as played and not one the editor has read.
    AddWait(again, "the mosaic's saved picture", [tiles] { return MosaicTiles() == tiles + 1; });
    AddKey(again, "the mosaic's editor", SDLK_F1);
    AddWait(again, "its editor open", [] { return Mosaic() && Mosaic()->IsEditing(); });
    AddFailedSave(again, kMosaicFile, []() -> editor::EditorMain* { return Mosaic() ? Mosaic()->editor : nullptr; });
    AddKey(again, "the mosaic's editor closed", SDLK_F1);
    AddWait(again, "playing the mosaic", [] { return Mosaic() && !Mosaic()->IsEditing(); });
    AddLeave(again, "gallery_mosaic");
    AddFloorOpened(again);
    // The opening helper has seen to it that the cells exist, so the count can be compared at
    // once.
    AddWait(again, "the floor's saved tile", [filled] { return FilledTiles() == filled + 1; });
    AddKey(again, "the floor's editor", SDLK_F1);
    AddWait(again, "its editor open", [] { return Floor() && Floor()->IsEditing(); });
    AddFailedSave(again, kFloorFile, []() -> editor::EditorMain* { return Floor() ? Floor()->editor : nullptr; });
    AddKey(again, "the floor's editor closed", SDLK_F1);
    AddWait(again, "playing the floor", [] { return Floor() && !Floor()->IsEditing(); });
    AddLeave(again, "attic_floor");
    AddBoardsOpened(again);
    // One object fewer than at the start of the first run: the removal has outlived the restart.
    AddWait(again, "the lever off its saved board", [leverObjects] { return LeverObjects() == leverObjects - 1; });
    AddKey(again, "the boards' editor", SDLK_F1);
    // The minigame being edited is not enough: the notice is read from the board's own editor, so
    // that has to be there as well.
    AddWait(again, "its editor open", [] { return BoardsEditing() && Lever()->editor; });
    AddFailedSave(again, kLeverFile, []() -> editor::EditorMain* {
        return Lever() ? dynamic_cast<editor::EditorMain*>(Lever()->editor) : nullptr;
    });
    AddKey(again, "the boards' editor closed", SDLK_F1);
    AddWait(again, "playing the boards", [] { return Boards() && !BoardsEditing(); });
    AddLeave(again, "attic_puzzles");
    AddTangramOpened(again);
    AddWait(again, "the tangram's saved piece", [pieces] { return TangramPieces() == pieces + 1; });
    AddKey(again, "the tangram's editor", SDLK_F1);
    AddWait(again, "its editor open", [] { return TangramEditing(); });
    AddFailedSave(again, kTangramFile, []() -> editor::EditorMain* { return Tangram() ? Tangram()->editor : nullptr; });
    AddKey(again, "the tangram's editor closed", SDLK_F1);
    // Closing the editor closes the tangram too, so there is no back button to press here.
    AddTangramClosed(again);
    AddPipesOpened(again);
    // The offset is compared with the one noted after the move, not with the one before it.
    AddWait(again, "the pipes' saved grid", [pipesX] { return std::abs(PipesX() - pipesX) < 0.0001f; });
    AddKey(again, "the pipes' editor", SDLK_F1);
    AddWait(again, "its editor open", [] { return PipesEditing(); });
    AddFailedSave(again, kPipesFile, []() -> editor::EditorMain* { return Pipes() ? Pipes()->editor : nullptr; });
    AddKey(again, "the pipes' editor closed", SDLK_F1);
    AddWait(again, "playing the pipes", [] { return Pipes() && !PipesEditing() && Settled(); });
    AddLeave(again, "gallery_pipes");
    AddPeaksOpened(again);
    // The editor is already open here, as the opening helper ends with it, so the failing save can
    // follow straight away.
    AddWait(again, "the peaks' saved board", [cards] { return Cards() == cards + 1; });
    AddFailedSave(again, kPeaksFile, []() -> editor::EditorMain* { return PeaksEditor() ? PeaksEditor()->tableEditor : nullptr; });
    AddKey(again, "the card table's editor closed", SDLK_F1);
    AddWait(again, "playing the peaks", [] { return Peaks() && !Peaks()->IsEditing() && Settled(); });
    AddLeave(again, "gallery_cards");
    AddConsole(again, ":room attic");
    again.Add("standing in the attic", [] { return RoomName() == "attic" && Dust(); });
    AddKey(again, "the cutscene entry editor", SDLK_F6);
    // The editor and the count are asked for together, since the groups are there before the key
    // has been handled.
    AddWait(again, "the attic's saved dust", [groups] {
        return Dust() && Dust()->IsEditing() && static_cast<int>(Dust()->Groups().size()) == groups + 1;
    });
    AddFailedSave(again, kDustFile, []() -> editor::EditorMain* { return Dust() ? dynamic_cast<editor::EditorMain*>(Dust()->GetEditor()) : nullptr; });
    AddKey(again, "the cutscene editor closed", SDLK_F6);
    // This also takes the player to the gallery, where the glint and the puzzle below are found
    // without another room command.
    AddFilmEditorOpened(again);
    AddWait(again, "the film's saved sprite", [objects] {
        return static_cast<int>(Film()->Objects().size()) == objects + 1;
    });
    AddFailedSave(again, kFilmFile, []() -> editor::EditorMain* { return Film() ? dynamic_cast<editor::EditorMain*>(Film()->GetEditor()) : nullptr; });
    AddEntryEditorsClosed(again);
    AddEntryEditorOpened(again, "the glint's editor", [] { return GlintEditing(); });
    AddWait(again, "the glint's saved element", [elements] { return GlintElements() == elements + 1; });
    AddFailedSave(again, kGlintFile, []() -> editor::EditorMain* {
        return Glint() ? dynamic_cast<editor::EditorMain*>(Glint()->GetEditor()) : nullptr;
    });
    // The puzzle's key comes next, so no cutscene editor may be left open to take it.
    AddEntryEditorsClosed(again);
    // Compared with the place read back after the move, and before F4, so it is the puzzle as the
    // room loads it.
    AddWait(again, "the gallery's lever where it was placed", [leverMoved] { return LeverNear(leverMoved); });
    AddKey(again, "the puzzle's editor", SDLK_F4);
    AddWait(again, "its editor open", [] { return GalleryPuzzleEditing(); });
    AddFailedSave(again, kGalleryPuzzleFile, []() -> editor::EditorMain* {
        return GalleryPuzzle() ? dynamic_cast<editor::EditorMain*>(GalleryPuzzle()->editor) : nullptr;
    });
    AddKey(again, "the puzzle's editor closed", SDLK_F4);
    AddWait(again, "its editor gone", [] { return GalleryPuzzle() && !GalleryPuzzleEditing(); });
    again.AddQuit();
    PlayDeveloperLogged(again);
    // Done right after the run and before the checks, so that a failed assertion below cannot
    // leave the folder read-only.
    MakeContentWritable();

    // Byte for byte equality shows that a failed save neither cut a file short nor replaced it.
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(ContentFile(saved[i]), before[i]) << saved[i] << " is byte for byte as it was";
    // A save that got through without a notice would have stopped its step, and a forgotten editor
    // would leave the list one short. Either shows here before the texts are looked at.
    ASSERT_EQ(failedMessages_.size(), saved.size());
    for (const std::string& message : failedMessages_)
        EXPECT_NE(message.find("Could not save"), std::string::npos) << message;
}

} // namespace
