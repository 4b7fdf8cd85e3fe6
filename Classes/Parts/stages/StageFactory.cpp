// Which class builds which quest's stages.

#include "Classes/Parts/battle/StageSprite.h"

StageSprite* StageSprite::getInstance(int /*questId*/) {
    return engine::make<StageSprite>();
}
