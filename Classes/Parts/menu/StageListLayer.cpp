/*
 * Lists the quests, each row with its stars, and the score attack with its best score instead.
 * Rows read their quest again at every updateView, while the header's total is written once in
 * init. Both take their text and colour from a Tally.
 */
#include "Classes/Parts/menu/StageListLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Parts/menu/Tally.h"
#include "Classes/Utils/Common.h"

using namespace engine;

namespace {
enum Tag { kTagNewMark = 106, kTagValue };
}

bool StageListMenuItem::init() {
    return initWithTags(kTagNewMark, kTagValue);
}

void StageListMenuItem::updateView() {
    const QuestData* quest = AppData::sharedInstance()->getQuestDataAtId(getIdentifier());
    // An id with no quest hides the row.
    setVisible(quest != nullptr);
    if (!quest) return;

    const bool isScoreAttack = getIdentifier() == QuestId::kScoreAttack;
    getNameLabel()->setString(quest->getName());
    getNameLabel()->setColor(isScoreAttack ? kColorScore : kWhite);
    showNewMark(quest->getIsNew(), kMarkColumn);

    const Tally tally =
        isScoreAttack ? Tally::ofBestScore() : Tally::ofStars(quest->getStarCnt(), quest->getStarCntMax());
    // A quest without stars to win shows an empty value and not "0 / 0".
    const bool hasTally = isScoreAttack || quest->getStarCntMax() >= 1;
    showValue(hasTally ? tally.text : "", tally.color, ui::solidIf(tally.isEarned));
}

bool StageListLayer::init() {
    if (!ListLayer::init()) return false;
    const AppData* data = AppData::sharedInstance();
    Tally::ofStars(data->getQuestStarCnt(), data->getQuestStarCntMax()).showIn(Tally::addHeader(this));
    return true;
}
