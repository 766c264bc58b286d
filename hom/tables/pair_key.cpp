/*
 * Joins two names into one lookup key, or refuses the pair.
 */
#include "hom/tables/pair_key.h"

#include "engine/util/log.h"

namespace hom {

std::string PairKey(const std::string& first, const std::string& second, const char* file)
{
    // Both names are tested, since a separator in either could make two different pairs share one
    // key.
    if (first.find(kPairKeySeparator) != std::string::npos || second.find(kPairKeySeparator) != std::string::npos) {
        LOG_MSG(util::MSG_BADDATA, "hom_data") << file << ": a name holds a control character (unit separator)";
        return std::string();
    }
    return first + kPairKeySeparator + second;
}

} // namespace hom
