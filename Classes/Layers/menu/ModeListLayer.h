#pragma once

#include "Classes/Layers/menu/ModeScreen.h"
#include "Classes/Parts/RpgLabel.h"
#include "Classes/Parts/menu/ListLayer.h"

/// Base of the screens on which the player chooses a row and then presses a command button, guided by a message.
class ModeListLayer : public ModeScreen, public ListLayerDelegate {
public:
    bool init() override;
    void initView() override;
    void updateView() override;

    engine::Sprite* getCmdSprite() const { return _cmdPlate; }
    ListLayer* getListLayer() const { return _list; }
    RpgLabel* getMsgLabel() const { return _message; }

protected:
    virtual ListLayer* createList() { return engine::make<ListLayer>(); }
    /// An override calls this first.
    virtual void onListClicked(ListMenuItem* row) { _chosenId = row->getIdentifier(); }

    /// Of the row tapped last.
    int getChosenId() const { return _chosenId; }
    void clearChoice();

    /// The button is tagged one higher than its menu.
    void addCmdButton(int menuTag, const char* stem, engine::MenuItem::Callback callback);
    engine::PictureItem* getCmdButton() const { return _cmdButton; }
    void setCmdEnabled(bool enabled);

    /// Types the text in place of whatever the message window held.
    void showGuide(std::string text);

    /// Takes the "new" mark off a stage, weapon or skill, for good.
    template <class Record>
    static void markAsSeen(Record* record) {
        if (!record->getIsNew()) return;
        record->setIsNew(false);
        record->saveData(true);
    }

private:
    int _chosenId = ListMenuItem::kNoId;
    RpgLabel* _message = nullptr;
    engine::Sprite* _cmdPlate = nullptr;
    engine::PictureItem* _cmdButton = nullptr;
    ListLayer* _list = nullptr;
};
