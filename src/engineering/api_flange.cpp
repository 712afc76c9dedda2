/*
 * Finds where a pressure and bore pair stands in ApiFlangeKeys by a linear scan.
 */
#include "engineering/api_flange.h"

namespace qv::api {

std::optional<std::size_t> FlangeRowIndex(FlangeKey key) {
    for (std::size_t i = 0; i < ApiFlangeKeys.size(); ++i)
        if (ApiFlangeKeys[i] == key) return i;
    return std::nullopt;
}

}  // namespace qv::api
