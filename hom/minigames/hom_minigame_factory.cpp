/*
 * Turns a type key into a new minigame through a table of creation functions. The constructor
 * fills the table during the first call of Instance: first the hidden object scenes, then the
 * framework's list, then the other families. Register decides whether a repeated key changes its
 * entry, so the order of these calls and their replace flag together settle which function a key
 * ends up with. Create then looks up the entry, builds the minigame and links it to its holder and
 * row.
 */
#include "hom/minigames/hom_minigame_factory.h"

#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"
#include "hom/minigames/kinds/drawing/hom_minigame_drawbase.h"
#include "hom/minigames/kinds/drop/hom_minigame_dropbase.h"
#include "hom/minigames/kinds/grid/hom_minigame_grid.h"
#include "hom/minigames/kinds/selection/hom_minigame_codesequence.h"
#include "hom/minigames/kinds/selection/hom_minigame_cu.h"
#include "hom/minigames/kinds/selection/hom_minigame_selection.h"
#include "hom/minigames/kinds/selection/hom_minigame_timer.h"
#include "hom/minigames/kinds/ho/ho_scene_kinds.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "hom/minigames/kinds/layers/hom_minigame_layerbase.h"
#include "hom/minigames/kinds/links/hom_minigame_links.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepathbase.h"
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"
#include "hom/minigames/kinds/slide/hom_minigame_sliderbase.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_sequencer.h"
#include "hom/minigames/kinds/swap/grids/grid_swap_kinds.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tabletop.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"

namespace hom {

namespace {

// One line of the framework's list. A null function still makes an entry, so the key can be found
// and holds its place, but Create answers null for it.
struct FrameworkKind {
    const char* key;
    HOMMinigameFactory::CreateFunction create;
};

// The framework's kinds in registration order. A family's creation
// functions live in its own source and take their places here when the
// family is built; until then its keys create nothing, and the holder
// reports the minigame type it could not create.
constexpr FrameworkKind kFrameworkKinds[] = {
    {"ho_normal", nullptr}, {"ho_slave", nullptr}, {"ho_extgroups", nullptr}, {"ho_pair", nullptr},
    {"ho_multipair", nullptr}, {"ho_reverse", nullptr}, {"ho_reverse_uiset", nullptr}, {"ho_sequence", nullptr},
    {"ho_tabbed", nullptr}, {"ho_inv", nullptr}, {"closeup", &MakeMinigame<HOMMinigameCU>},
    {"note", &MakeMinigame<HOMMinigameNote>},
    {"combi", nullptr},
    {"combi_rot", nullptr}, {"combi_switch", nullptr}, {"combi_switchrot", nullptr}, {"combi_switchmove", nullptr},
    {"combi_dragrot", nullptr}, {"combi_variswitch", nullptr}, {"combi_xtrig", nullptr}, {"combi_xtrigrot", nullptr},
    {"combi_unique", nullptr}, {"combi_flip", nullptr}, {"combi_video", nullptr}, {"col_allpair", nullptr},
    {"col_oddone", nullptr}, {"col_onlypair", nullptr}, {"col_memory", nullptr}, {"col_memoryswap", nullptr},
    {"col_grouppair", nullptr}, {"partswap", nullptr}, {"pictureswap", nullptr}, {"groupswap", nullptr},
    {"scaleswap", nullptr}, {"scaleindswap", nullptr}, {"multiscaleswap", nullptr}, {"spriteswap", nullptr},
    {"triggerswap", nullptr}, {"initswap", nullptr}, {"uniqueswap", nullptr}, {"movescaleswap", nullptr},
    {"linkswap", nullptr}, {"autopicswap", nullptr}, {"multipicswap", nullptr}, {"multipicgroupswap", nullptr},
    {"pathswap", nullptr}, {"jigsaw", nullptr}, {"ordered_jigsaw", nullptr}, {"multiround_jigsaw", nullptr},
    {"jigsaw_sort", nullptr}, {"tabbed_jigsaw", nullptr}, {"scroll_jigsaw", nullptr}, {"cube_jigsaw", nullptr},
    {"colordrop", nullptr}, {"colordropgroup", nullptr}, {"drop_combi", nullptr},
    {"selection", &MakeMinigame<HOMMinigameSelection>}, {"simonsays", &MakeMinigame<HOMMinigameSimonSays>},
    {"simonsays_toggle", &MakeMinigame<HOMMinigameSimonSaysToggle>},
    {"codesequence", &MakeMinigame<HOMMinigameCodeSequence>},
    {"pictureslide", nullptr},
    {"vertmatchslide", nullptr}, {"layergroup", nullptr}, {"tripeaks", nullptr}, {"tangram", nullptr},
    {"untangle", nullptr}, {"linkmatch", nullptr}, {"linkmaze", nullptr}, {"linkpuzzle", nullptr},
    {"puzzle", nullptr}, {"traceline", nullptr}, {"inkblot", nullptr}, {"inkblot_h", nullptr},
    {"inkblot_v", nullptr}, {"colorblot", nullptr}, {"linktrace", nullptr}, {"timer", nullptr},
    {"musicnotes", nullptr}, {"password", nullptr}, {"itemstates", nullptr}, {"unblock", nullptr},
    {"nodepath", nullptr}, {"connect_dots", nullptr}, {"node_infect", nullptr}, {"fillgrid", nullptr},
    {"picross", nullptr}, {"dominoes", nullptr},
};

} // namespace

HOMMinigameFactory& HOMMinigameFactory::Instance()
{
    // Built on the first call. The constructor is still running while the families register, so
    // they must use the factory they are handed; calling Instance from there would re-enter the
    // initialisation of this static, which C++ leaves undefined.
    static HOMMinigameFactory factory;
    return factory;
}

HOMMinigameFactory::HOMMinigameFactory()
{
    // Has to come before the list below. The list is added without replace, so a key registered
    // here keeps its function, and the null beside the same key in the list is ignored.
    RegisterHOSceneKinds(*this);
    for (const FrameworkKind& kind : kFrameworkKinds)
        Register(kind.key, kind.create, false);
    // From here on the keys of the list already have entries, many with a null function. A family
    // that registers such a key must set replace, otherwise Register hands back the old entry and
    // the key still creates nothing.
    RegisterCollectionKinds(*this);
    RegisterLockKinds(*this);
    RegisterSwapKinds(*this);
    RegisterJigsawKinds(*this);
    RegisterDropKinds(*this);
    RegisterSlideKinds(*this);
    RegisterLinkKinds(*this);
    RegisterLayerKinds(*this);
    RegisterNodeKinds(*this);
    RegisterDrawingKinds(*this);
    RegisterSequencerKinds(*this);
    RegisterTabletopKinds(*this);
    // The swaps on grids and cut pictures (the gallery's pipes).
    RegisterGridSwapKinds(*this);
    // The reaction game of turning hands (the attic's clockmaker's board).
    RegisterTimerKind(*this);
    RegisterTangramKinds(*this);
    // The grid puzzles: fill grid and the nonogram.
    RegisterGridKinds(*this);
    // The room's physical puzzles as one minigame (the attic's puzzle close-up).
    RegisterPhysicalKinds(*this);
}

HOMMinigameFactory::MINIGAME_FUNC* HOMMinigameFactory::Register(const std::string& key, const std::string& extra,
                                                                CreateFunction create, bool replace)
{
    if (key.empty())
        return nullptr;
    if (MINIGAME_FUNC* entry = entries_.Find(key)) {
        // The function is taken over even when it is null, which turns the key off. An empty extra
        // leaves the old one standing: replacing an entry whose extra is "a" with no extra given
        // changes the function and keeps "a". An extra can therefore be exchanged here but not
        // removed.
        if (replace) {
            entry->create = create;
            if (!extra.empty())
                entry->extra = extra;
        }
        // The caller gets the existing entry whether or not it changed, so a non-null answer does
        // not mean that the new function was taken.
        return entry;
    }
    auto* entry = new MINIGAME_FUNC{key, extra, create};
    entries_.Add(key, entry);
    return entry;
}

HOMMinigameBase* HOMMinigameFactory::Create(const std::string& key, const MinigameInfo* row, HOMRoom* room,
                                            HOMMinigameHolder* holder) const
{
    const MINIGAME_FUNC* entry = entries_.Find(key);
    // An unknown key and a listed key without a function look the same to the caller; Find tells
    // them apart.
    if (!entry || !entry->create)
        return nullptr;
    HOMMinigameBase* minigame = entry->create(room);
    if (!minigame)
        return nullptr;
    // The holder is set first so that SetData can already reach it. The base constructor has put
    // the minigame on the event hub's stack by now, so it can be found there before these two
    // steps have run.
    minigame->holder = holder;
    minigame->SetData(row);
    // The factory keeps no pointer to what it made, so deleting the minigame is up to the
    // receiving side.
    return minigame;
}

std::string HOMMinigameFactory::GetExtra(const std::string& key) const
{
    const MINIGAME_FUNC* entry = entries_.Find(key);
    // The fallback is the key as the caller spelled it, not as it was registered. For an entry
    // "note" without an extra, asking for "Note" finds the entry and answers "Note". An unknown
    // key is answered with itself too, so the result is no proof that the kind exists.
    return entry && !entry->extra.empty() ? entry->extra : key;
}

} // namespace hom
