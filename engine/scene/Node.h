#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Renderer;
class Timer;

/// A thing in the scene tree: it has a place in its parent, children of its own, and things it does over time.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Place. A child's coordinates start at the bottom left of its parent's content box.

    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPosition(Vec2 position) { _position = position; }
    void setPositionX(float x) { _position.x = x; }
    void setPositionY(float y) { _position.y = y; }

    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setScale(float scale) { setScales({scale, scale}); }
    void setScaleX(float scale) { setScales({scale, _scale.y}); }
    void setScaleY(float scale) { setScales({_scale.x, scale}); }

    /// Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees);

    /// The point that the node turns and scales about and that sits at its position, as fractions of the content size.
    Vec2 getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(Vec2 anchor);
    Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size);

    Transform toParent() const { return {_shape.xAxis, _shape.yAxis, _shape.origin + _position}; }
    Transform toScreen() const;
    /// The content box in the parent's space.
    Rect getBoundingBox() const { return toParent().boundsOf({{}, _contentSize}); }
    /// The content box on the screen, in design pixels.
    Rect getScreenBox() const { return toScreen().boundsOf({{}, _contentSize}); }

    // Look. Colour and opacity do not pass to children.

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const { return _visible && (!_parent || _parent->isShown()); }
    Color getColor() const { return _color.rgb; }
    void setColor(Color color) { recolor({color, _color.alpha}, _tint); }
    std::uint8_t getOpacity() const { return _color.alpha; }
    void setOpacity(std::uint8_t opacity) { recolor({_color.rgb, opacity}, _tint); }
    /// A further colour and opacity to multiply by; it is how a menu item colours its pictures.
    void setTint(Rgba tint) { recolor(_color, tint); }

    // Family. Children draw by order, then by arrival; negative orders go behind the parent.

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    int getZOrder() const { return _zOrder; }
    Node* getParent() const { return _parent; }
    /// In drawing order. Copy the list before adding, removing or reordering in a loop over it.
    const RefVector<Node>& getChildren() const { return _children; }

    /// Each form returns the child. Without an order or a tag, the child keeps the one it has.
    template <std::derived_from<Node> T>
    T* addChild(T* child, int zOrder, int tag) {
        child->setTag(tag);
        return addChild(child, zOrder);
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, int zOrder) {
        attach(child, zOrder);
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child) {
        return addChild(child, child->getZOrder());
    }

    /// Null when no child has the tag, or the first that has is not a T.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// Moves a child to the end of those with that order.
    void reorderChild(Node* child, int zOrder);
    /// A removed node leaves the stage and is cleaned up, but stays alive until the frame ends.
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(findChild(tag)); }
    void removeAllChildren();
    void removeFromParent();

    // The stage. An override calls its base, which passes the call on to the children.

    bool isOnStage() const { return _onStage; }
    virtual void onEnter();
    virtual void onTransitionFinished();
    virtual void onExit();
    /// Stops the node's actions and timers for good. The place to let go of anything that would retain it in turn.
    virtual void cleanup();

    /// Hears a notification until the node leaves the stage.
    void observe(std::string_view name, std::function<void(Ref* payload)> handler);

    // Time. Actions, the update and timers run only while the node is on stage and not paused.

    void runAction(const RefPtr<Action>& action, int tag = kNoTag);
    bool hasAction(int tag) const;
    void stopActionByTag(int tag);
    void stopAllActions();

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Gets the seconds since the timer last fired.
    using TimerCallback = std::function<void(float dt)>;
    struct Timing {
        float interval = 0;  ///< 0 is every frame.
        float firstAfter = interval;
        int times = -1;  ///< How often it fires in all; negative is without end.
    };
    /// Starts a timer under a name of the node's choosing. If that timer runs already, only its interval changes.
    void schedule(std::string_view name, Timing timing, TimerCallback callback);
    void schedule(std::string_view name, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view name, float delay, TimerCallback callback);
    bool isScheduled(std::string_view name) const;
    void unschedule(std::string_view name);
    /// Every timer, and the update.
    void unscheduleAll();

    /// Holds this node's own actions, update and timers; its children's go on.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isActive() const { return _onStage && !_paused; }

    // Drawing.

    /// Draws the node and its children. `parentToScreen` maps the parent's space to design pixels.
    virtual void visit(Renderer& renderer, const Transform& parentToScreen);

protected:
    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toScreen*/) {}
    Rgba getDrawColor() const { return _drawColor; }

    /// Makes a screen-sized node whose position is that of its bottom left corner, whatever its anchor.
    void spanScreen();
    void reserveChildren(std::size_t count) { _children.reserve(count); }

private:
    /// What only the few nodes that do something need.
    struct Activity;

    void setScales(Vec2 scale);
    void reshape();
    void recolor(Rgba color, Rgba tint) {
        _color = color;
        _tint = tint;
        _drawColor = tint == Rgba{} ? color : color * tint;
    }
    void attach(Node* child, int zOrder);
    void arrive();
    void insertInOrder(Node* child, int zOrder);
    Node* findChild(int tag) const;
    template <class Visit>
    void forEachChild(const Visit& visit);
    Activity& activity();
    Timer* findTimer(std::string_view name) const;
    void stopObserving();

    Transform _shape;  ///< The way to the parent's space, less the position: most nodes move but seldom turn or scale.
    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _heading{1, 0};  ///< The rotation's cosine and sine.
    Vec2 _anchorPoint;
    Size _contentSize;
    float _rotation = 0;
    Rgba _color;
    Rgba _tint;
    Rgba _drawColor;
    bool _visible = true;
    bool _positionedByCorner = false;
    bool _onStage = false;
    bool _hasArrived = false;
    bool _paused = false;
    int _tag = kNoTag;
    int _zOrder = 0;
    Node* _parent = nullptr;
    RefVector<Node> _children;
    std::unique_ptr<Activity> _activity;
};

}  // namespace engine
