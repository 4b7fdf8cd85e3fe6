#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

/// Lets one object tell others that something happened without knowing who they are.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* payload)>;

    static NotificationCenter& instance();

    /// The observer is not retained and must be removed before it dies; Node::observe sees to that.
    /// Observing a name again replaces the handler.
    void addObserver(Ref* observer, std::string_view name, Handler handler);
    void removeObserver(const Ref* observer, std::string_view name);
    void removeAllObservers(const Ref* observer);

    /// Calls the name's observers at once, oldest first. Those added meanwhile hear the next post.
    void post(std::string_view name, Ref* payload = nullptr);

private:
    struct Observation {
        Ref* observer;  ///< Null once removed.
        std::string name;
        Handler handler;
    };

    void sweep();

    std::list<Observation> _observations;
    int _postsUnderWay = 0;
};

}  // namespace engine
