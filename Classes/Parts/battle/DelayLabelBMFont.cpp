/*
 * Rolls the shown number towards its target on a timer, covering a fifth of the remaining gap at
 * each step.
 */
#include "Classes/Parts/battle/DelayLabelBMFont.h"

#include "engine/core/Format.h"

namespace {

constexpr char kRollTimer[] = "roll";
constexpr double kShareOfGap = 0.2;
constexpr double kSmallestStep = 0.5;

}  // namespace

void DelayLabelBMFont::setDoubleValue(double value) {
    if (value == std::exchange(_doubleValue, value)) return;
    unschedule(kRollTimer);
    // Scheduled before the direct step below, because that step cancels the timer again when the
    // gap is already small.
    schedule(kRollTimer, _updateInterval, [this](float dt) { onUpdateValue(dt); });
    onUpdateValue(0);
}

void DelayLabelBMFont::setFormatString(const std::string& value) {
    _formatString = value;
    onUpdateValue(0);
}

void DelayLabelBMFont::onUpdateValue(float /*dt*/) {
    const double step = (_doubleValue - _showDoubleValue) * kShareOfGap;
    // From 0 to 10 it shows 2, 3.6, 4.88 and so on, then jumps to 10 once the gap is under 2.5. A
    // fall makes the step negative, so it also lands here.
    if (step < kSmallestStep) {
        _showDoubleValue = _doubleValue;
        unschedule(kRollTimer);
    } else {
        _showDoubleValue += step;
    }
    const bool isCapped = _doubleValueMax > 0 && _showDoubleValue > _doubleValueMax;
    setString(isCapped ? engine::format(_formatString, _doubleValueMax) + _valueMaxSuffixStr
                       : engine::format(_formatString, _showDoubleValue));
}
