#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

/// A person in a story. It only strikes poses, and the script moves it; its position is its bottom right corner.
class FigureSprite : public engine::Sprite {
public:
    /// Stands, shifting between two pictures.
    void runKeep();

protected:
    bool initWithFrame(std::string_view frame);

    /// Shows the standing picture of phase 1 or 2.
    virtual void showKeep(int phase) = 0;
    /// Walks on the spot, in the frames numbered 1 to 3.
    void runWalkCycle(std::string_view frameFormat);
    void stopPose() { stopActionByTag(kActionPose); }

private:
    static constexpr int kActionPose = 0;

    void onRunKeepUpdate();

    int _keepIdx = 0;
};
