#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

/// A modal dialog: a message and a row of buttons on a picture, over a dimmed screen that takes every other touch.
/// The owner makes the buttons and decides what each does, hiding the dialog included.
class DialogSprite : public engine::Sprite {
public:
    bool init() override;

    /// Null only removes the old one.
    void setBgSprite(Node* background);
    /// Buttons stand left to right in the order they were added.
    void addBtn(engine::MenuItem* button);
    void setMsg(const std::string& message) { _message->setString(message); }

    void show() { fadeIn(); }
    void hide() { fadeOut(); }
    /// Lays the message and the buttons out on the background.
    void updateView();

    /// Between the background's edges and the message above, the buttons below.
    float getMargin() const { return _margin; }
    void setMargin(float margin) { _margin = margin; }
    /// Between two buttons.
    float getBtnMargin() const { return _btnMargin; }
    void setBtnMargin(float margin) { _btnMargin = margin; }

    engine::MenuItem* getBlackMenuItem() const { return _backdrop; }
    Node* getBgSprite() const { return _background; }
    engine::Menu* getMenu() const { return _menu; }
    engine::Label* getMsgLbl() const { return _message; }

private:
    void fadeIn();
    void fadeOut();
    void onFadeInEnd() {}
    void onFadeOutEnd() { setVisible(false); }
    void onBlackTapped(engine::MenuItem* /*item*/) {}

    float _margin = 10;
    float _btnMargin = 16;
    engine::MenuItem* _backdrop = nullptr;
    Node* _background = nullptr;
    engine::Menu* _menu = nullptr;
    engine::Label* _message = nullptr;
};
