#pragma once

#include "Classes/Layers/ZQVBaseLayer.h"
#include "Classes/Parts/menu/DialogSprite.h"

/// What lies over every screen of the hub: the header, the mode bar, and the dialogs for presents and the exchange.
class ModeLayer : public ZQVBaseLayer {
public:
    enum Tag {
        kTagStamina = 3,
        kTagLevel = 4,
        kTagLevelBarBack = 5,
        kTagLevelBar = 6,
        kTagDiamonds = 7,
        kTagGold = 8,
        kTagMenu = 9,
        // In that menu.
        kTagQuest = 10,
        kTagStatus = 11,
        kTagEquip = 12,
        kTagSkill = 13,
        kTagTitle = 15,
        kTagStore = 16,
        kTagGoldPlus = 18,
        // Each dialog, and then its buttons.
        kTagLoginDialog = 21,
        kTagLoginOk = 22,
        kTagPresentDialog = 23,
        kTagPresentOk = 24,
        kTagExchangeDialog = 28,
        kTagExchangeYes = 29,
        kTagExchangeNo = 30,
    };

    bool init() override;
    /// Asks for a review once the player has played enough, and saves.
    void onEnter() override;

    /// Refreshes the header and the bar's badges. It also runs by itself, so no screen has to report a change.
    void updateView();
    /// Gives the day's login present if it is due; the milestone presents follow, one dialog after another.
    void showDialog();
    /// Gives and announces the first milestone present that is due. False when none is.
    bool updatePresentDialog();

private:
    struct DialogButton {
        Tag tag;
        const char* stem;
    };

    void initMenu();
    void initHeader();
    void initDialogs();
    DialogSprite* addDialog(Tag tag, std::initializer_list<DialogButton> buttons);
    DialogSprite* getDialog(Tag tag) const { return getChildByTag<DialogSprite>(tag); }
    void announce(Tag dialogTag, const std::string& message);

    void onMenuTapped(engine::MenuItem* button);
    void onAdsTapped(engine::MenuItem* button);
    void onDiaTapped(engine::MenuItem* button);
    void onDialogTapped(engine::MenuItem* button);

    bool _isSceneChanging = false;
};
