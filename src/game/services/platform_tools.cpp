// Small tools that scene buttons call: the pre-registration gift, sharing a text, opening an address, the bug report,
// and a source of test errors.

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/platform/clipboard.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/economy/shop.h"
#include "game/economy/wallet.h"
#include "game/services/bug_report.h"
#include "game/services/links.h"

namespace game {

using namespace engine;

namespace {

inline constexpr ObscuredKey<int> kPreRegistered{"PreRegistered"};
inline constexpr ObscuredKey<int> kRateIt{"RateIt"};

}  // namespace

/// The gift of those who registered before the game came out, paid once.
class PreregisterScript : public GameComponent {
public:
    void PreRegisterReward() {
        if (kPreRegistered(Stores()).Get() != 0) return;
        // In one frame with its mark, so that a kill pays all of it once or nothing; the purchase uploads the wallet.
        Buy(GetWorld(), {.item = "PreRegistration", .grant = [](Storage& stores) {
                             Wallet wallet(stores);
                             wallet.Add(Currency::Gold, 500);
                             wallet.Add(Currency::AbillityPoints, 100);
                             wallet.Add(Currency::MultiplayerAbillityPoints, 50);
                             kPreRegistered(stores).Set(1);
                         }});
    }
};

RC_COMPONENT(PreregisterScript) {
    // Pre-registration is a campaign of a store platform that the game is not sold on.
    declare.HasNoEffect();
    RC_OPERATIONS(PreRegisterReward);
}

/// Shares a text the desktop's way: it goes to the clipboard, and `copied` tells the player so.
class ShareLink : public GameComponent {
public:
    Actions copied;

    void ShareLinkAndroid(std::string text) {
        if (Service<Clipboard>().Copy(std::move(text))) copied();
    }
};

RC_COMPONENT(ShareLink) {
    // The one text that the game shares, the referral invitation, is shared by ReferralSystem.
    declare.HasNoEffect();
    RC_FIELDS(copied);
    RC_OPERATIONS(ShareLinkAndroid);
}

/// Opens an address in the browser; the rating banner's also remembers that the player went to rate the game.
class OpenUrl : public GameComponent {
public:
    bool RateBannerBool = false;

    void OpenURL_Func(std::string address) {
        if (RateBannerBool) kRateIt(Stores()).Set(1);
        OpenLink(GetWorld(), address);
    }
};

RC_COMPONENT(OpenUrl) {
    RC_FIELDS(RateBannerBool);
    RC_OPERATIONS(OpenURL_Func);
}

/// The bug-report button: opens the debug console's report sheet with a picture of the screen attached.
class BugReporter : public GameComponent {
public:
    void OpenDebugger() { Notices<BugReportAsked>::Of(GetWorld()).Publish({.screenshot = true}); }
};

RC_COMPONENT(BugReporter) {
    RC_OPERATIONS(OpenDebugger);
}

/// Writes a test error on its first frame and every 61st after, to try out the error log.
class CrashScript : public GameComponent {
private:
    void OnStart() override { updateBeforeCrash = 0; }
    void OnFrame() override {
        if (updateBeforeCrash >= 1) {
            --updateBeforeCrash;
            return;
        }
        updateBeforeCrash = 60;
        LogError("This is a test exception, ignore it");
    }

    int updateBeforeCrash = 0;
};

RC_COMPONENT(CrashScript) {
    declare.IsADebugAid();
}

}  // namespace game
