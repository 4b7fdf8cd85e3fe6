#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// One message for the text window: lines separated by line feeds, and a number of the owner's choosing.
class RpgParagraph final : public engine::Ref {
public:
    static RpgParagraph* create() { return engine::make<RpgParagraph>(); }
    bool init() { return true; }

    const std::string& getValue() const { return _value; }
    void setValue(std::string value) { _value = std::move(value); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

private:
    std::string _value;
    int _tag = 0;
};

/// What a node derives from as well, to hear from its text window.
class RpgLabelDelegate {
public:
    virtual void rpgLabelBegan(RpgParagraph* paragraph) = 0;
    virtual void rpgLabelEnded(RpgParagraph* paragraph) = 0;

protected:
    ~RpgLabelDelegate() = default;
};

/// The message window. It types queued paragraphs into three rows and scrolls older rows away; the owner calls
/// `nextMsg` once to begin and again on each tap. Its origin is its top left corner.
class RpgLabel : public engine::Sprite {
public:
    bool init() override;
    void cleanup() override;

    /// Retained until the window is cleaned up, and called only if it is an RpgLabelDelegate.
    Node* getDelegate() const { return _delegate; }
    void setDelegate(Node* delegate) { _delegate = delegate; }
    /// Characters typed per tick.
    int getRepeatCnt() const { return _repeatCnt; }
    void setRepeatCnt(int count) { _repeatCnt = count; }
    /// False hides the frame and the arrow for good.
    bool getBgVisible() const { return _bgVisible; }
    void setBgVisible(bool visible);

    void addParagraph(std::string text, int tag = 0);
    /// Whether a paragraph is being typed or waiting.
    bool getIsMsg() const { return _isTyping || !_queue.empty(); }
    /// Begins the next paragraph, unless one is being typed. False when none was left; the window is then hidden.
    bool nextMsg();
    void clearMsg();

private:
    /// Three show text. A fourth line begins below them and rises; the fifth place is where a row comes back.
    static constexpr int kRowCnt = 5;

    void onNextMsgUpdate();
    void typeLine();
    void endParagraph();
    void updateNewLine(int rowCnt);
    static void onMoveEnd(engine::Label* row);
    void onUpdateNewLineEnd() { _isScrollReady = true; }
    RpgLabelDelegate* listener() const { return dynamic_cast<RpgLabelDelegate*>(_delegate.get()); }

    engine::RefPtr<Node> _delegate;
    int _repeatCnt = 1;
    bool _bgVisible = true;

    std::array<engine::Label*, kRowCnt> _rows{};  ///< Top to bottom; scrolling rotates them.
    engine::Label* _currentRow = nullptr;         ///< Where the last line was completed.
    bool _isScrollReady = true;

    engine::RefVector<RpgParagraph> _queue;  ///< A paragraph stays here until it is typed to its end.
    int _paragraphCnt = 0;
    bool _isTyping = false;
    std::vector<std::string> _lines;
    int _previousLineCnt = 0;
    std::size_t _lineIndex = 0;
    std::size_t _typedBytes = 0;
};
