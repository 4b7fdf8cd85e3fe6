#pragma once

#include "Classes/Data/ItemData.h"

/// One costume, and whether the player has it. The class has no key prefix, so its keys read "_2_isOpen"; players'
/// saves hold them that way.
class WearData : public ItemData {
public:
    static WearData* create() { return engine::make<WearData>(); }
    /// Null when there is no such costume.
    static WearData* create(int id);

    void setValue(int identifier, const std::string& name);

    int getIdentifier() const { return _identifier; }
    void setIdentifier(int value) { _identifier = value; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& value) { _name = value; }

    /// Gives it to the player, free, unless he has it already. The caller saves.
    void buy();

private:
    int _identifier = 0;
    std::string _name;
};
