#pragma once
// The game's room: hints glow their items and send a spark trail from the
// second item of a pair to the first; a periodic glint shows on a random
// item except on the hardest difficulty; refused combinations and
// incomplete sets answer with one of five texts drawn at random. Its
// messages and hover texts show on the play screen's message line, the
// names of the items in the bar on its item tip; a found
// journal page flies to the journal button. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/rooms/hom_room.h"

class WyrRoom : public hom::HOMRoom {
public:
    static constexpr const char* kGlowAction = "GLOW_ITEM";
    static constexpr const char* kHintEffect = "vfx_hint";
    static constexpr const char* kIndirectHintEffect = "vfx_hint_indirect";
    static constexpr const char* kGlintEffect = "vfx_glint";
    static constexpr const char* kLightScene = "lightscene";
    // Screen fractions per second of the spark trail between two items.
    static constexpr float kHintTrailSpeed = 0.5f;
    // The difficulty from which the room never glints.
    static constexpr int32_t kNoGlintDifficulty = 2;
    static constexpr int32_t kTextVariants = 5;

    // Every hint effect of the effect manager stops, then the base.
    void Leave() override;
    // The base, then the glint timer armed from the tunable GLINT_TIMER.
    void OnEntered() override;

    // One item: "GLOW_ITEM" and, when its record has no HintFX of its own,
    // "vfx_hint" over it (in a lit scene an effect at its place), then the base.
    void HintItem(hom::HOMItem* item, int32_t mode) override;
    // Several items: each glows and, without a HintFX, gets "vfx_hint_indirect".
    void HintItems(const std::vector<hom::HOMItem*>& list) override;
    // A pair: the first as one item, the second as several, then the spark
    // trail from the second to the first.
    void HintPair(hom::HOMItem* first, hom::HOMItem* second) override;
    // An item and the area it belongs in: only the trail from the area to
    // the item; the item does not glow.
    void HintItemAndArea(hom::HOMItem* item, const math::Vec2& position, const math::Vec2& size) override;
    // "vfx_glint" over an item without its own SparkleFX; else the base.
    void GlintItem(hom::HOMItem* item) override;

    // "DEFAULT_COMBINE_FAILED_1" to "_5" and "NEED_COMPLETE_SET_1" to
    // "_5", each call an independent draw of the shared generator.
    std::string GetCombineFailedKey() override;
    std::string GetNeedCompleteSetKey() override;

    // A text or a text key on the HUD's message line for that many seconds,
    // the mode being its priority (a hover text's -1 never replaces a
    // message within its time). Without a play screen, the base's display.
    void ShowText(const std::string& text, float seconds, int32_t mode) override;
    bool IsShowingText() override;
    // Over the inventory bar (no room item) the name of the bar's item
    // under the pointer goes to the HUD's item tip, and unless an item is
    // on the cursor nothing else is shown; every other hover is the base's (the description as a
    // hover text, or the combination tip of the item on the cursor).
    void ShowHoverInfo(const hom::ItemInfo* record, hom::HOMItem* item) override;

    static constexpr const char* kJournalTransition = "go_to_journal";
    // The page flies from the item of this room of that name, else from the
    // item table's row of that name, by the named transition, else the
    // row's FlyInFX, else "go_to_journal"; once it lands the journal button
    // looks again. Without an item, or when nothing can fly, the button
    // looks again at once when the journal holds news.
    void StartJournalTransition(const std::string& itemName, const std::string& transitionName) override;

private:
    // The moving "vfx_hint" from one point to the other, started in the
    // effect manager; nothing when the effect table lacks it.
    static void StartHintTrail(const math::Vec2& from, const math::Vec2& to);
    bool RunsLightScene() const;
};
