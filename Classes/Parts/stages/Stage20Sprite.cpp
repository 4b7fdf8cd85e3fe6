/*
 * Gives kSecondBossLevel and kSpecialBossLevel layouts of their own and leaves the other levels to
 * Stage16Sprite, whose row for kSecondBossLevel is thus not used here.
 */
#include "Classes/Parts/stages/PatternTable.h"
#include "Classes/Parts/stages/QuestStages.h"

using namespace engine;

namespace {

constexpr Pattern kLastBoss = "0:[7xB4]  4:E12";
constexpr Pattern kHiddenBoss = "0:[7xB4]  3:[E#2013]";

}  // namespace

void Stage20Sprite::createPattern(Vec2 origin, int level) {
    switch (level) {
        case kSecondBossLevel: placePattern(*this, origin, kLastBoss); break;
        case kSpecialBossLevel: placePattern(*this, origin, kHiddenBoss); break;
        default: Stage16Sprite::createPattern(origin, level);
    }
}
