/*
 * Answers the game's platform calls on the desktop. callStatic logs each call and either notes a
 * value or queues a request; dialog() turns the oldest request into a Dialog when the host asks
 * for it, and answer() reports the result and makes way for the next.
 */
#include "desktop/StandIn.h"

#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

struct RecordRow {
    const char* captionKey;
    const char* leaderboard;
};

constexpr RecordRow kRecords[] = {
    {"STR_DESKTOP_RANK_SCORE_ATTACK", kLeaderboardScoreAttack},
    {"STR_DESKTOP_RANK_DISTANCE", kLeaderboardDistance},
    {"STR_DESKTOP_RANK_GOLD", kLeaderboardMoney},
};

void logCall(const engine::JavaCall& call) {
    std::string arguments;
    for (const engine::JavaArgument& argument : call.arguments) {
        const int* number = std::get_if<int>(&argument);
        if (!arguments.empty()) arguments += ", ";
        arguments += number ? std::to_string(*number) : '"' + std::get<std::string>(argument) + '"';
    }
    engine::log("Platform: %s(%s)", call.method, arguments);
}

}  // namespace

int StandIn::callStatic(const engine::JavaCall& call) {
    logCall(call);
    // std::get throws if the argument is not a string, so the order and types of the arguments
    // must match the game's calls.
    const auto text = [&](std::size_t index) { return std::get<std::string>(call.arguments[index]); };
    if (call.method == "showDialog") {
        _requests.push_back({{.title = text(0), .message = text(1), .positive = text(2), .negative = text(3)},
                             std::get<int>(call.arguments[4])});
    } else if (call.method == "submitRankData") {
        _leaderboards[text(0)] = text(1);
    } else if (call.method == "showRankView") {
        showRecords();
    } else if (call.method == "showStoreView") {
        _requests.push_back({{.message = LocalizedString("STR_DESKTOP_NO_STORE")}});
    } else if (call.method == "runExit") {
        _wantsToQuit = true;
    }
    return 0;
}

void StandIn::showRecords() {
    // No service remembers the last run's values, so the game is asked to submit them again. It leaves out zeros.
    OsUtils::sharedUtils()->submitRankData(kGameModeStandard);
    DialogText text{.title = LocalizedString("STR_DESKTOP_RANK_TITLE")};
    for (const RecordRow& row : kRecords) {
        // A leaderboard without a value gets an empty entry here, which is shown as 0.
        const std::string& value = _leaderboards[row.leaderboard];
        text.table.emplace_back(LocalizedString(row.captionKey), value.empty() ? "0" : value);
    }
    _requests.push_back({text});
}

Dialog* StandIn::dialog() {
    // Kept until answer() clears it, so that repeated calls return the same dialog with its
    // pressed button.
    if (!_dialog && !_requests.empty()) _dialog = engine::make<Dialog>(_requests.front().text);
    return _dialog;
}

void StandIn::answer(bool isPositive) {
    // Must not be called with an empty queue. The store and records dialogs carry no tag, so the
    // game hears nothing of them. Requests that the game makes during this call join the back, and
    // the front is still the one to remove.
    if (const auto tag = _requests.front().tag) OsUtils::sharedUtils()->reserveResultDialog(*tag, isPositive);
    _requests.pop_front();
    _dialog = nullptr;
}

}  // namespace desktop
