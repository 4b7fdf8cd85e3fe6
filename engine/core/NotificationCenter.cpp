/*
 * Calls handlers by name, directly from post, out of one list. Removing an observer only nulls its
 * entry, and sweep erases such entries once no post is running. Handlers may therefore add, remove
 * or post while the list is being walked.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static auto& center = *new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(Ref* observer, std::string_view name, Handler handler) {
    // Observing again also moves the observer to the end of the calling order.
    removeObserver(observer, name);
    _observations.push_back({observer, std::string(name), std::move(handler)});
}

void NotificationCenter::removeObserver(const Ref* observer, std::string_view name) {
    for (Observation& observation : _observations) {
        if (observation.observer == observer && observation.name == name) observation.observer = nullptr;
    }
    sweep();
}

void NotificationCenter::removeAllObservers(const Ref* observer) {
    for (Observation& observation : _observations) {
        if (observation.observer == observer) observation.observer = nullptr;
    }
    sweep();
}

void NotificationCenter::post(std::string_view name, Ref* payload) {
    const RefPtr<Ref> keepPayload = payload;
    ++_postsUnderWay;
    auto observation = _observations.begin();
    // Counting the entries up front leaves out those that handlers append.
    for (std::size_t left = _observations.size(); left > 0; --left, ++observation) {
        if (!observation->observer || observation->name != name) continue;
        // Keeps the observer alive if its handler drops the last other reference.
        const RefPtr<Ref> keepObserver = observation->observer;
        observation->handler(payload);
    }
    --_postsUnderWay;
    sweep();
}

void NotificationCenter::sweep() {
    // A nested post stops here; the outermost one sweeps.
    if (_postsUnderWay > 0) return;
    _observations.remove_if([](const Observation& observation) { return !observation.observer; });
}

}  // namespace engine
