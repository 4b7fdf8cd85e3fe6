#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// Base of the panels that take the message window's place once a row is chosen: a name, two rows that compare a value
/// now with what it would become, and a comment. The labels hang below and to the right of its origin.
class ModeInfoSprite : public engine::Sprite {
public:
    bool init() override;
    /// Fills the panel for a list's id, or hides it when the id stands for nothing.
    virtual void updateView(int /*id*/) {}
    /// Lays the rows out: compact, so that three lines fit the window, or at full size.
    void update3Line(bool isCompact);

    engine::Label* getNameLbl() const { return _name; }
    engine::Label* getTitle1Lbl() const { return _rows[0].title; }
    engine::Label* getNow1Lbl() const { return _rows[0].now; }
    engine::Label* getArrow1Lbl() const { return _rows[0].arrow; }
    engine::Label* getChange1Lbl() const { return _rows[0].change; }
    engine::Label* getSub1Lbl() const { return _rows[0].sub; }
    engine::Label* getTitle2Lbl() const { return _rows[1].title; }
    engine::Label* getNow2Lbl() const { return _rows[1].now; }
    engine::Label* getArrow2Lbl() const { return _rows[1].arrow; }
    engine::Label* getChange2Lbl() const { return _rows[1].change; }
    engine::Label* getSub2Lbl() const { return _rows[1].sub; }
    engine::Label* getCommentLbl() const { return _comment; }

protected:
    /// Reads "title  now → change  (sub)".
    struct Row {
        engine::Label* title = nullptr;
        engine::Label* now = nullptr;
        engine::Label* arrow = nullptr;
        engine::Label* change = nullptr;
        engine::Label* sub = nullptr;

        /// Writes both values and their difference: green for a rise, red for a fall.
        void compare(int before, int after) const;
        /// Leaves only the title.
        void clear() const;
    };

    const Row& getRow1() const { return _rows[0]; }
    const Row& getRow2() const { return _rows[1]; }

private:
    engine::Vec2 _basePos{18, -10};
    engine::Label* _name = nullptr;
    std::array<Row, 2> _rows;
    engine::Label* _comment = nullptr;
};
