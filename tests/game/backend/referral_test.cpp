#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/platform/clipboard.h"
#include "server/server.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr const char* kPage = R"([
  {name: SignIn, PlayLogin: {}},
  {use: backend/database},
  {name: Canvas, Canvas: {}, children: [
    {use: ui/icon_button, name: ReferralButton, icon: group_add, tap: [show: ReferralPage, ReferralSystem.Referral_Init]}]},
  {use: backend/referral_page}])";

/// A signed-in player on his own profile, with the referral page at hand.
class Player {
public:
    Player(const std::string& backend, const std::string& id, bool withCloudSave = true)
        : game([&](engine::WorldConfig& config) {
              config.profileDir = profile.Path();
              config.backend = backend;
          }) {
        // An id as the games service makes them, and the name shown for it.
        profile.Write("account.yaml",
                      fmt::format("playerId: \"{:0>32x}\"\ndisplayName: {}", std::hash<std::string>{}(id), id));
        game.LoadText(kPage);
        game.Do("set obscured Gold 100");
        if (withCloudSave) game.Do("call UploadDB.SaveToDatabase\nwait 0.5");
    }

    /// Opens the page and closes what it says.
    std::string Open() {
        game.Do("call ReferralPage:Dialog.Close\ntap ReferralButton\nwait 1");
        return Said();
    }
    std::string Said() {
        const std::string said = Field("ReferralMessage/Window/Message:Text.text");
        game.Do("call ReferralMessage:Dialog.Close\ncall ReferralGold:Dialog.Close");
        return said;
    }
    std::string OwnCode() { return Field("OwnCode:Text.text"); }
    std::string Redeem(const std::string& code) {
        game.Do(fmt::format("field FriendCode:InputField.text \"{}\"\ncall ReferralSystem.AttemptClaim true\nwait 1",
                            code));
        return Said();
    }
    bool Shows(const std::string& text) { return game.Do("texts").find(text) != std::string::npos; }
    std::string Gold() { return game.Do("get obscured Gold"); }

private:
    std::string Field(const std::string& path) {
        const std::string shown(engine::Trim(game.Do("field " + path)));
        return shown.size() >= 2 && shown.front() == '"' ? shown.substr(1, shown.size() - 2) : shown;
    }

public:
    TempDir profile;
    TestGame game;
};

class ReferralPage : public testing::Test {
protected:
    TempDir data;
    server::Server backend{{.data = data.Path()}};
};

TEST_F(ReferralPage, AFriendRedeemsACodeOnceAndItsOwnerIsPaidOnce) {
    Player owner(backend.Address(), "owner");
    owner.Open();
    const std::string code = owner.OwnCode();
    ASSERT_EQ(code.size(), 8u);
    EXPECT_EQ(owner.Redeem(code), "You can't use your own referral code!");
    EXPECT_EQ(owner.Redeem(engine::ToLower(code)), "Invalid referral code!");

    Player friendly(backend.Address(), "friend");
    friendly.Open();
    EXPECT_EQ(friendly.Redeem(""), "Please enter a referral code!");
    EXPECT_EQ(friendly.Redeem(code), "Reward claimed successfully!");
    EXPECT_EQ(friendly.Gold(), "200");
    EXPECT_TRUE(friendly.Shows("YOU HAVE REDEEMED A CODE"));
    friendly.Redeem(code);
    EXPECT_EQ(friendly.Gold(), "200");

    owner.Open();
    EXPECT_EQ(owner.Gold(), "200");
    EXPECT_EQ(owner.Open(), "No rewards available yet, share to more friends and try again later!");
    EXPECT_EQ(owner.Gold(), "200");

    owner.game.Do("call ReferralSystem.ShareReferralLink");
    EXPECT_THAT(owner.game.Service<engine::Clipboard>().Copied(), HasSubstr("referral code: " + code + " and get 100"));
}

TEST_F(ReferralPage, TellsWhyItCannotOpenAndPaysNothingWhenTheClaimFails) {
    EXPECT_EQ(Player("off", "nobody", false).Open(), "Please sign in to use this feature!");
    EXPECT_EQ(Player(backend.Address(), "newcomer", false).Open(), "Play one match before opening the referral page!");

    Player owner(backend.Address(), "owner");
    owner.Open();
    Player friendly(backend.Address(), "friend");
    friendly.Open();
    // The same player redeems on another device while this page still offers it: the backend refuses the claim, and
    // nothing is paid.
    Player elsewhere(backend.Address(), "friend");
    elsewhere.Open();
    EXPECT_EQ(elsewhere.Redeem(owner.OwnCode()), "Reward claimed successfully!");
    EXPECT_EQ(friendly.Redeem(owner.OwnCode()), "Something went wrong! Please try again later!");
    EXPECT_EQ(friendly.Gold(), "100");
}

}  // namespace
}  // namespace game
