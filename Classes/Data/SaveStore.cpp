#include "Classes/Data/SaveStore.h"

#include <cstdio>

#include "Classes/Data/BaseData.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/OsUtils.h"
#include "Classes/Utils/Saturating.h"
#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"

using engine::Dictionary;

namespace SaveStore {
namespace {

constexpr char kSaveFile[] = "data_1.plist";
constexpr char kBackupFile[] = "data_1_bk.plist";
constexpr char kCheckFile[] = "check.plist";

/// In the check file: how many reads of the save began and did not finish.
constexpr char kKeyIsOpen[] = "isOpen";

constexpr char kRestoredMessage[] = "データが破損している可能性があるため、バックアップデータが読み込まれました。";

std::string pathOf(const char* file) {
    return engine::files::writableFolder() + file;
}

bool exists(const char* file) {
    return engine::files::exists(pathOf(file));
}

Dictionary* readOrEmpty(const char* file) {
    Dictionary* values = exists(file) ? engine::readPropertyList(pathOf(file)) : nullptr;
    return values ? values : Dictionary::create();
}

bool writeFile(const char* file, const Dictionary& values) {
    const engine::WriteResult result = engine::writePropertyList(pathOf(file), values);
    if (!result) engine::log("Cannot write %s: %s", pathOf(file), result.error);
    return static_cast<bool>(result);
}

int readCrashFlag(const Dictionary& check) {
    const auto* text = check.get<engine::String>(kKeyIsOpen);
    const int count = BaseData::toInt(text, 0);
    if (text) {
        engine::log("データチェックフラグ： %s%s", text->getValue(), count > 0 ? " (データ破損の可能性)" : " (正常)");
    }
    return count;
}

bool writeCrashFlag(Dictionary& check, int count) {
    check.set(kKeyIsOpen, BaseData::toVal(count));
    return writeFile(kCheckFile, check);
}

/// Null when the save is not to be trusted.
Dictionary* readSave(bool lastReadDied) {
    const bool hasSave = exists(kSaveFile);
    if (!hasSave && exists(kBackupFile)) {
        engine::log("%s(ファイル破損)", kRestoredMessage);
        return nullptr;
    }
    if (lastReadDied) return nullptr;
    return hasSave ? engine::readPropertyList(pathOf(kSaveFile)) : Dictionary::create();
}

Dictionary* restoreBackup() {
    Dictionary* values = readOrEmpty(kBackupFile);
    OsUtils::sharedUtils()->showDialog("", LocalizedString("STR_DATA_CRUSH"), "OK", 0);
    engine::log(kRestoredMessage);
    OsUtils::sharedUtils()->sendAnalyticsEvent("Load", "Load", "Error", 0);
    return values;
}

}  // namespace

Dictionary* open() {
    Dictionary& check = *readOrEmpty(kCheckFile);
    const int unfinishedReads = readCrashFlag(check);
    writeCrashFlag(check, saturatingAdd(unfinishedReads, 1));

    Dictionary* values = readSave(unfinishedReads > 0);
    if (!values) values = restoreBackup();

    // A flag left up would have the next start give up a sound save. No file says the same as a flag that is down,
    // and needs no room on the disk.
    if (!writeCrashFlag(check, 0)) std::remove(pathOf(kCheckFile).c_str());
    return values;
}

void write(const Dictionary& values) {
    if (writeFile(kSaveFile, values)) engine::log("★データを保存しました。");
}

void writeBackup(const Dictionary& values) {
    if (writeFile(kBackupFile, values)) engine::log("★データをバックアップしました。");
}

}  // namespace SaveStore
