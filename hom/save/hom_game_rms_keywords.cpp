// The hidden-object store's keyword rules on top of the engine's keyword
// store: definitions, temporary keywords, expressions, the keyword mode and
// the notifications that follow a change.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "engine/util/log.h"
#include "engine/util/logic_expression.h"
#include "engine/util/tokenizer.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/keyword_data.h"
#include "hom/save/save_events.h"
#include "hom/save/save_hooks.h"
#include "hom/save/save_pace.h"

namespace {

constexpr const char* kListSeparators = ",;/&";

// The mode thresholds: above 0 every set is temporary; from 2 a commit
// does nothing; from 3 only temporary keywords are seen; from 4 keywords
// are off.
constexpr int32_t kNoCommitMode = 2;
constexpr int32_t kTemporaryOnlyMode = 3;
constexpr int32_t kKeywordsOffMode = 4;

std::vector<std::string> SplitList(const std::string& text) { return util::Tokenize(text, kListSeparators); }

// 'name[value]' with the '[' past the first character and the last ']'
// after it; false for a plain name.
bool SplitTag(const std::string& term, std::string& name, std::string& value)
{
    // The first '[' and the last ']' bound the value: 'key[3]' gives 'key' and '3', while '[3]'
    // and 'a]b[' stay plain names. On false both outputs are left as they were and the callers
    // fill in the name.
    const size_t open = term.find('[');
    const size_t close = term.rfind(']');
    if (open == std::string::npos || open == 0 || close == std::string::npos || close < open)
        return false;
    name = term.substr(0, open);
    value = term.substr(open + 1, close - open - 1);
    return true;
}

struct SetTerm {
    std::string name;
    int32_t value = 1;
    bool relative = false;
};

SetTerm ParseSetTerm(const std::string& term)
{
    SetTerm parsed;
    std::string value;
    if (!SplitTag(term, parsed.name, value)) {
        parsed.name = term;
        return parsed;
    }
    bool negative = false;
    // A sign makes the value a change to the present level, so 'key[-2]' takes 2 away and no
    // absolute level can be negative. With the sign gone, the clamp below turns 'key[]' and
    // 'key[+-2]' into 0.
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
        parsed.relative = true;
        negative = value[0] == '-';
        value.erase(0, 1);
    }
    parsed.value = std::max(std::atoi(value.c_str()), 0);
    if (negative)
        parsed.value = -parsed.value;
    return parsed;
}

struct TestTerm {
    std::string written; // before any '['
    std::string name;    // without a leading '!'
    int32_t wanted = 1;
    bool negated = false;
};

// '!key[2]' becomes name 'key', wanted 2, negated. The wanted level is at least 1, so 'key[0]'
// asks the same as 'key'.
TestTerm ParseTestTerm(const std::string& term)
{
    TestTerm parsed;
    std::string value;
    if (SplitTag(term, parsed.written, value))
        parsed.wanted = std::max(std::atoi(value.c_str()), 1);
    else
        parsed.written = term;
    parsed.negated = parsed.written.size() >= 2 && parsed.written[0] == '!';
    parsed.name = parsed.negated ? parsed.written.substr(1) : parsed.written;
    return parsed;
}

// The callback TestKeywordLogic gives the evaluator, with the store as context. It goes through
// GetKeywordLevel, so the reached level that TestKeyword looks at first plays no part in it.
int32_t LogicTerm(const std::string& left, int32_t compare, const std::string& right, void* context)
{
    auto* store = static_cast<HOMGameRMS*>(context);
    const int32_t level = store->GetKeywordLevel(left);
    if (compare == util::LOGIC_NAME)
        return level > 0 ? util::LOGIC_TRUE : util::LOGIC_FALSE;
    // The written value stands on the left of the comparison.
    const int32_t value = std::atoi(right.c_str());
    bool holds = false;
    switch (compare) {
    case util::LOGIC_EQUAL:
        holds = value == level;
        break;
    case util::LOGIC_NOT_EQUAL:
        holds = value != level;
        break;
    case util::LOGIC_LESS:
        holds = value < level;
        break;
    case util::LOGIC_GREATER:
        holds = value > level;
        break;
    case util::LOGIC_LESS_EQUAL:
        holds = value <= level;
        break;
    case util::LOGIC_GREATER_EQUAL:
        holds = value >= level;
        break;
    default:
        return util::LOGIC_ERROR;
    }
    return holds ? util::LOGIC_TRUE : util::LOGIC_FALSE;
}

} // namespace

bool HOMGameRMS::IsTempActive(const TEMP_KEYWORD& keyword) const
{
    // A room-bound keyword counts only while the hook reports its room active; with no hook
    // installed it is inactive.
    if (!keyword.roomBound)
        return true;
    const hom::SaveHooks& hooks = hom::SaveHooks::Get();
    return hooks.isRoomActive && hooks.isRoomActive(keyword.room);
}

void HOMGameRMS::SaveIfLevelAtLeast5()
{
    if (hom::SaveHooks::Get().SaveLevel() >= 5)
        hom::RequestProgressSave();
}

// Takes a single term. Listeners are told last, so one that tests the keyword from its callback
// already sees the new level.
void HOMGameRMS::SetKeyword(const std::string& term, uint32_t flags, hom::HOMRoom* room)
{
    const SetTerm parsed = ParseSetTerm(term);
    const HOMKeywordData::KEYWORD_DATA* definition = HOMKeywordData::Get().Find(parsed.name);
    if (definition)
        reachedLevel_ = std::max(reachedLevel_, definition->level);
    const bool temporary = (flags & KEYWORD_TEMPORARY) != 0;
    if (temporary || keywordMode_ > 0) {
        TEMP_KEYWORD* keyword = tempKeywords_.Find(parsed.name);
        if (!keyword) {
            keyword = new TEMP_KEYWORD;
            keyword->name = parsed.name;
            // Tells a keyword asked to be temporary from one the mode made so, which
            // ClearTemporaryKeywords may spare. This and roomBound are fixed here; a later set
            // changes only level and room.
            keyword->isExplicit = temporary;
            keyword->roomBound = room && (flags & (KEYWORD_TEMPORARY | KEYWORD_ROOM_BOUND)) != 0;
            tempKeywords_.Add(parsed.name, keyword);
        }
        // A level of 2 with 'key[-5]' ends at 0, not -3. The keyword stays in the map at 0, and
        // while active it hides the stored level from TestKeyword.
        keyword->level = std::max(parsed.relative ? keyword->level + parsed.value : parsed.value, 0);
        keyword->room = room;
    } else {
        // A name without a definition is stored as global. A relative value is passed on
        // unresolved, sign included.
        keywords_.Set(parsed.name, parsed.value, !definition || definition->global, parsed.relative);
    }
    if (flags & KEYWORD_NOTIFY)
        OnKeywordChanged(parsed.name, flags);
}

int32_t HOMGameRMS::SetKeywords(const std::string& text, uint32_t flags, hom::HOMRoom* room)
{
    if (keywordMode_ > kTemporaryOnlyMode)
        return 0;
    int32_t handled = 0;
    // With lists off or KEYWORD_NO_LIST the whole text is one term; otherwise 'a,b[2]' sets a to 1
    // and b to 2 and returns 2.
    if (!UsesKeywordLists() || (flags & KEYWORD_NO_LIST)) {
        SetKeyword(text, flags, room);
        handled = 1;
    } else {
        for (const std::string& piece : SplitList(text)) {
            SetKeyword(piece, flags, room);
            ++handled;
        }
    }
    SaveIfLevelAtLeast5();
    return handled;
}

int32_t HOMGameRMS::SetKeywords(const std::string& text, bool temporary, hom::HOMRoom* room, bool notify)
{
    return SetKeywords(text, (temporary ? KEYWORD_TEMPORARY : 0) | (notify ? KEYWORD_NOTIFY : 0), room);
}

// Three sources are asked in turn and the first that applies decides: the reached level, an active
// temporary keyword, the stored level. A temporary level of 1 therefore fails 'key[2]' even when 3
// is stored.
bool HOMGameRMS::TestKeyword(const std::string& term)
{
    const TestTerm parsed = ParseTestTerm(term);
    const HOMKeywordData::KEYWORD_DATA* definition = HOMKeywordData::Get().Find(parsed.name);
    // With level 3 reached, a keyword defined at level 2 counts as held, whatever level the term
    // wants. One defined at 3 must really be held, since the comparison is strict.
    if (definition && definition->level >= 1 && reachedLevel_ > definition->level)
        return !parsed.negated;
    if (const TEMP_KEYWORD* keyword = tempKeywords_.Find(parsed.name); keyword && IsTempActive(*keyword))
        return parsed.negated ? keyword->level < parsed.wanted : keyword->level >= parsed.wanted;
    // The stored level of the name without its '!': '!' alone is a name.
    const bool holds = keywordMode_ < kTemporaryOnlyMode && keywords_.GetLevel(parsed.name, true, true) >= parsed.wanted;
    return holds != parsed.negated;
}

bool HOMGameRMS::TestKeywords(const std::string& expression, bool any, hom::HOMRoom* room)
{
    if (keywordMode_ >= kKeywordsOffMode || expression.empty())
        return false;
    if (expression[0] == '%') {
        // A bare '%c:' is too short for this branch and goes on to TestKeywordLogic as 'c:'.
        if (expression.size() > 3 && expression.compare(0, 3, "%c:") == 0) {
            const hom::SaveHooks& hooks = hom::SaveHooks::Get();
            if (!hooks.evaluateComplexLogic) {
                LOG_MSG(util::MSG_BADDATA, "hom_game_rms")
                    << "No complex logic to evaluate '" << expression << "' with!!";
                return false;
            }
            return hooks.evaluateComplexLogic(expression.substr(3), room);
        }
        return TestKeywordLogic(expression.substr(1));
    }
    if (!UsesKeywordLists())
        return TestKeyword(expression);
    for (const std::string& piece : SplitList(expression)) {
        const bool holds = TestKeyword(piece);
        if (any && holds)
            return true;
        if (!any && !holds)
            return false;
    }
    // No piece has settled the matter, so all held or, with any set, none did. A text that splits
    // into no pieces passes for all and fails for any.
    return !any;
}

bool HOMGameRMS::TestKeywordLogic(const std::string& expression)
{
    // Checked here as well because a lone '%' arrives from TestKeywords as an empty text.
    if (keywordMode_ >= kKeywordsOffMode || expression.empty())
        return false;
    const int32_t result = util::EvaluateLogicExpression(expression, &LogicTerm, this, "^|");
    if (result == util::LOGIC_ERROR) {
        LOG_MSG(util::MSG_BADDATA, "hom_game_rms") << "Invalid logic syntax in " << expression;
        return false;
    }
    return result == util::LOGIC_TRUE;
}

// Adds an active temporary level to the stored one: 2 stored and 1 temporary give 3, where
// TestKeyword would look at the 1 alone.
int32_t HOMGameRMS::GetKeywordLevel(const std::string& name)
{
    if (keywordMode_ > kTemporaryOnlyMode)
        return 0;
    if (!name.empty() && name[0] == '%') {
        LOG_MSG(util::MSG_BADDATA, "hom_game_rms") << "Cannot test logic '" << name << "' using GetKeywordLevel";
        return 0;
    }
    int32_t level = keywords_.GetLevel(name, true, true);
    if (const TEMP_KEYWORD* keyword = tempKeywords_.Find(name); keyword && IsTempActive(*keyword))
        level += keyword->level;
    return level < 1 ? 0 : level;
}

int32_t HOMGameRMS::GetKeywordLevels(const std::string& list, bool sum)
{
    if (keywordMode_ > kTemporaryOnlyMode)
        return 0;
    if (!list.empty() && list[0] == '%') {
        LOG_MSG(util::MSG_BADDATA, "hom_game_rms") << "Cannot test logic '" << list << "' using GetKeywordLevels";
        return 0;
    }
    if (!UsesKeywordLists())
        return GetKeywordLevel(list);
    int32_t result = 0;
    // With a at 2, b at 3 and c at 1, 'a,b,!c' sums to 2 + 3 - 1 = 4. Without sum the negated name
    // is passed over and the highest level, 3, is returned.
    for (const std::string& piece : SplitList(list)) {
        const bool negated = piece.size() >= 2 && piece[0] == '!';
        const int32_t level = GetKeywordLevel(negated ? piece.substr(1) : piece);
        if (sum)
            result += negated ? -level : level;
        else if (!negated && level >= result)
            result = level;
    }
    return result;
}

void HOMGameRMS::UpdateReachedLevel()
{
    reachedLevel_ = 0;
    if (keywordMode_ >= kKeywordsOffMode)
        return;
    const HOMKeywordData& definitions = HOMKeywordData::Get();
    for (const auto item : tempKeywords_)
        if (const HOMKeywordData::KEYWORD_DATA* definition = definitions.Find(item.value->name);
            definition && definition->level > 0)
            reachedLevel_ = std::max(reachedLevel_, definition->level);
    if (keywordMode_ >= kTemporaryOnlyMode)
        return;
    // Only definitions above the level found so far are tested, which keeps TestKeyword's
    // reached-level shortcut out of play: each name is judged by what is really held.
    for (const HOMKeywordData::KEYWORD_DATA* definition : definitions.LevelKeywords())
        if (definition->level > reachedLevel_ && TestKeywords(definition->name, false, nullptr))
            reachedLevel_ = definition->level;
}

// Unlike ClearTemporaryKeywords, this leaves the reached level as it is, tells no listener and
// asks for no save.
void HOMGameRMS::DropTemporaryKeywords() { tempKeywords_.Clear(); }

void HOMGameRMS::ClearTemporaryKeywords(hom::HOMRoom* room, bool notify, bool all, bool roomBoundOnly)
{
    if (keywordMode_ >= kKeywordsOffMode || tempKeywords_.Count() == 0)
        return;
    // The names are gathered first so that nothing is removed while the loop walks the map. A null
    // room matches every keyword.
    clearNames_.clear();
    for (const auto item : tempKeywords_)
        if (!room || item.value->room == room)
            clearNames_.push_back(item.value->name);
    bool dropped = false;
    for (const std::string& name : clearNames_) {
        const TEMP_KEYWORD* keyword = tempKeywords_.Find(name);
        bool drop = true;
        // With a room and roomBoundOnly the binding alone decides. Otherwise, in a mode above 0,
        // keywords that only the mode made temporary stay unless all is set.
        if (room && roomBoundOnly)
            drop = keyword->roomBound;
        else if (!all && keywordMode_ > 0)
            drop = keyword->isExplicit;
        if (!drop)
            continue;
        tempKeywords_.Remove(name, true);
        dropped = true;
    }
    clearNames_.clear();
    if (!dropped)
        return;
    // Comes before the notification so that listeners test against the new level. They get one
    // call with an empty name for the whole clearing, not one per keyword.
    UpdateReachedLevel();
    if (notify)
        OnKeywordChanged("", 0);
    SaveIfLevelAtLeast5();
}

void HOMGameRMS::CommitTemporaryKeywords(hom::HOMRoom* room)
{
    if (keywordMode_ >= kNoCommitMode)
        return;
    // Written with the mode off: while it makes every set temporary, each
    // write would make the keyword temporary again, for ever.
    const int32_t mode = std::exchange(keywordMode_, 0);
    // The first entry is fetched afresh each round, because SetKeywords calls listeners that may
    // change the map. The keyword is copied since it is used after its removal.
    while (tempKeywords_.Count() > 0) {
        const auto first = *tempKeywords_.begin();
        const TEMP_KEYWORD keyword = *first.value;
        tempKeywords_.Remove(keyword.name, true);
        // These are removed without being stored: room-bound keywords, and with a room given also
        // those last set for another room.
        if (keyword.roomBound || (room && keyword.room != room))
            continue;
        // The stored level becomes the temporary one, 0 included.
        char text[32];
        std::snprintf(text, sizeof text, "[%i]", keyword.level);
        // An absolute term, so it replaces the stored level: 3 is written as 'key[3]', 1 as the
        // plain name.
        SetKeywords(keyword.level == 1 ? keyword.name : keyword.name + text, KEYWORD_NOTIFY, nullptr);
    }
    keywordMode_ = mode;
    SaveIfLevelAtLeast5();
}

void HOMGameRMS::SetKeywordMode(int32_t mode, bool commitFirst)
{
    if (mode == keywordMode_)
        return;
    if (commitFirst) {
        // CommitTemporaryKeywords returns at once from mode 2 up, so the mode has to be 0 before
        // the call or nothing would be committed.
        keywordMode_ = 0;
        CommitTemporaryKeywords(nullptr);
    }
    keywordMode_ = mode;
}

void HOMGameRMS::OnKeywordChanged(const std::string& name, uint32_t /*flags*/)
{
    // A listener may add or remove listeners while it is called.
    const std::vector<NOTIFY_KEYWORD> listeners = keywordListeners_;
    // A listener removed during this round is still called in it, so its owner must live until the
    // round ends.
    for (const NOTIFY_KEYWORD& listener : listeners)
        listener.callback(listener.owner, name.c_str(), listener.userValue);
    std::string changed = name;
    hom::KeywordChangedEvent().Notify(&changed);
}

void HOMGameRMS::AddKeywordListener(void* owner, KeywordCallback callback, int32_t userValue, bool replace)
{
    if (!owner || !callback)
        return;
    // The list is sorted by owner with one entry each, and the binary search for an existing entry
    // relies on that order. std::less orders unrelated pointers, which plain < does not promise.
    auto at = std::lower_bound(keywordListeners_.begin(), keywordListeners_.end(), owner,
                               [](const NOTIFY_KEYWORD& listener, void* key) { return std::less<void*>()(listener.owner, key); });
    if (at != keywordListeners_.end() && at->owner == owner) {
        if (replace) {
            at->callback = callback;
            at->userValue = userValue;
        }
        return;
    }
    keywordListeners_.insert(at, NOTIFY_KEYWORD{callback, owner, userValue});
}

void HOMGameRMS::RemoveKeywordListener(void* owner)
{
    std::erase_if(keywordListeners_, [owner](const NOTIFY_KEYWORD& listener) { return listener.owner == owner; });
}
