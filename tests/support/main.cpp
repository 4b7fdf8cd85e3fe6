// The game is built on singletons that live as long as the process, so every test gets a process of its own. ctest
// asks for one test at a time; asked for several, the program starts itself again for each.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Format.h"

namespace {

class OneProcessPerTest : public testing::EmptyTestEventListener {
public:
    explicit OneProcessPerTest(std::string program) : _program(std::move(program)) {}

    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() < 2) return;
        int failed = 0;
        for (const std::string& name : selectedNames(tests)) {
            std::printf("%s\n", name.c_str());
            std::fflush(stdout);
            const std::string command = engine::format("'%s' --gtest_brief=1 --gtest_filter='%s'", _program, name);
            if (std::system(command.c_str()) != 0) ++failed;
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    static std::vector<std::string> selectedNames(const testing::UnitTest& tests) {
        std::vector<std::string> names;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run()) names.push_back(engine::format("%s.%s", suite.name(), test.name()));
            }
        }
        return names;
    }

    std::string _program;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest(argv[0]));
    return RUN_ALL_TESTS();
}
