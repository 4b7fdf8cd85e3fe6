#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Nodes.h"

/// The keys and values of a save file.
using Save = std::map<std::string, std::string>;

/// How a test's game starts.
struct Launch {
    Save save{};                                 ///< Empty for a first start.
    std::map<std::string, std::string> files{};  ///< Further files for the save's folder, by name.
    std::string language = "en";
    std::uint32_t seed = 1;
    std::int64_t now = drive::Options::kDefaultNow;  ///< The time zone is UTC.
    std::string assets = BRONTELS_ASSETS;
};

/// A launched game on a temporary folder, one to a test:
///
///     TestGame game({.save = {{"moneyData_amount", "500"}}, .language = "ja"});
///     game.battle(1, 1);
///     ASSERT_TRUE(game.runUntil([] { return findSprite("cmm_msg_arrow"); }));
///
/// At its end it fails the test if anything was missing or an assertion was raised, unless the test expected that.
class TestGame : private TempFolder, public drive::Driver {
public:
    explicit TestGame(const Launch& launch = {});
    ~TestGame();

    void runFor(double seconds);
    /// Runs frames until the condition holds. False when it still does not after that many seconds of game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Whether the running scene is a T.
    template <class T>
    bool isIn() const {
        return dynamic_cast<T*>(scene()) != nullptr;
    }

    using Driver::tap;
    /// Taps the middle of a node, so whatever covers it gets the touch. A null node fails the test.
    void tap(const engine::Node* node);
    /// Taps the button that findButton gives for this frame. Without one it fails the test.
    void tapButton(std::string_view frame);

    /// The save's folder; it ends in a slash.
    const std::string& folder() const { return path(); }
    /// What is on the disk now; empty when the file is not there.
    Save savedValues(const std::string& file = "data_1.plist") const;

    // What has happened since the launch, or since `forgetEvents`.
    std::vector<drive::Event> events() const;
    /// The texts of one kind: "log", "music", "effect", "java" (the methods' names), "missing" or "assertion".
    std::vector<std::string> events(std::string_view kind) const;
    /// The arguments of each call of a Java method.
    std::vector<std::vector<engine::JavaArgument>> javaCalls(std::string_view method) const;
    void forgetEvents() { _eventsForgotten = recorder().events().size(); }

    /// The test fails unless this is reported missing by its end.
    void expectMissing(const std::string& name) { _expectedMissing.insert(name); }
    /// The test fails unless exactly so many more assertions are raised by its end.
    void expectAssertions(int count = 1) { _expectedAssertions += count; }

private:
    std::size_t _eventsForgotten = 0;
    std::set<std::string> _expectedMissing;
    int _expectedAssertions = 0;
};
