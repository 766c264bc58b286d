/*
 * Picks a target room from a hint text and offers the teleport popup when the game's state allows
 * it. Everything about the running game is asked through the progress hooks, which may be unset,
 * so each is tested before its call. Choosing a term and showing the hint are separate steps, and
 * the second can also be used alone.
 */
#include "hom/checkpoint/hom_teleport_hint.h"

#include <vector>

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kSeparators = ",;|";

std::string NameOf(HOMRoom* room)
{
    const ProgressHooks& hooks = ProgressHooks::Get();
    return room && hooks.roomName ? hooks.roomName(room) : std::string();
}

bool AnyItemUsable(const std::string& room, const std::string& items)
{
    const ProgressHooks& hooks = ProgressHooks::Get();
    // Without the hook no item counts as usable, so in a hint with several terms those listing
    // items are passed over.
    if (!hooks.isItemUsable)
        return false;
    for (const std::string& item : util::Tokenize(items, kSeparators))
        if (hooks.isItemUsable(room, item))
            return true;
    return false;
}

} // namespace

TeleportHintNotifier& TeleportHintNotifier::Get()
{
    static TeleportHintNotifier notifier;
    return notifier;
}

bool HOMTeleportHint::ShowFromHintData(const std::string& text, HOMGameState* gameState)
{
    if (text.empty())
        return false;
    // Brackets keep a room's item list together.
    const std::vector<std::string> terms = util::Tokenize(text, kSeparators, true, "[]");
    const bool several = terms.size() > 1;
    for (const std::string& term : terms) {
        std::string room;
        std::string items;
        util::SplitBrackets(term, room, items, '[', ']');
        if (MinigameData::Get().Find(room))
            continue;
        // For cellar[key];attic with an unusable key, cellar is skipped and attic, which lists no
        // items, is taken. A lone cellar[key] is taken without asking about the key.
        if (several && !items.empty() && !AnyItemUsable(room, items))
            continue;
        // The first term accepted decides: if its hint cannot be shown, later terms are not tried.
        return ShowTeleportHint({RoomData::Get().Find(room), gameState, items});
    }
    return false;
}

bool HOMTeleportHint::ShowTeleportHint(const TeleportHintInfo& info)
{
    const ProgressHooks& hooks = ProgressHooks::Get();
    if (!info.room || !hooks.hasGameState || !hooks.hasGameState())
        return false;
    HOMRoom* current = hooks.currentRoom ? hooks.currentRoom() : nullptr;
    HOMRoom* active = hooks.activeRoom ? hooks.activeRoom() : nullptr;
    if (!current || util::EqualsNoCase(NameOf(current), info.room->name))
        return false;
    // Already in a minigame of the target room.
    if (active && active != current && util::EqualsNoCase(NameOf(active), info.room->name))
        return false;
    if (hooks.gameStateBusy && hooks.gameStateBusy())
        return false;
    // An active room other than the current one is treated as a minigame over it. Closing comes
    // after the other checks, so a hint they refuse leaves the minigame open.
    if (active && active != current && hooks.closeMinigameOver && !hooks.closeMinigameOver(active, false))
        return false;
    // The popup reports its showing through the notifier.
    return hooks.showTeleportPopup && hooks.showTeleportPopup(info);
}

} // namespace hom
