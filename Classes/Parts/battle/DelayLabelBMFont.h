#pragma once

#include "Classes/Parts/battle/ExLabelBMFont.h"

/// A number that rolls up to the value it is given. A fall shows at once.
class DelayLabelBMFont : public ExLabelBMFont {
public:
    static DelayLabelBMFont* create(std::string_view text, const std::string& fontFile) {
        return engine::make<DelayLabelBMFont>(text, fontFile);
    }

    /// The number it is heading for.
    double getDoubleValue() const { return _doubleValue; }
    void setDoubleValue(double value);
    /// The number it has come to. Setting it does not redraw.
    double getShowDoubleValue() const { return _showDoubleValue; }
    void setShowDoubleValue(double value) { _showDoubleValue = value; }
    /// Beyond this it shows this, with the suffix. Not above 0 is no cap.
    double getDoubleValueMax() const { return _doubleValueMax; }
    void setDoubleValueMax(double value) { _doubleValueMax = value; }
    const std::string& getValueMaxSuffixStr() const { return _valueMaxSuffixStr; }
    void setValueMaxSuffixStr(const std::string& value) { _valueMaxSuffixStr = value; }
    /// Seconds between steps.
    float getUpdateInterval() const { return _updateInterval; }
    void setUpdateInterval(float value) { _updateInterval = value; }
    /// A printf format for one double.
    const std::string& getFormatString() const { return _formatString; }
    void setFormatString(const std::string& value);

    /// One step of the roll.
    void onUpdateValue(float dt);

private:
    double _doubleValue = 0;
    double _showDoubleValue = 0;
    double _doubleValueMax = -1;
    std::string _valueMaxSuffixStr = "+";
    float _updateInterval = 0.03f;
    std::string _formatString = "%f";
};
