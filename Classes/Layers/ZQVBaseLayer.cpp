/*
 * Turns the back key into a question about quitting. The answer arrives later as a notification,
 * which the layer observes from onEnter on, so overrides of onEnter must call this one.
 */
#include "Classes/Layers/ZQVBaseLayer.h"

#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/NotificationValues.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Log.h"

ZQVBaseLayer::ZQVBaseLayer() {
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void ZQVBaseLayer::onEnter() {
    Layer::onEnter();
    observe(kNotificationResultDialog, [this](Ref* payload) { onResultDialog(payload); });
}

void ZQVBaseLayer::keyBackClicked() {
    engine::log("keyBackClicked()");
    OsUtils::sharedUtils()->showDialog(LocalizedString("STR_EXIT_TITLE"), LocalizedString("STR_EXIT_MSG"),
                                       LocalizedString("STR_EXIT_YES"), LocalizedString("STR_EXIT_NO"), kExitDialogTag);
}

void ZQVBaseLayer::onResultDialog(Ref* payload) {
    const auto* answer = dynamic_cast<NotificationDialogValue*>(payload);
    // Answers to other dialogs arrive here too; the tag keeps their "yes" from quitting, and a
    // foreign payload casts to null.
    if (answer && answer->getTag() == kExitDialogTag && answer->getIsOk() != 0) OsUtils::sharedUtils()->runExit();
}
