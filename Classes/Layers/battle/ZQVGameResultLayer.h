#pragma once

#include "Classes/Layers/battle/GameEndType.h"
#include "Classes/Parts/RpgLabel.h"
#include "engine/scene/Layer.h"

/// The result screen. It tells what the battle's save recorded, a paragraph to a tap, and the last tap leaves.
class ZQVGameResultLayer : public engine::Layer, public RpgLabelDelegate {
public:
    bool init() override;
    /// Slides the black bands in, then begins to type.
    void showResult(GameEndType endType);
    void onShowResultEnded();
    void touchesBegan(engine::Touches touches) override;
    void rpgLabelBegan(RpgParagraph* paragraph) override;
    void rpgLabelEnded(RpgParagraph* /*paragraph*/) override {}

private:
    bool _isShown = false;
    GameEndType _endType = GameEndType::None;
    Node* _topBand = nullptr;
    Node* _bottomBand = nullptr;
    RpgLabel* _window = nullptr;
};
