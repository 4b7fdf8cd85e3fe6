#pragma once

#include "Classes/Utils/Utils.h"
#include "engine/scene/Label.h"

/// A label whose scale is given relative to the screen's scale. Through a plain Node, it is the true scale.
class ExLabelBMFont : public engine::Label {
public:
    static ExLabelBMFont* create(std::string_view text, const std::string& fontFile) {
        return engine::make<ExLabelBMFont>(text, fontFile);
    }
    ExLabelBMFont() { setScale(1); }
    using Label::init;
    bool init(std::string_view text, const std::string& fontFile) {
        setFont(fontFile);
        setString(text);
        return true;
    }

    float getScale() const { return Label::getScale() / _screenScale; }
    float getScaleX() const { return Label::getScaleX() / _screenScale; }
    float getScaleY() const { return Label::getScaleY() / _screenScale; }
    void setScale(float scale) { Label::setScale(_screenScale * scale); }
    void setScaleX(float scale) { Label::setScaleX(_screenScale * scale); }
    void setScaleY(float scale) { Label::setScaleY(_screenScale * scale); }

private:
    const float _screenScale = Utils::getScale();
};
