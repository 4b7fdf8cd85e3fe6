/*
 * Types queued paragraphs into a small set of reused text rows and scrolls the old text away. A
 * call to nextMsg takes the paragraph at the front and starts a timer; each tick types a little
 * more of the current line, and the tick after the last line closes the paragraph and tells the
 * listener. The paragraph stays in the queue until then, and the next one waits for another
 * nextMsg. The row array is kept in order from top to bottom, so a scroll both moves the labels
 * and rotates the array.
 */
#include "Classes/Parts/RpgLabel.h"

#include <algorithm>

#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// The values serve as tags and as drawing order, so the rows lie over the background and the arrow
// over both.
enum Tag { kTagBackground, kOrderRows, kTagArrow };

constexpr int kTextRows = 3;
constexpr Vec2 kTopRow{18, -10};
constexpr float kRowPitch = 20;
constexpr float kArrowAboveBottom = 15;

// Seconds.
constexpr float kTypingInterval = 0.02f;
constexpr float kScrollPerRow = 0.08f;
constexpr float kRowFade = 0.016f;

constexpr char kTypingTimer[] = "typing";
constexpr char kScrollTimer[] = "scroll";

Vec2 rowPosition(int row) {
    return kTopRow - Vec2{0, kRowPitch * static_cast<float>(row)};
}

float scrollSeconds(int rows) {
    return kScrollPerRow * static_cast<float>(rows);
}

ActionPtr rise(int rows) {
    return act::moveBy(scrollSeconds(rows), {0, kRowPitch * static_cast<float>(rows)});
}

}  // namespace

bool RpgLabel::init() {
    if (!Sprite::init()) return false;
    // Latin letters are half as wide, so they come twice as fast.
    if (!Utils::isJapanese()) _repeatCnt = 2;

    Sprite* background = addChild(Sprite::create("cmm_msg.png"), kTagBackground, kTagBackground);
    background->setAnchorPoint({0, 1});

    Sprite* arrow = addChild(Sprite::create("cmm_msg_arrow.png"), kTagArrow, kTagArrow);
    const Rect box = background->getBoundingBox();
    arrow->setPosition({box.midX(), box.minY() + kArrowAboveBottom});
    arrow->runAction(
        act::repeatForever(act::sequence({act::moveBy(0.15f, {0, -4}), act::moveBy(0.4f, {0, 4}), act::delay(0.8f)})));
    arrow->setVisible(false);

    for (int row = 0; row < kRowCnt; ++row) {
        _rows[row] = addChild(Label::create("", kFontText), kOrderRows);
        _rows[row]->setScale(ZQVMainManager::getGameManager()->getScale());
        _rows[row]->setAnchorPoint({0, 1});
        _rows[row]->setPosition(rowPosition(row));
    }
    setVisible(false);
    return true;
}

void RpgLabel::cleanup() {
    // The listener is usually the window's own parent; holding on to it would keep both alive for ever.
    _delegate = nullptr;
    Sprite::cleanup();
}

void RpgLabel::setBgVisible(bool visible) {
    _bgVisible = visible;
    if (visible) return;
    getChildByTag(kTagBackground)->setVisible(false);
    getChildByTag(kTagArrow)->setVisible(false);
}

void RpgLabel::addParagraph(std::string text, int tag) {
    RpgParagraph* paragraph = _queue.emplace_back(RpgParagraph::create());
    paragraph->setValue(std::move(text));
    paragraph->setTag(tag);
}

// True means that a paragraph is being shown. A call during typing changes nothing, and a call on
// an empty queue hides and clears the window and returns false.
bool RpgLabel::nextMsg() {
    if (_isTyping) return true;
    setVisible(!_queue.empty());
    if (_queue.empty()) {
        clearMsg();
        return false;
    }
    getChildByTag(kTagArrow)->setVisible(false);

    // Held here because the listener called below may empty the queue.
    const RefPtr<RpgParagraph> paragraph = _queue.front();
    // Must be read before the new lines replace the old; endParagraph needs it to know how much
    // old text to push out.
    _previousLineCnt = static_cast<int>(_lines.size());
    _lines = Utils::strSplit(paragraph->getValue(), kLineBreak);
    _lineIndex = 0;
    ++_paragraphCnt;
    _isTyping = true;
    // Scheduled before the listener is told, so that a listener that clears the window stops this
    // timer too.
    schedule(kTypingTimer, kTypingInterval, [this](float) { onNextMsgUpdate(); });
    if (RpgLabelDelegate* delegate = listener()) delegate->rpgLabelBegan(paragraph);
    return true;
}

void RpgLabel::clearMsg() {
    unscheduleAll();
    stopAllActions();
    _queue.clear();
    for (Label* row : _rows) row->setString("");
    // With no current row, the next paragraph starts in the top row, and with the count at 0 it is
    // treated as the first.
    _currentRow = nullptr;
    _lines.clear();
    _paragraphCnt = 0;
    _lineIndex = 0;
    _typedBytes = 0;
    _isTyping = false;
    _isScrollReady = true;
}

void RpgLabel::onNextMsgUpdate() {
    if (_lineIndex < _lines.size()) {
        typeLine();
    } else {
        endParagraph();
    }
}

void RpgLabel::typeLine() {
    // The line goes below the last finished row. After the third row that is place 3, just under
    // the visible text: the first characters are typed there and the scroll lifts them into view.
    // The rotation then leaves the finished row at place 1, so the next tick finds place 2 and
    // does not scroll again.
    const auto place = _currentRow ? std::ranges::find(_rows, _currentRow) - _rows.begin() + 1 : 0;
    const bool scrolls = place >= kTextRows && _typedBytes == 0;
    // Nothing has been typed yet, so the line simply tries again on the next tick until the
    // earlier scroll is over.
    if (scrolls && !_isScrollReady) return;

    const std::string_view line = _lines[_lineIndex];
    // Advances by whole characters, as cutting inside one would leave broken text. An empty line
    // skips the loop and is finished in this same tick.
    for (int i = 0; i < _repeatCnt && _typedBytes < line.size(); ++i)
        _typedBytes += Utils::strCharSize(line[_typedBytes]);
    // Kept as a pointer because a scroll below gives this place in the array to another label.
    Label* row = _rows[place];
    row->setString(line.substr(0, _typedBytes));
    if (isVisible()) ZQVMainManager::getSoundManager()->playEff(kEffMsg);
    if (scrolls) updateNewLine(1);

    if (_typedBytes < line.size()) return;
    ++_lineIndex;
    _typedBytes = 0;
    _currentRow = row;
}

void RpgLabel::endParagraph() {
    // A short paragraph rises to the top, pushing out what is left of the one before. An empty one pushes nothing.
    const int lineCnt = static_cast<int>(_lines.size());
    // After a paragraph of three lines, one of a single line ends in the third row and rises
    // min(3, 3 - 1) = 2 rows to the top. With three lines or more the result is zero or less and
    // nothing moves.
    const int rowsToRise = std::min(_previousLineCnt, kTextRows - lineCnt);
    if (_paragraphCnt >= 2 && lineCnt > 0 && rowsToRise > 0) updateNewLine(rowsToRise);
    unschedule(kTypingTimer);

    const RefPtr<RpgParagraph> paragraph = _queue.front();
    // Typing still counts as under way here, so a listener that calls nextMsg without clearing the
    // window first starts nothing.
    if (RpgLabelDelegate* delegate = listener()) delegate->rpgLabelEnded(paragraph);
    // The listener may have cleared the window, and even begun something new in it.
    if (std::erase(_queue, paragraph.get()) == 0) return;
    getChildByTag(kTagArrow)->setVisible(_bgVisible);
    _isTyping = false;
}

// Moves all rows up by the given number and sends those that leave the top round to the bottom.
// With two rows to go, the first rises one row, is emptied and wrapped, then rises one more; the
// second rises two and is then wrapped. Both take the same 0.16 seconds in total.
void RpgLabel::updateNewLine(int rowCnt) {
    for (int place = 0; place < kRowCnt; ++place) {
        Label* row = _rows[place];
        if (place >= rowCnt) {
            row->runAction(rise(rowCnt));
            continue;
        }
        // The fade is started first so that, even within one long frame, it ends before the row is made solid again.
        row->runAction(act::sequence({act::delay(scrollSeconds(place)), act::fadeTo(kRowFade, 0)}));
        row->runAction(
            act::sequence({rise(place + 1), act::call([row] { onMoveEnd(row); }), rise(rowCnt - place - 1)}));
    }
    // Done at once, while the labels are still moving, so a place in the array means where a row
    // is going and typing can carry on in it.
    std::rotate(_rows.begin(), _rows.begin() + rowCnt, _rows.end());
    _isScrollReady = false;
    // Lasts as long as the movement, and holds back a line that would need another scroll.
    scheduleOnce(kScrollTimer, scrollSeconds(rowCnt), [this](float) { onUpdateNewLineEnd(); });
}

void RpgLabel::onMoveEnd(Label* row) {
    // Emptied before it is made solid again, or the old text would show at the bottom.
    row->setString("");
    // By a distance, not to a place: a second scroll may already have carried the row part of its way.
    row->setPositionY(row->getPositionY() - kRowPitch * kRowCnt);
    row->setOpacity(255);
}
