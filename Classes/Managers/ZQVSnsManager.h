#pragma once

#include <string>

/// Sharing straight to a social network. This build offers none; it shares through OsUtils::postSns.
class ZQVSnsManager {
public:
    static ZQVSnsManager* sharedInstance() {
        static ZQVSnsManager instance;
        return &instance;
    }

    bool twitterEnabled() const { return false; }
    void showTwitterView(const std::string& /*text*/) {}
    bool facebookEnabled() const { return false; }
    void showFacebookView(const std::string& /*text*/) {}
};
