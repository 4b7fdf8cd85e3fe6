/*
 * Turns star counts and the best score into a text, a colour and an earned flag, and shows them in
 * a list's header. The methods that start with "of" make the value, addHeader makes the label, and
 * showIn joins the two. Rows read the fields themselves and choose their own opacity.
 */
#include "Classes/Parts/menu/Tally.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kTagHeader = 101;
constexpr Vec2 kHeaderPosition{304, 257};
constexpr float kHeaderScale = 0.75f;
constexpr std::uint8_t kHeaderOpacity = 127;

constexpr Color kYellow{255, 255, 0};

}  // namespace

Tally Tally::ofStars(int stars, int max) {
    // Without `max >= 1`, 0 of 0 would count as complete and turn yellow.
    return {format("★%2d / %2d", stars, max), max >= 1 && stars >= max ? kYellow : kWhite, stars > 0};
}

Tally Tally::ofStarRow(int stars, int max) {
    Tally tally = ofStars(stars, max);
    tally.text.clear();
    // 2 of 3 gives ★★☆; more stars than `max` still draw `max` signs.
    for (int star = 0; star < max; ++star) tally.text += star < stars ? "★" : "☆";
    return tally;
}

Tally Tally::ofBestScore() {
    const double best = AppData::sharedInstance()->getScoreData()->getBestScore();
    return {AppData::getFormattedScore(best, true), Utils::getColor(kColorScore, kWhite, 0.5f), best > 0};
}

Label* Tally::addHeader(Node* list) {
    Label* header = ui::add(list, kTagHeader, ui::label(), Anchor::kBottomRight, kHeaderPosition);
    header->setScale(header->getScale() * kHeaderScale);
    header->setOpacity(kHeaderOpacity);
    return header;
}

void Tally::showIn(Label* header) const {
    header->setString(text);
    header->setColor(color);
    // Hides the header until something is earned.
    header->setVisible(isEarned);
}
