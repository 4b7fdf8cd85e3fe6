#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Data/AppData.h"
#include "engine/platform/Simulated.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

inline constexpr char kSave[] = "data_1.plist";
inline constexpr char kBackup[] = "data_1_bk.plist";
inline constexpr char kCheck[] = "check.plist";

/// A device with an empty save folder, a few texts, a clock that stands still and a Java side that takes notes.
class DataTest : public testing::Test {
protected:
    using Values = std::map<std::string, std::string>;

    static constexpr std::int64_t kNow = 1'740'052'800;  // 20 February 2025, noon UTC

    DataTest();

    /// The launch, as far as the save goes.
    static AppData& launch();
    /// Builds the records anew and loads them from a save that holds just these values. A process reads the save file
    /// only once, so they go straight into the dictionary; this way one test can try a table of saves.
    static AppData& launchWith(const Values& values);

    void writeFile(const std::string& name, const Values& values) const;
    /// Empty when the file cannot be read.
    Values readFile(const std::string& name) const;

    /// The arguments, joined by "|", of each call to a Java method.
    std::vector<std::string> javaCalls(const std::string& method) const { return java->calls[method]; }
    /// Counts the posts of a notification from now on.
    const int& countPosts(const std::string& name);

    struct JavaNotes final : engine::JavaSide {
        int callStatic(const engine::JavaCall& call) override;
        std::map<std::string, std::vector<std::string>> calls;
    };

    TempFolder folder;
    LogCapture log;
    std::shared_ptr<JavaNotes> java = std::make_shared<JavaNotes>();
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kNow);

private:
    TempFolder _assets;
    engine::RefPtr<engine::Ref> _observer = engine::Array::create();
    std::map<std::string, int> _postCounts;
};
