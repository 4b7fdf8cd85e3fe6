/*
 * Builds saves for chosen stages of progress, and works the menus of a game started from one of
 * them. Saves are put together with +, in which the right side wins. The row methods look only at
 * the list now on screen, so their answers change as pages are turned.
 */
#include "tests/menu/Hub.h"

#include <algorithm>

#include "Classes/Parts/menu/DialogSprite.h"
#include "Classes/Parts/menu/ListLayer.h"
#include "Classes/Utils/Utils.h"

using namespace engine;

namespace {

Node* listOnScreen() {
    for (ListLayer* list : findAll<ListLayer>()) {
        // A list can be shown and yet stand off to the side; only one at 0 counts.
        if (list->isShown() && list->getPositionX() == 0) return list;
    }
    return nullptr;
}

Save owning(const std::string& prefix) {
    return {{prefix + "_isOpen", "1"}, {prefix + "_isBought", "1"}};
}

}  // namespace

Save operator+(const Save& base, Save changes) {
    // insert leaves keys that are already there alone, so a key on both sides keeps its value from
    // changes.
    changes.insert(base.begin(), base.end());
    return changes;
}

Save regular() {
    return {{"appData_isUpdate1_2_0", "1"},
            {"timeData_loginCnt", "1"},
            {"timeData_lastLoginTime", std::to_string(drive::Options::kDefaultNow)}};
}

Save clearedUpTo(int lastQuestId) {
    Save save = regular();
    for (int quest = 1; quest <= lastQuestId; ++quest) {
        // Quests up to 10 get 5 stages and later ones 10, so clearedUpTo(11) marks 60 stages. Each
        // tenth quest also gets a stage 101 entry.
        for (int stage = 1; stage <= (quest <= 10 ? 5 : 10); ++stage) {
            const std::string prefix = format("questData%d_%d", quest, stage);
            save = save + Save{{prefix + "_isOpen", "1"}, {prefix + "_clearCnt", "1"}, {prefix + "_starCnt", "5"}};
        }
        if (quest % 10 == 0) save[format("questData%d_101_clearCnt", quest)] = "1";
    }
    return save;
}

Save allPresents() {
    Save save{{"questData201_2_isOpen", "1"}, {"questData103_1_isOpen", "1"}};
    for (const char* prefix : {"_2", "_3", "_4", "_5", "_6", "weaponData_101", "weaponData_103"})
        save = save + owning(prefix);
    return save;
}

Save finished() {
    Save save = clearedUpTo(20) + allPresents();
    for (int weapon = 1; weapon <= 24; ++weapon) save = save + owning(format("weaponData_%d", weapon));
    int skill = 0;
    // The levels go to skills 1 to 8 in this order, so moving one changes which skill it belongs
    // to.
    for (const char* level : {"59", "59", "59", "29", "59", "14", "1", "1"})
        save[format("skillData_%d_level", ++skill)] = level;
    return save + Save{{"moneyData_amount", "9999999"},        {"diaData_amount", "9999999"},
                       {"playerData_exp", "99999999"},         {"playerData_weaponId", "103"},
                       {"scoreData_totalScore", "99999999"},   {"scoreData_1_bestScore", "99999999"},
                       {"appData_questEp1SecretLevel", "100"}, {"appData_questEp3EndlessLevel", "200"}};
}

Hub::Hub(const Save& save, const std::string& language) : TestGame({.save = save, .language = language}) {
    hub();
}

void Hub::visit(const std::string& mode) {
    tapButton("mode_menu_" + mode);
    runFor(0.7);
}

std::vector<ListMenuItem*> Hub::rows() {
    std::vector<ListMenuItem*> rows = findAll<ListMenuItem>(listOnScreen());
    // Rows that are in the tree but hidden are dropped, so a search by id cannot find them.
    std::erase_if(rows, [](const Node* row) { return !row->isVisible(); });
    return rows;
}

std::vector<int> Hub::rowIds() {
    std::vector<int> ids;
    for (const ListMenuItem* row : rows()) ids.push_back(row->getIdentifier());
    return ids;
}

ListMenuItem* Hub::row(int id) {
    const std::vector<ListMenuItem*> all = rows();
    const auto found = std::ranges::find(all, id, &ListMenuItem::getIdentifier);
    return found == all.end() ? nullptr : *found;
}

MenuItem* Hub::listButton(std::string_view frame) {
    return findButton(frame, listOnScreen());
}

bool Hub::turnPage() {
    const MenuItem* next = listButton("mode_btn_next");
    if (!next || !next->isEnabled()) return false;
    const std::vector<int> before = rowIds();
    tap(next);
    // True only if the ids differ after the tap, which keeps choose from looping on a page that
    // does not turn.
    return rowIds() != before;
}

void Hub::choose(int id) {
    // Pages only forward from the current one. If the id never turns up, row gives null and the
    // tap fails the test.
    while (!row(id) && turnPage()) {
    }
    tap(row(id));
    settle();
}

void Hub::press(std::string_view frame) {
    tapButton(frame);
    settle();
}

std::string Hub::dialogText() {
    for (const DialogSprite* dialog : findAll<DialogSprite>()) {
        if (dialog->isVisible()) return dialog->getMsgLbl()->getString();
    }
    return "";
}

bool Hub::says(const char* key) {
    // Looks for each line as a label of its own, in no particular order. Blank lines are dropped
    // by strSplit, so a text of two paragraphs needs just two labels.
    return std::ranges::all_of(Utils::strSplit(LocalizedString(key), "\n"),
                               [](const std::string& line) { return findLabel(line) != nullptr; });
}
