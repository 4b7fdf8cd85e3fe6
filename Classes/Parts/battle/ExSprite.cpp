/*
 * Passes a pause or a resume from a sprite on to its direct children.
 */
#include "Classes/Parts/battle/ExSprite.h"

void ExSprite::pauseSprite() {
    pause();
    for (Node* child : getChildren()) child->pause();
}

void ExSprite::resumeSprite() {
    resume();
    for (Node* child : getChildren()) child->resume();
}
