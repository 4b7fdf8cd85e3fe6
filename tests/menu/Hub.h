#pragma once

#include <gmock/gmock.h>

#include "Classes/Parts/menu/ListMenuItem.h"
#include "Classes/Utils/LocalizedString.h"
#include "tests/game/TestGame.h"

// Saves to start from. Joined with +, the right one wins where both have a key.

Save operator+(const Save& base, Save changes);
/// A player who has been to the hub today already.
Save regular();
/// Every stage of quests 1 to `lastQuestId` cleared with five stars, hidden bosses included.
Save clearedUpTo(int lastQuestId);
/// Every milestone present in hand, so that none is announced.
Save allPresents();
/// The whole game done, with the largest numbers that play can give and one level of most skills still to buy.
Save finished();

/// A game that has gone on to the hub, and the taps of a player there.
class Hub : public TestGame {
public:
    explicit Hub(const Save& save = regular(), const std::string& language = "en");

    /// Taps the mode bar's "quest", "equip", "skill" or "status", and waits until the hero has walked in.
    void visit(const std::string& mode);

    /// The rows of the list on screen, from the top.
    static std::vector<ListMenuItem*> rows();
    static std::vector<int> rowIds();
    /// Null when it is not on this page.
    static ListMenuItem* row(int id);
    /// The same for that list's buttons.
    static engine::MenuItem* listButton(std::string_view frame);

    /// False on the last page.
    bool turnPage();
    /// Turns pages until the row shows, and taps it.
    void choose(int id);
    /// Taps a button and waits for whatever it sets moving.
    void press(std::string_view frame);

    /// The message of the dialog on screen; empty when there is none.
    static std::string dialogText();
    /// Whether the message window has typed that text in full.
    static bool says(const char* key);
    /// A key's value in the save file; empty when it has none.
    std::string saved(const std::string& key) const { return savedValues()[key]; }

private:
    void settle() { runFor(0.3); }
};
