// Which class builds which quest's stages.

#include "Classes/Parts/stages/QuestStages.h"
#include "Classes/Parts/stages/Stage103Sprite.h"
#include "Classes/Parts/stages/Stage10SecretSprite.h"
#include "Classes/Parts/stages/StageScoreAttackSprite.h"

using engine::make;

// The quest id only picks the class and isn't handed to the new object, so a class that serves
// several quests can't learn from here which one it was made for.
StageSprite* StageSprite::getInstance(int questId) {
    switch (questId) {
        case 1: return make<Stage1Sprite>();
        case 2: return make<Stage2Sprite>();
        case 3: return make<Stage3Sprite>();
        case 4: return make<Stage4Sprite>();
        case 5: return make<Stage5Sprite>();
        case 6: return make<Stage6Sprite>();
        case 7: return make<Stage7Sprite>();
        case 8: return make<Stage8Sprite>();
        case 9: return make<Stage9Sprite>();
        case 10: return make<Stage10Sprite>();
        case 11:
        case 12: return make<Stage11Sprite>();
        case 13:
        case 14: return make<Stage13Sprite>();
        case 15: return make<Stage15Sprite>();
        case 16:
        case 17:
        case 18:
        case 19: return make<Stage16Sprite>();
        case 20:
        // Shares the class of quest 20, which has a layout for kSpecialBossLevel.
        case QuestId::kEp3HiddenBoss: return make<Stage20Sprite>();
        case QuestId::kBasement: return make<Stage10SecretSprite>();
        case QuestId::kPassage: return make<Stage103Sprite>();
        case QuestId::kScoreAttack: return make<StageScoreAttackSprite>();
        // An id without a case gets a plain StageSprite, not null. A new quest with its own class
        // needs a case above.
        default: return make<StageSprite>();
    }
}
