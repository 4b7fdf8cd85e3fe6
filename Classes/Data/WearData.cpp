/*
 * Makes costumes by id and hands them to the player; the first costume is owned from the start.
 */
#include "Classes/Data/WearData.h"

#include "Classes/Data/Ids.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"
#include "engine/core/NotificationCenter.h"

WearData* WearData::create(int id) {
    if (id < WearId::kFirst || id > WearId::kLast) return nullptr;
    WearData* wear = create();
    wear->addIdToKeyPrefix(id);
    wear->setValue(id, LocalizedString(engine::format("STR_WEAR_%02d", id)));
    wear->_isOpen = wear->_isBought = id == WearId::kFirst;
    return wear;
}

void WearData::setValue(int identifier, const std::string& name) {
    _identifier = identifier;
    _name = name;
}

void WearData::buy() {
    if (_isBought) return;
    // The flags are set before the notification goes out, so its observers find the costume
    // already owned. A second purchase posts nothing.
    _isOpen = _isBought = _isNew = true;
    engine::NotificationCenter::instance().post(kNotificationWearUpdate);
}
