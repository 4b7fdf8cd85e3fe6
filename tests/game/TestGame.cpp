/*
 * Launches the game for a test on a temporary folder, moves it on by frames and taps, and reads
 * back what it saved or reported. The save and other files have to be on the disk before the
 * Driver base starts, so they are written while its options are being made. Questions about events
 * are answered from the recorder's list, which the destructor goes through once more.
 */
#include "tests/game/TestGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "engine/io/PropertyList.h"

namespace {

drive::Options prepare(const TempFolder& folder, const Launch& launch) {
    // Set before the launch, so that local times do not depend on the machine's own zone.
    setenv("TZ", "UTC", 1);
    tzset();
    if (!launch.save.empty()) {
        auto* dictionary = engine::Dictionary::create();
        for (const auto& [key, value] : launch.save) dictionary->set(key, engine::String::create(value));
        EXPECT_TRUE(engine::writePropertyList(folder.path() + "data_1.plist", *dictionary));
    }
    for (const auto& [name, bytes] : launch.files) folder.write(name, bytes);
    return {folder.path(), launch.assets, launch.language, launch.seed, launch.now};
}

// Rounds to the nearest frame, since cutting off a product just under a whole number would lose
// one.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * drive::Driver::kFramesPerSecond));
}

}  // namespace

// TempFolder is the first base, so the folder exists when prepare writes into it and is destroyed
// only after the Driver.
TestGame::TestGame(const Launch& launch) : Driver(prepare(*this, launch)) {}

TestGame::~TestGame() {
    // Goes through everything since the launch, whatever forgetEvents has skipped. A name reported
    // missing twice counts once, but assertions are counted one by one.
    std::set<std::string> missing;
    int assertions = 0;
    std::ostringstream places;
    const std::vector<drive::Event>& all = recorder().events();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind == "missing") missing.insert(all[i].text);
        if (all[i].kind != "assertion") continue;
        ++assertions;
        // The log's next line says where it was raised.
        if (i + 1 < all.size()) places << all[i + 1].text << '\n';
    }
    EXPECT_EQ(missing, _expectedMissing);
    EXPECT_EQ(assertions, _expectedAssertions) << places.str();
}

void TestGame::runFor(double seconds) {
    step(framesIn(seconds));
}

bool TestGame::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so it gets one test
    // even when the time comes to no frames.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

void TestGame::tap(const engine::Node* node) {
    // A failure here leaves only this method; the test itself runs on.
    ASSERT_NE(node, nullptr) << "There is nothing to tap";
    tap(node->getScreenBox().center());
}

void TestGame::tapButton(std::string_view frame) {
    SCOPED_TRACE(frame);
    tap(findButton(frame));
}

Save TestGame::savedValues(const std::string& file) const {
    Save save;
    const auto xml = engine::files::read(path() + file);
    const engine::Dictionary* dictionary = xml ? engine::parsePropertyList(*xml, file) : nullptr;
    if (!dictionary) return save;
    for (const auto& [key, value] : dictionary->entries()) {
        // Values that are not strings are left out of the result.
        if (const auto* text = dynamic_cast<const engine::String*>(value.get())) save[key] = text->getValue();
    }
    return save;
}

std::vector<drive::Event> TestGame::events() const {
    const std::vector<drive::Event>& all = recorder().events();
    // Returns a copy, which stays valid while the recorder goes on adding events.
    return {all.begin() + static_cast<std::ptrdiff_t>(_eventsForgotten), all.end()};
}

std::vector<std::string> TestGame::events(std::string_view kind) const {
    std::vector<std::string> texts;
    for (const drive::Event& event : events()) {
        if (event.kind == kind) texts.push_back(event.text);
    }
    return texts;
}

std::vector<std::vector<engine::JavaArgument>> TestGame::javaCalls(std::string_view method) const {
    std::vector<std::vector<engine::JavaArgument>> calls;
    for (const drive::Event& event : events()) {
        if (event.kind == "java" && event.text == method) calls.push_back(event.arguments);
    }
    return calls;
}
