#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

/// The answer to a platform dialog.
class NotificationDialogValue final : public engine::Ref {
public:
    bool init() { return true; }

    std::int64_t getTag() const { return _tag; }
    void setTag(std::int64_t tag) { _tag = tag; }
    /// 1 for the positive button, else 0.
    int getIsOk() const { return _isOk; }
    void setIsOk(int isOk) { _isOk = isOk; }

private:
    std::int64_t _tag = 0;
    int _isOk = 0;
};

/// How a video advertisement went.
class NotificationVideoAdsValue final : public engine::Ref {
public:
    bool init() { return true; }

    bool getSuccess() const { return _success; }
    void setSuccess(bool success) { _success = success; }

private:
    bool _success = true;
};
