/*
 * Formats scores with the entity's own decimals and unit, and joins its prefix to names.
 */
#include "Classes/Entities/ZQVInfoBaseEntity.h"

#include "Classes/Utils/FixedPoint.h"
#include "engine/core/Log.h"

int ZQVInfoBaseEntity::getFixedPointRate(int decimals) {
    return FixedPoint::rate(decimals);
}

std::string ZQVInfoBaseEntity::getFormattedScore(double score, bool withUnit) const {
    return FixedPoint::format(score, _fixedPoint, withUnit ? _unit : "");
}

std::string ZQVInfoBaseEntity::getFormattedScoreDef(bool withUnit) const {
    // With a unit of "pt" this gives "---pt". The decimals play no part.
    return "---" + (withUnit ? _unit : "");
}

std::string ZQVInfoBaseEntity::getNameWithPrefix(const std::string& name) const {
    std::string joined = _prefix + name;
    engine::log("%s", joined);
    return joined;
}
