/*
 * Builds four tables from script rows: minigames, transitions between them, proximity indicators
 * and lock displays. Each reader fills a new record and passes it to AddRecord, which deletes it
 * when the key is empty or taken, so a record may be used afterwards only if the call succeeded.
 * Minigames are also gathered by room in a second index that points at the same records. A two-way
 * transition is filed twice, once for each direction.
 */
#include "hom/tables/minigames/minigame_data.h"

#include <utility>

#include "engine/script/lua_readers.h"
#include "engine/util/data_bounds.h"
#include "engine/util/string_format.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/pair_key.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;
using script::GetStringByKey;

// Build is called in this body, not left to the base constructor: by now rooms_ is constructed and
// virtual calls reach this class's ReadEntry.
MinigameData::MinigameData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void MinigameData::ReadEntry(const luaplus::Value& e)
{
    auto* game = new MinigameInfo;
    // Each line ties a script key to the member it fills, so a new text field that defaults to
    // empty needs only a member and a line here.
    const struct {
        const char* key;
        std::string MinigameInfo::*field;
    } strings[] = {
        {"Name", &MinigameInfo::Name},
        {"Type", &MinigameInfo::Type},
        {"Room", &MinigameInfo::Room},
        {"Layout", &MinigameInfo::Layout},
        {"UIType", &MinigameInfo::UIType},
        {"UIPanel", &MinigameInfo::UIPanel},
        {"ItemList", &MinigameInfo::ItemList},
        {"StartAnim", &MinigameInfo::StartAnim},
        {"CloseAnim", &MinigameInfo::CloseAnim},
        {"ItemAnim", &MinigameInfo::ItemAnim},
        {"ItemAnimLayer", &MinigameInfo::ItemAnimLayer},
        {"ShadowFX", &MinigameInfo::ShadowFX},
        {"RewardItem", &MinigameInfo::RewardItem},
        {"NextGame", &MinigameInfo::NextGame},
        {"OnStart", &MinigameInfo::OnStart},
        {"OnHint", &MinigameInfo::OnHint},
        {"OnWinGame", &MinigameInfo::OnWinGame},
        {"OnSkipGame", &MinigameInfo::OnSkipGame},
        {"OnWinNoHint", &MinigameInfo::OnWinNoHint},
        {"OnResetGame", &MinigameInfo::OnResetGame},
        {"OnComplete", &MinigameInfo::OnComplete},
        {"OnClose", &MinigameInfo::OnClose},
        {"CompletionKeyword", &MinigameInfo::CompletionKeyword},
        {"CompletedMessage", &MinigameInfo::CompletedMessage},
        {"CompletedKeyword", &MinigameInfo::CompletedKeyword},
        {"HintID", &MinigameInfo::HintID},
        {"HintVideo", &MinigameInfo::HintVideo},
        {"BlackList", &MinigameInfo::BlackList},
        {"CustomData", &MinigameInfo::CustomData},
        {"AppData", &MinigameInfo::AppData},
        {"Rules", &MinigameInfo::Rules},
        {"WinRoundFX", &MinigameInfo::WinRoundFX},
        {"TriggerItem", &MinigameInfo::TriggerItem},
        {"OnTriggerFailed", &MinigameInfo::OnTriggerFailed},
        {"ExitItem", &MinigameInfo::ExitItem},
        {"ExitCursor", &MinigameInfo::ExitCursor},
        {"ForceCursor", &MinigameInfo::ForceCursor},
        {"LockMouseItem", &MinigameInfo::LockMouseItem},
        {"ResetItem", &MinigameInfo::ResetItem},
        {"BGItems", &MinigameInfo::BGItems},
        {"StatusItem", &MinigameInfo::StatusItem},
        {"MultiSkip", &MinigameInfo::MultiSkip},
    };
    for (const auto& s : strings)
        game->*s.field = GetString(e, s.key, "");
    const struct {
        const char* key;
        bool MinigameInfo::*field;
    } flags[] = {
        {"ClickContinue", &MinigameInfo::ClickContinue},
        {"FastSkip", &MinigameInfo::FastSkip},
        {"ClearMouseItem", &MinigameInfo::ClearMouseItem},
        {"DisableGenericSound", &MinigameInfo::DisableGenericSound},
        {"DisableTouchScroll", &MinigameInfo::DisableTouchScroll},
        {"DisableSaveData", &MinigameInfo::DisableSaveData},
    };
    for (const auto& f : flags)
        game->*f.field = GetFlag(e, f.key, false);
    // This text stays out of the table above because its default is not empty. The defaults from
    // here to WinDelay repeat the initialisers in MinigameInfo, so change both together.
    game->EndDelayFX = GetString(e, "EndDelayFX", "default");
    game->ItemC = GetInt(e, "ItemC", 0);
    game->Rounds = GetInt(e, "Rounds", 1);
    game->ClearTooltip = GetInt(e, "ClearTooltip", -9999);
    game->WinDelay = GetFloat(e, "WinDelay", -1.0f);

    // A row can give parameters in two forms, this single text and the numbered pairs below; both
    // end up in the same set.
    const std::string parameters = GetString(e, "Parameters", "");
    if (!parameters.empty())
        game->params.Parse(parameters, true);
    // Param1 goes with Value1, Param2 with Value2 and so on. The first missing or empty name ends
    // the loop, so with Param1, Param2 and Param4 given, Param4 is not read. A name without a
    // value gets 0.
    for (int32_t n = 1;; ++n) {
        const std::string name = GetStringByKey(e, util::Format("Param%i", n), "");
        if (name.empty())
            break;
        game->params.AddFloat(name, script::ReadFloat(e, util::Format("Value%i", n), 0.0f), false);
    }

    // The row is not in the table yet, so it is deleted here, and its name stays free for a later
    // row that has a Type.
    if (game->Type.empty()) {
        delete game;
        return;
    }
    // The order of the two tests matters: when AddRecord refuses the row it has deleted it, and
    // Room must not be read. A row without a room stays in the table by name but joins no room.
    if (!AddRecord(game->Name, game) || game->Room.empty())
        return;
    // The first minigame of a room creates the room's entry, and later ones find it. Rows added
    // through AddRow do not pass here, so FindRoom does not list them.
    MinigameRoomInfo* room = rooms_.Find(game->Room);
    if (!room) {
        room = new MinigameRoomInfo{game->Room, {}};
        rooms_.Add(game->Room, room);
    }
    // Reached only by rows the table accepted, so a duplicate name cannot leave a dangling pointer
    // in the list.
    room->minigames.push_back(game);
}

MinigameTransitionData::MinigameTransitionData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

const MinigameTransitionInfo* MinigameTransitionData::Find(const std::string& from, const std::string& to) const
{
    return FindPair(from, to);
}

void MinigameTransitionData::ReadEntry(const luaplus::Value& e)
{
    auto* transition = new MinigameTransitionInfo;
    transition->From = GetString(e, "From", "");
    transition->To = GetString(e, "To", "");
    transition->StartAnim = GetString(e, "StartAnim", "");
    transition->CloseAnim = GetString(e, "CloseAnim", "");
    // Testing after the read, instead of passing "none" as the default, also covers a key written
    // as empty text.
    if (transition->StartAnim.empty())
        transition->StartAnim = "none";
    if (transition->CloseAnim.empty())
        transition->CloseAnim = "none";
    transition->ForceClose = GetFlag(e, "ForceClose", false);
    transition->IsTwoWay = GetFlag(e, "IsTwoWay", false);
    // Both ends go into the key, so a row lacking either is dropped before one is built.
    if (transition->From.empty() || transition->To.empty()) {
        delete transition;
        return;
    }
    // A refused transition is already deleted, so IsTwoWay may be read only after AddRecord has
    // succeeded.
    if (!AddRecord(PairKey(transition->From, transition->To, kFile), transition) || !transition->IsTwoWay)
        return;
    // A two-way row from "a" to "b" also files "b" to "a". Only the ends are swapped; StartAnim,
    // CloseAnim and the flags stay as they were.
    auto* mirrored = new MinigameTransitionInfo(*transition);
    std::swap(mirrored->From, mirrored->To);
    // If an earlier row already covers the reverse pair, that row stays and the mirror is deleted.
    // A mirror filed first likewise wins over a later row for the same direction. When From equals
    // To the key is already taken, so no second record remains.
    AddRecord(PairKey(mirrored->From, mirrored->To, kFile), mirrored);
}

MinigameIndicatorData::MinigameIndicatorData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void MinigameIndicatorData::ReadEntry(const luaplus::Value& e)
{
    auto* indicator = new MinigameIndicatorInfo;
    indicator->Name = GetString(e, "Name", "");
    indicator->Target = GetString(e, "Target", "");
    indicator->FadeIn = GetFlag(e, "FadeIn", false);
    indicator->ActiveOnly = GetFlag(e, "ActiveOnly", false);
    indicator->VisibleOnly = GetFlag(e, "VisibleOnly", false);
    indicator->UsePointDistance = GetFlag(e, "UsePointDistance", false);
    indicator->ScaleIn.Parse(GetString(e, "ScaleIn", ""), true);
    // Kept within 0.01 to 1: a written 0 becomes 0.01 and 5 becomes 1.
    indicator->MaxDistance = ClampOr(GetFloat(e, "MaxDistance", 1.0f), 0.01f, 1.0f, 1.0f);
    // Radians per second; one pulse is pi of phase, so 100 is about 30
    // pulses a second, already faster than a frame shows. 0 or less: none.
    constexpr float kMaxPulseRate = 100.0f;
    // Name has to be read before this point, since it is passed along with the file to identify
    // the row. There is no lower bound because negative rates are valid and mean no pulse.
    indicator->NearPulseRate = util::BoundDataFloat({kFile, indicator->Name}, "NearPulseRate",
                                                    GetFloat(e, "NearPulseRate", -1.0f), util::kNoLowerBound,
                                                    kMaxPulseRate, -1.0f);
    indicator->FarPulseRate = util::BoundDataFloat({kFile, indicator->Name}, "FarPulseRate",
                                                   GetFloat(e, "FarPulseRate", -1.0f), util::kNoLowerBound,
                                                   kMaxPulseRate, -1.0f);
    indicator->PulseSound = GetFlag(e, "PulseSound", false);
    // The script keys are singular, yet each may list several names cut at "," or "|".
    indicator->spriteSets = util::Tokenize(GetString(e, "SpriteSet", ""), ",|");
    indicator->itemSet = util::Tokenize(GetString(e, "ItemSet", ""), ",|");
    AddRecord(indicator->Name, indicator);
}

CombiLockDisplayData::CombiLockDisplayData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void CombiLockDisplayData::ReadEntry(const luaplus::Value& e)
{
    auto* display = new CombiLockDisplayInfo;
    display->Name = GetString(e, "Name", "");
    display->BaseItem = GetString(e, "BaseItem", "");
    display->BaseImage = GetString(e, "BaseImage", "");
    display->EmptyImage = GetString(e, "EmptyImage", "");
    display->ShowCurrent = GetFlag(e, "ShowCurrent", false);
    // The record is filled before it is handed over, because a row with an empty or repeated Name
    // is deleted inside this call.
    AddRecord(display->Name, display);
}

} // namespace hom
