#pragma once

#include "Classes/Data/BaseData.h"

/// Base of the things that the player can come to own: first on offer, then his, and marked as new until he has looked.
class ItemData : public BaseData {
public:
    using BaseData::BaseData;

    bool getIsOpen() const { return _isOpen; }
    void setIsOpen(bool value) { _isOpen = value; }
    bool getIsNew() const { return _isNew; }
    void setIsNew(bool value) { _isNew = value; }
    bool getIsBought() const { return _isBought; }
    void setIsBought(bool value) { _isBought = value; }

protected:
    SavedFields savedFields() override { return {{"isOpen", &_isOpen}, {"isNew", &_isNew}, {"isBought", &_isBought}}; }

    bool _isOpen = false;
    bool _isNew = false;
    bool _isBought = false;
};
