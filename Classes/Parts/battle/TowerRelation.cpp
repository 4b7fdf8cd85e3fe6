/*
 * Stacks a column's live members upward from its foot or from a given member. arrange carries a
 * running height through the column and halts at a member that lies across several towers; the
 * last tower to arrive there restarts them above it. The counts that track arrivals live in the
 * members, so the towers share them.
 */
#include "Classes/Parts/battle/TowerRelation.h"

#include <algorithm>

using namespace engine;

namespace {

float topOf(const ObjectSprite& object) {
    return object.getBasePosition().y + object.getSize().height;
}

}  // namespace

bool TowerRelation::init(Vec2 basePosition) {
    _basePosition = basePosition;
    return true;
}

TowerRelation::~TowerRelation() {
    for (ObjectSprite* member : _objectArr) std::erase(member->getRelationArr(), this);
}

void TowerRelation::removeObject(ObjectSprite* object) {
    // A tower that was empty from the start is not marked, since the erase must have taken the
    // last member out.
    if (std::erase(_objectArr, object) > 0 && _objectArr.empty()) setRemoveEnable(true);
}

void TowerRelation::arrange(ObjectSprite* from, bool isAnimated) {
    auto next = std::ranges::find(_objectArr, from, &RefPtr<ObjectSprite>::get);
    const bool startsAtFoot = next == _objectArr.end();
    float y = startsAtFoot ? _basePosition.y : topOf(*from);

    for (next = startsAtFoot ? _objectArr.begin() : next + 1; next != _objectArr.end(); ++next) {
        ObjectSprite& member = **next;
        if (!member.getIsLive()) continue;

        // The first tower to reach a member sets its height; the others can only raise it.
        member.addRelationUpdateCnt();
        const int visits = member.getRelationUpdateCnt();
        const Vec2 base = member.getBasePosition();
        // Arriving at 32 and then at 48 ends at 48, and so does 48 and then 32.
        if (base.y != y && (visits == 1 || base.y < y)) {
            if (isAnimated) {
                member.settleTo({base.x, y});
            } else {
                member.placeAt({base.x, y});
            }
        }
        // Lower members draw in front, so that what falls slides in behind them.
        if (Node* parent = member.getParent(); parent && isAnimated) {
            // In a column of three the bottom member gets order 2 and the top one 0.
            parent->reorderChild(&member, static_cast<int>(_objectArr.end() - next) - 1);
        }

        const auto& towers = member.getRelationArr();
        if (towers.size() < 2) {
            y += member.getSize().height;
            continue;
        }
        if (visits < std::ssize(towers)) return;
        // This tower is in the list as well, so its own loop can end here.
        for (BaseRelation* relation : towers) {
            if (auto* tower = dynamic_cast<TowerRelation*>(relation)) tower->arrange(&member, isAnimated);
        }
        return;
    }
}
