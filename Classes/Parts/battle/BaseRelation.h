#pragma once

#include "engine/core/Ref.h"

class ObjectSprite;

/// A link between stage objects, which the stage drops once it says so.
class BaseRelation : public engine::Ref {
public:
    bool getRemoveEnable() const { return _removeEnable; }
    void setRemoveEnable(bool value) { _removeEnable = value; }

    virtual void addObject(ObjectSprite* object) = 0;
    virtual void removeObject(ObjectSprite* object) = 0;
    /// Brings the members after `from`, or all of them when it is null, to where the relation now wants them.
    virtual void updateView(ObjectSprite* from) = 0;

private:
    bool _removeEnable = false;
};
