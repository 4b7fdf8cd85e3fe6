#pragma once

#include <deque>
#include <map>

#include "desktop/Dialog.h"
#include "engine/platform/Platform.h"

namespace desktop {

/// Takes the place of the app's Java side: it shows dialogs, one after the other, and quits. All else that the game
/// asks for is only logged, so nothing leaves the machine.
class StandIn final : public engine::JavaSide {
public:
    int callStatic(const engine::JavaCall& call) override;

    /// The dialog that is up, or null.
    Dialog* dialog();
    /// Closes that dialog. If the game asked for it, the answer goes into the game's callback queue.
    void answer(bool isPositive);

    bool wantsToQuit() const { return _wantsToQuit; }

private:
    /// Kept as text until it is shown, since the launch asks for dialogs before it has loaded their pictures.
    struct Request {
        DialogText text;
        std::optional<int> tag{};
    };

    void showRecords();

    std::deque<Request> _requests;
    engine::RefPtr<Dialog> _dialog;
    std::map<std::string, std::string> _leaderboards;
    bool _wantsToQuit = false;
};

}  // namespace desktop
