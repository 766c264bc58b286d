// Arbitrary bytes as an item spec from a room layout and as a bracketed
// hotspot or resource name: the parts always come from the text itself, and
// a bracketed spec splits exactly at its first "[", its last "]" and the
// first ":" between them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hom/items/hom_item_spec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string spec(reinterpret_cast<const char*>(data), size);
    std::string name, kind, param = "untouched";
    hom::ParseItemSpec(spec, name, kind, param);
    const size_t open = spec.find('[');
    const size_t close = spec.rfind(']');
    if (open != std::string::npos && close != std::string::npos && open > 0 && open < close) {
        const std::string inside = spec.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        const bool split = colon != std::string::npos && colon > 0;
        if (name != spec.substr(0, open) || kind != (split ? inside.substr(0, colon) : inside) ||
            param != (split ? inside.substr(colon + 1) : std::string("untouched")))
            std::abort();
    } else if (param != "untouched" || (kind != "sprite" && kind != "bgscene") ||
               (name != spec && name != spec.substr(1))) {
        std::abort();
    }

    std::string head, inner;
    hom::SplitBracketed(spec, head, inner);
    if (head.size() + inner.size() > spec.size() || spec.compare(0, head.size(), head) != 0)
        std::abort();
    return 0;
}
