// Arbitrary bytes as the short texts designers write in data rows, read by
// the grammar that reads them: nothing may crash, hang or overrun, and what
// is read keeps its grammar's promises.
//
// Tutorial condition lists (type[data] tokens split at "+,;|" outside
// brackets) give only pairs with a type and data, a type that stops before
// the first "[", and each pair goes through the condition table as a step
// would ask it (the engine's conditions against an empty interface). Name
// lists give trimmed, non-empty names without a separator, each on its own
// white list.
//
// Guide body texts give lines whose text is never empty, holds no
// separator and starts with no blank, and whose target and argument hold
// neither a separator nor ":" and are trimmed.
//
// Guide entries' location texts give chapter and room names that are
// trimmed, non-empty and hold no separator (no room list after "%"), and
// checkpoint spans that are either a range of two names without ":" or a
// list of names.
#include <cstdint>
#include <string>

#include "engine/guide/guide_data.h"
#include "engine/tutorial/tutorial_conditions.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/util/log.h"
#include "hom/guide/guide_location.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const tutorial::TutorialConditionTester& tester = tutorial::TutorialConditionTester::Get();
    for (const tutorial::TutorialCondition& condition : tutorial::ParseConditionList(text)) {
        if (condition.type.empty() || condition.data.empty() || condition.type.find('[') != std::string::npos ||
            condition.type.size() + condition.data.size() + 2 > text.size())
            __builtin_trap();
        tester.Test(condition.type, condition.data, nullptr, true);
    }

    tutorial::TutorialInfo record;
    record.whiteList = tutorial::ParseNameList(text);
    for (const std::string& name : record.whiteList) {
        if (name.empty() || name.find_first_of(",;/|") != std::string::npos || name.front() == ' ' ||
            name.back() == ' ' || name.front() == '\t' || name.back() == '\t' || !record.IsWhiteListed(name))
            __builtin_trap();
    }

    for (const guide::GuideBodyText& line : guide::ParseBodyText(text)) {
        if (line.text.empty() || line.text.find_first_of(",;|") != std::string::npos || line.text.front() == ' ' ||
            line.text.front() == '\t')
            __builtin_trap();
        for (const std::string* part : {&line.target, &line.argument})
            if (!part->empty() && (part->find_first_of(",;|:") != std::string::npos || part->front() == ' ' ||
                                   part->back() == ' ' || part->front() == '\t' || part->back() == '\t'))
                __builtin_trap();
    }
    const auto badName = [](const std::string& name, const char* separators) {
        return name.empty() || name.find_first_of(separators) != std::string::npos || name.front() == ' ' ||
               name.back() == ' ' || name.front() == '\t' || name.back() == '\t';
    };
    const hom::GuideLocation location = hom::GuideLocation::Parse(text);
    if (location.empty != text.empty())
        __builtin_trap();
    for (const std::string& name : location.chapters)
        if (badName(name, ",;|"))
            __builtin_trap();
    for (const std::string& name : location.rooms)
        if (badName(name, ",;|") || !location.MatchesRoom(name))
            __builtin_trap();
    if (!text.empty() && text.front() == '%' && !location.rooms.empty())
        __builtin_trap();

    const hom::GuideCheckpointSpan span = hom::GuideCheckpointSpan::Parse(text);
    if (span.isRange && (badName(span.from, ":") || badName(span.to, ":") || !span.names.empty()))
        __builtin_trap();
    for (const std::string& name : span.names)
        if (badName(name, ",;|"))
            __builtin_trap();
    return 0;
}
