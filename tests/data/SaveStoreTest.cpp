/*
 * Tests the save files themselves: what a first start writes, which file is loaded when one is
 * damaged, and what survives a kill or a full disk. SaveStore::open looks at a flag file, a save
 * and a backup, and tells the player when it could not use the save. The tests prepare these
 * files, open the store as a new process would and check the loaded value, the dialogs and the
 * files left behind. Python's plistlib reads and writes the same files, so that the format is not
 * checked only against the program's own code.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "Classes/Data/SaveStore.h"
#include "engine/io/Files.h"
#include "tests/data/DataTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr char kSavedLine[] = "★データを保存しました。";
constexpr char kBackedUpLine[] = "★データをバックアップしました。";
constexpr char kRestoredDialog[] = "|restored||OK|0";

class SaveStoreTest : public DataTest {
protected:
    /// Runs a script in the save folder, with plistlib at hand as a reader and writer that is not ours.
    bool runPython(const std::string& script) const {
        folder.write("script.py", "import plistlib\n" + script);
        // Changing the folder lets the scripts open files by bare name. A failed assert ends
        // Python with a status other than 0, which makes this false.
        return std::system(engine::format("cd '%s' && '%s' script.py", folder.path(), BRONTELS_PYTHON).c_str()) == 0;
    }

    /// What a new process would find under a key.
    static std::string openAndRead(const std::string& key) { return BaseData::toStr(SaveStore::open()->get(key), ""); }
};

TEST_F(SaveStoreTest, AFirstStartWritesEveryKeyAndTellsNobody) {
    launch();
    EXPECT_THAT(java->calls, IsEmpty());
    EXPECT_EQ(readFile(kCheck), (Values{{"isOpen", "0"}}));
    // Every value that is not zero has to be listed in the script, and the numbers of keys are
    // exact. A new stored key or a changed default therefore needs a change here too.
    EXPECT_TRUE(runPython(R"(
save = plistlib.load(open('data_1.plist', 'rb'))
assert len(save) == 960, len(save)
assert all(type(value) is str for value in save.values())
assert sum(key.startswith('questData') for key in save) == 780
set_values = {key: value for key, value in save.items() if value not in ('0', '0.000000')}
ones = '''appData_isSound appData_isUpdate1_2_0 appData_questEp1SecretLevel appData_questEp3EndlessLevel
    playerData_weaponId playerData_wearId adsData_snsEnable questData1_1_isOpen skillData_6_isNew skillData_7_isNew
    skillData_8_isNew weaponData_1_isOpen weaponData_1_isBought _1_isOpen _1_isBought'''.split()
others = {'staminaData_stamina': '5', 'adsData_bannerIds': '2,6,5,16', 'adsData_interstitialId': ''}
assert set_values == dict.fromkeys(ones, '1') | others, set_values
)"));
}

TEST_F(SaveStoreTest, AnotherWritersSaveLoadsAndEverythingInItComesBack) {
    const std::string values = R"(
values = {
    'appData_isSound': '0', 'appData_isReview': '1', 'appData_isExplain': '1', 'appData_isUpdate1_2_0': '1',
    'appData_isEp2Opening': '1', 'appData_isEp3Opening': '1', 'appData_questEp1SecretLevel': '41',
    'appData_questEp1SecretClearCnt': '2', 'appData_questEp3EndlessLevel': '43', 'appData_questEp3EndlessClearCnt': '4',
    'playerData_exp': '1490', 'playerData_weaponId': '7', 'playerData_wearId': '3',
    'diaData_amount': '5', 'diaData_totalAmount': '6', 'moneyData_amount': '700', 'moneyData_totalAmount': '800',
    'timeData_playSec': '12.500000', 'timeData_lastSnsPresentTime': '9', 'timeData_lastLoginTime': '1700000000',
    'timeData_loginCnt': '11', 'scoreData_totalScore': '12.250000', 'scoreData_1_playCnt': '13',
    'scoreData_1_bestScore': '14.000000', 'scoreData_1_totalScore': '15.000000', 'scoreData_1_bestCombo': '16',
    'staminaData_stamina': '3', 'staminaData_lastUseTime': '17.000000', 'adsData_snsEnable': '0',
    'adsData_lastVideoTime': '18.000000', 'adsData_updateTime': '19.000000',
    'adsData_bannerIds': '<&>"\' 金づち 🔨', 'adsData_interstitialId': '   ',
    'questData10_102_isOpen': '1', 'questData10_102_isNew': '1', 'questData3_4_starCnt': '4',
    'questData3_4_playCnt': '20', 'questData3_4_clearCnt': '8', 'skillData_3_level': '9', 'skillData_8_isNew': '0',
    'weaponData_101_isOpen': '1', 'weaponData_101_isNew': '1', 'weaponData_101_isBought': '1',
    'weaponData_101_useCnt': '21', '_3_isOpen': '1', '_3_isNew': '1', '_3_isBought': '1',
}
unknown = {'<鍵&>': ' two\nlines\t', 'empty': '', 'adsData_old': {'list': ['a', 1, 2.5, True]}}
)";
    // The unknown keys go in beside the known ones, one of them with a nested dictionary where the
    // program itself stores only strings.
    ASSERT_TRUE(runPython(values + "plistlib.dump(values | unknown, open('data_1.plist', 'wb'))"));
    AppData& app = launch();
    EXPECT_EQ(app.getPlayerData()->getLevel(), 10);
    EXPECT_EQ(app.getMoneyData()->getAmount(), 700);
    EXPECT_EQ(app.getDistanceScoreData()->getTotalScore(), 12.25);
    EXPECT_EQ(app.getQuestStarCnt(), 4);

    // The whole save is written again, so that the script can tell whether each value came through
    // both loading and saving.
    app.saveData(true);
    // The unknown keys must be kept as well, which is why their number is added to the 960.
    EXPECT_TRUE(runPython(values + R"(
save = plistlib.load(open('data_1.plist', 'rb'))
assert len(save) == 960 + len(unknown), len(save)
for key, value in (values | unknown).items():
    assert save[key] == value, (key, save[key])
)"));
}

TEST_F(SaveStoreTest, TheCrashFlagAndTheFilesDecideWhatIsLoaded) {
    // A file is absent, garbage, or sound and holding the given value.
    constexpr const char* kAbsent = nullptr;
    const std::string kGarbage = "garbage";
    // A flag above 0 means that the last start did not finish reading, so even a sound save is
    // passed over for the backup. Negative or unreadable flags count as 0, and a huge number stays
    // above 0. The player is told whenever the save was not used, except when neither flag nor
    // files exist, as on a first start.
    const struct {
        const char *flag, *save, *backup, *loaded;
        bool isTold;
    } cases[] = {
        {kAbsent, kAbsent, kAbsent, "", false},
        {kAbsent, "save", "backup", "save", false},
        {"0", "save", "backup", "save", false},
        {"-3", "save", "backup", "save", false},
        {"garbage", "save", "backup", "save", false},
        {"1", "save", "backup", "backup", true},
        {"999999999999999999999999999999", "save", "backup", "backup", true},
        {"1", kAbsent, kAbsent, "", true},
        {"0", kAbsent, "backup", "backup", true},
        {"0", "garbage", "backup", "backup", true},
        {"0", "garbage", "garbage", "", true},
    };
    const auto prepare = [&](const char* file, const char* key, const char* value) {
        // What the case before left behind has to go, since an absent file is one of the states
        // being tested.
        std::filesystem::remove(folder.path() + file);
        // This is well-formed, but its root is an array and not a dictionary, so it cannot serve
        // as a save.
        if (value && value == kGarbage) folder.write(file, "<plist><array/></plist>");
        if (value && value != kGarbage) writeFile(file, {{key, value}});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        prepare(kCheck, "isOpen", c.flag);
        prepare(kSave, "source", c.save);
        prepare(kBackup, "source", c.backup);
        java->calls.clear();

        EXPECT_EQ(openAndRead("source"), c.loaded);
        // The bool is the length of the list, so this asks for one dialog or none.
        EXPECT_EQ(javaCalls("showDialog"), std::vector<std::string>(c.isTold, kRestoredDialog));
        EXPECT_EQ(javaCalls("sendAnalyticsEvent"), std::vector<std::string>(c.isTold, "Load|Load|Error|0"));
        // However the loading went, the flag has to be down again afterwards, or the next start
        // would take this one for a crash.
        EXPECT_EQ(readFile(kCheck), (Values{{"isOpen", "0"}}));
    }
}

TEST_F(SaveStoreTest, DyingWhileTheSaveIsReadLeavesTheFlagUp) {
    // The flag starts at 0, so a 1 found at the end can only come from the process that died.
    writeFile(kCheck, {{"isOpen", "0"}});
    folder.write(kSave, "garbage");
    const auto dieAtTheComplaint = [] {
        engine::setLogHandler([](engine::LogKind, const std::string& line) {
            // The complaint about the garbage comes in the middle of reading. _exit runs no
            // destructors or exit handlers, so nothing gets a chance to lower the flag.
            if (line.find(kSave) != std::string::npos) _exit(1);
        });
        launch();
    };
    // The death happens in a child process, while the files it leaves can still be read here.
    EXPECT_EXIT(dieAtTheComplaint(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(readFile(kCheck), (Values{{"isOpen", "1"}}));
}

TEST_F(SaveStoreTest, ASaveCutShortAtAnyByteIsRestoredFromTheBackup) {
    writeFile(kBackup, {{"source", "backup"}});
    // An empty value and escaped markup are included so that cuts fall inside those too.
    writeFile(kSave, {{"empty", ""}, {"source", "save"}, {"text", "<金>"}});
    const std::string whole = engine::files::read(folder.path() + kSave).value();
    // The longest piece lacks just the final '>'. Anything beyond that would be a complete
    // document, missing at most the white space at its end.
    for (std::size_t size = 0; size <= whole.rfind('>'); ++size) {
        folder.write(kSave, whole.substr(0, size));
        java->calls.clear();
        ASSERT_EQ(openAndRead("source"), "backup") << size;
        ASSERT_THAT(javaCalls("showDialog"), ElementsAre(kRestoredDialog)) << size;
    }
}

TEST_F(SaveStoreTest, AKillAtAnyMomentLeavesAWholeSave) {
    // Tells of its first save, then keeps the gold and the experience equal, so that a mix of two saves would show.
    const auto saveForever = [](int pipeEnd) {
        AppData& app = launch();
        for (bool isFirst = true;; isFirst = false) {
            app.getMoneyData()->addAmount(1);
            app.getPlayerData()->addExp(1);
            // Both values are changed before this one save, so every file written holds them
            // equal.
            app.saveData(true);
            app.backup();
            engine::drainAutoreleasePool();
            // The byte is sent only after the first save and backup are complete, so the parent
            // never kills a child that has written nothing.
            if (isFirst && write(pipeEnd, "!", 1) != 1) _exit(1);
        }
    };
    // The fixed seed gives the same delays on every run, though the moment each kill lands still
    // varies.
    std::mt19937 random(1);
    int lastGold = 0;
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(ends[1]);
        // With the parent's copy of the writing end closed, the read below returns 0 if the child
        // dies early; otherwise it would wait forever.
        close(ends[1]);
        char signal = 0;
        EXPECT_EQ(read(ends[0], &signal, 1), 1);
        close(ends[0]);
        usleep(random() % 20'000);
        kill(child, SIGKILL);
        // Waiting until the child is gone makes sure that nothing still writes while the files are
        // read.
        waitpid(child, nullptr, 0);

        for (const char* file : {kBackup, kSave}) {
            Values saved = readFile(file);
            // Both files must be complete after every kill, not just one of them.
            ASSERT_EQ(saved.size(), 960u) << file;
            ASSERT_EQ(saved["moneyData_amount"], saved["playerData_exp"]) << file;
        }
        const int gold = std::stoi(openAndRead("moneyData_amount"));
        // Each round has to end with more gold than the one before, which shows that the child
        // went on from the last save and did not start over or use an older one.
        ASSERT_GT(gold, std::exchange(lastGold, gold));
    }
    // The stores opened in this process never had to turn to the backup, or a dialog would be
    // recorded here.
    EXPECT_THAT(java->calls, IsEmpty());
}

/// Lets no file grow beyond a size for as long as it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again. A write beyond the limit gives an error only while
        // SIGXFSZ is ignored; by default that signal ends the process.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts the old limit back at the end of the scope, so the writes after it work again.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndLosesNothing) {
    AppData& app = launch();
    app.backup();
    EXPECT_THAT(log.lines, IsSupersetOf({kSavedLine, kBackedUpLine}));
    const Values before = readFile(kSave);

    app.getMoneyData()->addAmount(77);
    // The lines from the successful writes must go, as the check below expects exactly two
    // messages.
    log.lines.clear();
    {
        // A save with all its keys is larger than 10'000 bytes, so both writes fail partway.
        const FileSizeLimit limit(10'000);
        app.getMoneyData()->saveData(true);
        app.backup();
    }
    EXPECT_THAT(log.lines,
                ElementsAre(HasSubstr("data_1.plist: File too large"), HasSubstr("data_1_bk.plist: File too large")));
    EXPECT_EQ(readFile(kSave), before);
    EXPECT_EQ(readFile(kBackup), before);

    // Saving the player writes the gold too: the 77 stayed in memory when its own write failed and
    // reaches the file with the next one that succeeds.
    app.getPlayerData()->saveData(true);
    EXPECT_EQ(readFile(kSave)["moneyData_amount"], "77");
}

TEST_F(SaveStoreTest, AFlagThatCannotBeLoweredDoesNotCostTheNextStartItsSave) {
    writeFile(kCheck, {{"isOpen", "1"}});
    writeFile(kSave, {{"source", "save"}});
    {
        // Ten bytes are too few for the flag file, so this start cannot write a 0 over the 1.
        const FileSizeLimit limit(10);
        SaveStore::open();
    }
    // If the 1 still counted, the sound save would be passed over, and there is no backup to take
    // its place.
    EXPECT_EQ(openAndRead("source"), "save");
}

TEST_F(SaveStoreTest, ReadersTakeWhatTheyCanFromAnyText) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    // Whole numbers are cut towards zero and stop at the limits of their type. An int ends at the
    // exponent, so "1e3" gives 1, while the wider types give 1000. For bool, only empty text, "0"
    // and "false" are false here.
    const struct {
        const char* text;
        bool asBool;
        int asInt;
        std::int64_t asLong;
        double asDouble;
    } cases[] = {
        {"", false, 0, 0, 0},
        {"0", false, 0, 0, 0},
        {"false", false, 0, 0, 0},
        {"yes", true, 0, 0, 0},
        {"  +12abc", true, 12, 12, 12},
        {"1e3", true, 1, 1000, 1000},
        {"-7.9", true, -7, -7, -7.9},
        {"2147483648", true, Int::max(), 2147483648, 2147483648},
        {"100000000000000000000000000000", true, Int::max(), Long::max(), 1e29},
        {"-100000000000000000000000000000", true, Int::min(), Long::min(), -1e29},
        {"1e308", true, 1, Long::max(), 1e308},
        {"-inf", true, 0, Long::min(), std::numeric_limits<double>::lowest()},
        {"nan", true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::String* stored = BaseData::toVal(c.text);
        // The default is the opposite of what is expected, so a reader that fell back to it would
        // fail. The 5 below does the same for numbers, as no case expects it.
        EXPECT_EQ(BaseData::toBool(stored, !c.asBool), c.asBool);
        EXPECT_EQ(BaseData::toInt(stored, 5), c.asInt);
        EXPECT_EQ(BaseData::toLong(stored, 5), c.asLong);
        EXPECT_EQ(BaseData::toDouble(stored, 5), c.asDouble);
    }
    EXPECT_EQ(BaseData::toFloat(BaseData::toVal(1e308), 5), std::numeric_limits<float>::max());
    EXPECT_EQ(BaseData::toFloat(BaseData::toVal(0.25f), 5), 0.25f);
    // Only stored strings are read: another kind of object gives the default, 5, and not its own
    // value 1.
    EXPECT_EQ(BaseData::toInt(engine::Integer::create(1), 5), 5);
    EXPECT_EQ(BaseData::toStr(nullptr, "kept"), "kept");
}

}  // namespace
