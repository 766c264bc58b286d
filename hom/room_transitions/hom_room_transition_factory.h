#pragma once
// Makes pairs of room transitions by kind name. Each kind has a creation
// function for the outgoing half and one for the incoming half (null: the
// same as the outgoing one). When either half cannot be made, neither is
// kept and no pair is made, so the caller falls back to a plain fade.
#include <memory>
#include <string>
#include <vector>

namespace hom {

class PlayView;
class HOMRoomTransition;
struct RoomTransitionInfo;

class HOMRoomTransitionFactory {
public:
    using Creator = HOMRoomTransition* (*)(const RoomTransitionInfo& row, const std::string& room,
                                           PlayView* state);
    struct TransitionData {
        std::string key;
        Creator outgoing = nullptr;
        Creator incoming = nullptr;
    };

    static HOMRoomTransitionFactory& Get();

    // An existing key keeps its creators unless replace is set; an empty
    // key is refused (null).
    TransitionData* Register(const std::string& key, Creator outgoing, Creator incoming, bool replace);
    // True when both halves were made, linked and the outgoing one set up.
    bool Create(const RoomTransitionInfo& row, const std::string& from, const std::string& to, PlayView* state,
                std::unique_ptr<HOMRoomTransition>& outgoing, std::unique_ptr<HOMRoomTransition>& incoming);
    const TransitionData* Find(const std::string& key) const;

private:
    HOMRoomTransitionFactory();
    std::vector<std::unique_ptr<TransitionData>> entries_;
};

} // namespace hom
