#pragma once
// What the room crawler reads in an action list: the rooms its actions can
// lead to. Action sets are followed through the kinds that run further sets
// (tests, dialogs, stories, animations, videos, room actions), minigames
// through their room, next game and completion list, chapter starts through
// the chapter's room, and script functions through their hints. Each set is
// read once per parse, so sets that run one another end. One shared
// instance, built on first use. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

struct RoomInfo;

class RoomCrawlerActionParser {
public:
    // How a row's arguments are read.
    enum class Kind { kRoom, kMinigame, kActionSet, kChapter, kFunction };
    // The arguments read, as the bits 1 (Var1), 2 (Var2) and 4 (Var3).
    struct ActionParserInfo {
        uint32_t vars = 0;
        Kind kind = Kind::kRoom;
    };
    // An action set read in the current parse.
    struct TestedActionInfo {
        std::string name;
    };

    static RoomCrawlerActionParser& Get();

    // Appends the rooms the action list leads to; with reset, the sets read
    // by earlier parses may be read again. skipChapters passes over chapter
    // starts. True when a room was appended.
    bool ParseAction(const std::string& text, std::vector<const RoomInfo*>& out, bool skipChapters, bool reset);

    RoomCrawlerActionParser(const RoomCrawlerActionParser&) = delete;
    RoomCrawlerActionParser& operator=(const RoomCrawlerActionParser&) = delete;

private:
    RoomCrawlerActionParser();
    void Register(std::initializer_list<const char*> kinds, uint32_t vars, Kind kind);

    num::NamedSet<ActionParserInfo*> infos_{true, true, false};
    num::NamedSet<TestedActionInfo*> tested_{true, true, false};
};

} // namespace hom
