/*
 * Keeps a list of named kinds, each with plain function pointers that construct the halves, and
 * builds linked pairs from it. The list is filled with the built-in kinds when Get is first
 * called, so later Register calls find those keys taken and need replace to change them. Create
 * looks up the row's CustomTransitionName, makes both halves, marks and links them, and hands them
 * over only when both exist.
 */
#include "hom/room_transitions/hom_room_transition_factory.h"

#include "engine/util/string_utils.h"
#include "hom/room_transitions/hom_room_transition_blackout.h"
#include "hom/room_transitions/hom_room_transition_book.h"
#include "hom/room_transitions/hom_room_transition_inkblot.h"
#include "hom/room_transitions/hom_room_transition_kinds.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

using Row = RoomTransitionInfo;

// These small templates turn a class and its fixed constructor arguments into a function with the
// Creator signature, whose address can be stored in the table. The raw pointer returned belongs to
// the caller, and Create wraps it at once.
template <typename Kind>
HOMRoomTransition* Make(const Row& row, const std::string& room, PlayView* state)
{
    return new Kind(row, room, state);
}

// The direction is given as whole numbers because floating-point template arguments are not
// allowed before C++20; -1 and 0 become the vector (-1, 0), a slide to the left.
template <int X, int Y, typename Kind>
HOMRoomTransition* MakePan(const Row& row, const std::string& room, PlayView* state)
{
    return new Kind(row, room, state, math::Vec2(static_cast<float>(X), static_cast<float>(Y)));
}

template <bool Reverse>
HOMRoomTransition* MakeBlackout(const Row& row, const std::string& room, PlayView* state)
{
    return new HOMRoomTransitionBlackout(row, room, state, Reverse);
}

template <bool Forward>
HOMRoomTransition* MakeBook(const Row& row, const std::string& room, PlayView* state)
{
    return new HOMGameTransitionBook(row, room, state, Forward);
}

template <bool Left>
HOMRoomTransition* MakeSweep(const Row& row, const std::string& room, PlayView* state)
{
    return new HOMGameTransitionSweep(row, room, state, Left);
}

} // namespace

HOMRoomTransitionFactory& HOMRoomTransitionFactory::Get()
{
    static HOMRoomTransitionFactory factory;
    return factory;
}

HOMRoomTransitionFactory::HOMRoomTransitionFactory()
{
    using Pan = HOMGameTransitionPan;
    using Natural = HOMGameTransitionNaturalPan;
    Register("fade", &Make<HOMGameTransitionFade>, nullptr, false);
    Register("crossfade", &Make<HOMGameTransitionCrossfade>, nullptr, false);
    Register("pan_left", &MakePan<-1, 0, Pan>, nullptr, false);
    Register("pan_right", &MakePan<1, 0, Pan>, nullptr, false);
    Register("pan_up", &MakePan<0, -1, Pan>, nullptr, false);
    Register("pan_down", &MakePan<0, 1, Pan>, nullptr, false);
    Register("natural_panl", &MakePan<-1, 0, Natural>, nullptr, false);
    Register("natural_panr", &MakePan<1, 0, Natural>, nullptr, false);
    Register("natural_panu", &MakePan<0, -1, Natural>, nullptr, false);
    Register("natural_pand", &MakePan<0, 1, Natural>, nullptr, false);
    Register("sweep_left", &MakeSweep<true>, nullptr, false);
    Register("sweep_right", &MakeSweep<false>, nullptr, false);
    Register("swirl", &Make<HOMGameTransitionSwirl>, nullptr, false);
    Register("vortex", &Make<HOMGameTransitionVortex>, nullptr, false);
    Register("book_forward", &MakeBook<true>, nullptr, false);
    Register("book_reverse", &MakeBook<false>, nullptr, false);
    Register("fadescale", &Make<HOMGameTransitionFadeScale>, nullptr, false);
    Register("blackout", &MakeBlackout<false>, nullptr, false);
    Register("blackout_r", &MakeBlackout<true>, nullptr, false);
    // The two mixed kinds name a separate incoming half: fadescalein grows the old room and then
    // fades the new one in, while fadescaleout fades first and then shrinks the new one back.
    Register("fadescalein", &Make<HOMGameTransitionFadeScale>, &Make<HOMGameTransitionFade>, false);
    Register("fadescaleout", &Make<HOMGameTransitionFade>, &Make<HOMGameTransitionFadeScale>, false);
    // The framework's blots; a game replaces the key with its own kind.
    Register("inkblot", &Make<HOMRoomTransitionInkblot>, nullptr, false);
}

HOMRoomTransitionFactory::TransitionData* HOMRoomTransitionFactory::Register(const std::string& key,
                                                                             Creator outgoing, Creator incoming,
                                                                             bool replace)
{
    if (key.empty())
        return nullptr;
    // Keys match without regard to case, so "Fade" finds the entry of "fade".
    for (const std::unique_ptr<TransitionData>& entry : entries_) {
        if (!util::EqualsNoCase(entry->key, key))
            continue;
        if (replace) {
            entry->outgoing = outgoing;
            entry->incoming = incoming;
        }
        return entry.get();
    }
    // Entries are held by pointer so that a TransitionData address returned earlier stays valid
    // when the vector grows.
    entries_.push_back(std::make_unique<TransitionData>(TransitionData{key, outgoing, incoming}));
    return entries_.back().get();
}

const HOMRoomTransitionFactory::TransitionData* HOMRoomTransitionFactory::Find(const std::string& key) const
{
    for (const std::unique_ptr<TransitionData>& entry : entries_)
        if (util::EqualsNoCase(entry->key, key))
            return entry.get();
    return nullptr;
}

bool HOMRoomTransitionFactory::Create(const RoomTransitionInfo& row, const std::string& from, const std::string& to,
                                      PlayView* state, std::unique_ptr<HOMRoomTransition>& outgoing,
                                      std::unique_ptr<HOMRoomTransition>& incoming)
{
    const TransitionData* data = Find(row.CustomTransitionName);
    if (!data || !data->outgoing)
        return false;
    const Creator second = data->incoming ? data->incoming : data->outgoing;
    std::unique_ptr<HOMRoomTransition> out(data->outgoing(row, from, state));
    std::unique_ptr<HOMRoomTransition> in(second(row, to, state));
    // A lone half would leave the change half drawn: the caller fades instead.
    if (!out || !in)
        return false;
    // For "fade" the incoming creator is null and same is true; for "fadescalein" the two creators
    // differ and it is false.
    const bool same = !data->incoming || data->incoming == data->outgoing;
    out->incoming = false;
    out->sameKind = same;
    out->red = out->green = out->blue = 0;
    // Kinds whose GetSpeedUp returns -1, such as the book and the inkblot, get false here.
    out->enabled = out->GetSpeedUp() > 0.0f;
    in->incoming = true;
    in->sameKind = same;
    in->red = in->green = in->blue = 0;
    // These links do not own anything. Moving the unique_ptrs below leaves the objects where they
    // are, so the addresses stay right.
    in->previous = out.get();
    out->next = in.get();
    // Runs after the links and flags are set, so an override of Setup can read them.
    out->Setup();
    outgoing = std::move(out);
    incoming = std::move(in);
    return true;
}

} // namespace hom
