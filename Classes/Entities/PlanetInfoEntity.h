#pragma once

#include <algorithm>

#include "Classes/Entities/DetailEntities.h"
#include "Classes/Entities/PlanetDetailInfoEntity.h"
#include "Classes/Entities/ZQVScoreInfoEntity.h"

/// The results on a list of planets to be cracked.
class PlanetInfoEntity : public ZQVScoreInfoEntity {
public:
    static constexpr int kPlanetCnt = 36;

    engine::Dictionary* getDetailDic() const { return _details.dictionary(); }
    /// Null for an index outside the list.
    PlanetDetailInfoEntity* getDetailEntityAtIdx(int index) { return _details.at(index); }

    /// Planets cracked at least once.
    int getCrackedCnt() const {
        return static_cast<int>(std::ranges::count_if(_details.present(), &PlanetDetailInfoEntity::getIsCracked));
    }

private:
    JsonFields jsonFields() override { return {_details.jsonField()}; }

    DetailEntities<PlanetDetailInfoEntity> _details{"pl_%d", kPlanetCnt};
};
