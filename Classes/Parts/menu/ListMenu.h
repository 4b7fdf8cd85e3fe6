#pragma once

#include "Classes/Parts/menu/ListMenuItem.h"

/// The menu that holds a list's rows and buttons, and remembers which row is chosen, on whatever page it is.
class ListMenu : public engine::Menu {
public:
    int getChosenId() const { return _chosenId; }
    void setChosenId(int id) { _chosenId = id; }

    void initView() { _chosenId = ListMenuItem::kNoId; }
    /// Gives the chosen look to the row with the chosen id, and takes it from the others.
    void updateView() {
        for (Node* child : getChildren()) {
            if (auto* row = dynamic_cast<ListMenuItem*>(child)) row->setIsChose(row->getIdentifier() == _chosenId);
        }
    }

private:
    int _chosenId = ListMenuItem::kNoId;
};
