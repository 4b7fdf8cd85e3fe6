#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/Layer.h"

namespace engine {

/// A button: a child of a Menu that is hit within its content box. By itself it draws nothing.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* item)>;

    static MenuItem* create(Callback callback);
    MenuItem() { Node::setAnchorPoint({0.5f, 0.5f}); }

    void setCallback(Callback callback) { _callback = std::move(callback); }
    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    /// Whether a finger is on it.
    bool isSelected() const { return _selected; }
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    /// The finger lifted over it.
    virtual void activate();

private:
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

/// A button that shows a picture for its state. Its colour and opacity multiply those of the pictures.
class PictureItem : public MenuItem {
public:
    static PictureItem* create(Node* normal, Node* pressed, Node* disabled, Callback callback);
    /// From sprite frames; an empty name means no such picture.
    static PictureItem* create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                               Callback callback);

    /// The item takes the normal picture's size. The other two may be null; the normal one then stands in.
    void setPictures(Node* normal, Node* pressed, Node* disabled = nullptr);
    void setFrames(std::string_view normal, std::string_view pressed, std::string_view disabled = {});
    Node* getNormalPicture() const { return _normal; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    void showPictureForState();

    RefPtr<Node> _normal;
    RefPtr<Node> _pressed;
    RefPtr<Node> _disabled;
};

/// A layer of buttons that follows one finger at a time. A new menu sits at the screen's centre.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    /// Menus with lower numbers are asked first.
    int getTouchPriority() const { return _touchPriority; }
    void setTouchPriority(int priority) { _touchPriority = priority; }

    /// Whether a visible, enabled item lies there.
    bool hasItemAt(Vec2 location) const { return itemAt(location) != nullptr; }
    /// Starts following a touch that begins on an item. False while it follows another finger.
    bool claim(const Touch& touch);
    void follow(const Touch& touch);
    /// Ends the claimed touch; the item under the finger fires unless the touch was cancelled.
    void letGo(const Touch& touch, bool isCancelled);

private:
    MenuItem* itemAt(Vec2 location) const;
    void select(MenuItem* item);

    int _touchPriority = kDefaultPriority;
    bool _isTracking = false;
    RefPtr<MenuItem> _selectedItem;
};

}  // namespace engine
