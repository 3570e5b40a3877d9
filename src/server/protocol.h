#pragma once

#include <array>
#include <span>
#include <string_view>

// The words that the game and the backend have in common. docs/backend.md describes the exchanges.
namespace server {

/// The form field that names the player. Nothing else proves who is asking, so its value is a secret.
inline constexpr const char* kUserIdField = "user_id";

/// The reply to a download for a player of whom the backend holds nothing.
inline constexpr std::string_view kNoRecords = "No records";
/// The reply to an upload that has been stored.
inline constexpr std::string_view kSaved = "Saved";

/// One of the four parts of a cloud save. Each field carries a JSON object, and comes back under the same name.
struct Channel {
    std::string_view name;
    std::string_view uploadPath;
    std::string_view downloadPath;
    std::span<const std::string_view> fields;
};

inline constexpr std::array<std::string_view, 1> kCurrenciesFields{"user_values"};
inline constexpr std::array<std::string_view, 1> kFightersFields{"fighter_data"};
inline constexpr std::array<std::string_view, 1> kEquipmentFields{"fighter_equipment"};
inline constexpr std::array<std::string_view, 4> kFacilitiesFields{"buff_center", "training_center", "medical_center",
                                                                   "training_levels"};

inline constexpr Channel kCurrencies{"currencies", "/vkr_android/upload.php", "/vkr_android/get_values.php",
                                     kCurrenciesFields};
inline constexpr Channel kFighters{"fighters", "/vkr_android/upload_fighter.php", "/vkr_android/get_values_fighter.php",
                                   kFightersFields};
inline constexpr Channel kEquipment{"equipment", "/vkr_android/upload_equipment.php", "/vkr_android/get_equipment.php",
                                    kEquipmentFields};
inline constexpr Channel kFacilities{"facilities", "/vkr_android/upload_user_centers.php",
                                     "/vkr_android/get_user_centers.php", kFacilitiesFields};

/// The member of the currencies row that tells whether the player has an online account.
inline constexpr const char* kOnlineAccountMember = "mp_user_exists";

/// An analytics event: its name, and its parameters as a JSON object of texts.
inline constexpr std::string_view kAnalyticsEventPath = "/vkr_android/log_event.php";
inline constexpr const char* kAnalyticsEventField = "event";
inline constexpr const char* kAnalyticsParametersField = "parameters";

/// The newest version of the game, which alone may play online: the reply is
/// `[{"type":"game_version","value":"1.2.3"}]`.
inline constexpr std::string_view kMiscPath = "/vkr_android/get_misc.php";
inline constexpr const char* kMiscTypeField = "type";
inline constexpr std::string_view kGameVersionType = "game_version";

/// Referral codes. Every player's code is issued by the backend; the init and claim replies are a `ReferralInit`
/// object, whose `paid` is the Gold that this very claim pays and the game credits.
inline constexpr std::string_view kReferralInitPath = "/vkr_android/referral_init.php";
inline constexpr std::string_view kReferralCheckPath = "/vkr_android/referral_check.php";
inline constexpr std::string_view kReferralClaimPath = "/vkr_android/referral_claim.php";
inline constexpr const char* kReferralCodeField = "referral_code";
/// A claim's own token, which the device keeps until the Gold is stored. A claim that repeats a token the backend has
/// answered is answered with the same payout again and changes nothing.
inline constexpr const char* kClaimTokenField = "claim_token";
/// The wallet as the currencies channel carries it, sent with a claim.
inline constexpr const char* kGeneralValuesField = "general_values";
/// The referral check's answer for a code that may be redeemed; anything else means it may not.
inline constexpr std::string_view kReferralValid = "valid";
/// Part of the refusal to a player of whom the backend holds nothing.
inline constexpr std::string_view kNoSuchPlayer = "does not exist";

/// The cross-promotion of the maker's games. A device asks what is promoted and reports the games launched on it and
/// the install rewards it has received; each post names the device by a digest and a game by its promotion number.
/// The check's reply is ten fields, each ended by "@": the highest game launched, the promoted game, its store link,
/// "true" (a video offer), the repeat interval, the first showing, the game whose reward was received, the picture's
/// link, how often to show the offer at most, and the video's link.
inline constexpr std::string_view kPromotionCheckPath = "/promotion/check.php";
inline constexpr std::string_view kPromotionLaunchedPath = "/promotion/launched.php";
inline constexpr std::string_view kPromotionRewardedPath = "/promotion/rewarded.php";
inline constexpr const char* kPromotionDeviceField = "DeviceID";
inline constexpr const char* kPromotionGameField = "This_Game_Version";

/// The older sync, keyed by a digest of the device's id and needing no sign-in: three texts of "/"-ended tokens.
/// "/boxing/upload.php" stores the same record as "/wyx/upload.php", since a device with none posts there first.
inline constexpr std::string_view kDeviceSyncGetPath = "/wyx/get.php";
inline constexpr std::string_view kDeviceSyncUploadPath = "/wyx/upload.php";
inline constexpr std::string_view kDeviceSyncFirstUploadPath = "/boxing/upload.php";
inline constexpr const char* kDeviceIdField = "DeviceID";
inline constexpr const char* kDeviceSyncValueField = "value";
inline constexpr std::array<const char*, 3> kDeviceSyncTexts{"GameProgress", "Fighters", "Others"};
/// The reply to a device of which the backend holds nothing.
inline constexpr std::string_view kNoSuchDevice = "User does not exists";

/// Where the downloaded content lies, for plain GET requests: the archive of pictures and the intro video.
inline constexpr std::string_view kContentFolder = "/content/";
inline constexpr std::string_view kContentArchive = "HalvornFiles.zip";
inline constexpr std::string_view kContentIntroVideo = "HalvornIntro/Intro.mp4";
/// The folder of the numbered picture sequences, "Seq0.jpg" on, one sub-folder each.
inline constexpr std::string_view kContentSequences = "Sequences";

inline constexpr std::string_view kDeveloperPath = "/vkr_android/developer.php";
inline constexpr std::string_view kSeasonPassProgressPath = "/vkr_android/bp_get_progress.php";
/// The rows of the season pass, as an upload's "reward_type" names the row of a claim.
inline constexpr std::string_view kSeasonFreeRow = "free";
inline constexpr std::string_view kSeasonPremiumRow = "premium";
/// A currencies upload may carry how many bouts this install has won so far, with the install's own name: the server
/// counts each of those bouts once, however often or late the figure arrives. An older game sends `fight_won` = 1
/// alone.
inline constexpr std::string_view kWonBoutsField = "won_bouts";
inline constexpr std::string_view kInstallField = "install";

/// Online play. Every post acts for one account, named by `mp_user_id` and proved by its `api_key`, which the backend
/// issues at sign-up and never changes. The sign-in itself is proved by `user_id`.
inline constexpr std::string_view kOnlineLoginPath = "/vkr_android/mp_login.php";
inline constexpr std::string_view kOnlineProfilePath = "/vkr_android/mp_get_mp_user.php";
inline constexpr std::string_view kOnlineFighterUploadPath = "/vkr_android/mp_upload.php";
inline constexpr std::string_view kOnlineCustomizePath = "/vkr_android/mp_user_customize.php";
inline constexpr std::string_view kOnlineWonRewardsPath = "/vkr_android/mp_get_won_rewards.php";
inline constexpr std::string_view kOnlineOtherPlayerPath = "/vkr_android/mp_get_other_player_data.php";
inline constexpr std::string_view kOnlineSlidersPath = "/vkr_android/mp_get_sliders.php";
inline constexpr std::string_view kOnlineDivisionChangePath = "/vkr_android/mp_division_change.php";
inline constexpr std::string_view kOnlineFightPath = "/vkr_android/mp_fight.php";
inline constexpr std::string_view kOnlineBeltCelebrationPath = "/vkr_android/mp_belt_fight_celebration.php";
inline constexpr std::string_view kOnlineWonRewardAckPath = "/vkr_android/mp_won_reward_ack.php";
inline constexpr std::string_view kClubCreatePath = "/vkr_android/mp_club_create.php";
inline constexpr std::string_view kClubRandomPath = "/vkr_android/mp_random_clubs.php";
inline constexpr std::string_view kClubByCountryPath = "/vkr_android/mp_club_search_by_country.php";
inline constexpr std::string_view kClubByNamePath = "/vkr_android/mp_club_search_by_name.php";
inline constexpr std::string_view kClubMembersPath = "/vkr_android/mp_user_list_for_club.php";
inline constexpr std::string_view kClubJoinPath = "/vkr_android/mp_join_club.php";
inline constexpr std::string_view kClubLeavePath = "/vkr_android/mp_leave_club.php";
inline constexpr std::string_view kClubKickPath = "/vkr_android/mp_kick_user.php";
inline constexpr std::string_view kClubPromotePath = "/vkr_android/mp_promote_user.php";
inline constexpr std::string_view kBoardPath = "/vkr_android/mp_get_leaderboard.php";
inline constexpr std::string_view kCountryBoardPath = "/vkr_android/mp_get_leaderboard_country.php";
inline constexpr std::string_view kLadderRewardsPath = "/vkr_android/mp_get_rewards.php";
inline constexpr std::string_view kChangeCountryPath = "/vkr_android/mp_change_country.php";
/// Club replies that the game reads by their text.
inline constexpr std::string_view kNoClubs = "No clubs found";
inline constexpr std::string_view kNoCountryRows = "No matches";
/// A club holds at most this many members.
inline constexpr int kClubMostMembers = 10;
inline constexpr std::string_view kOnlineUpdateUserPath = "/wyx/mp_update_user.php";
/// A plain GET: a few user names for generated opponents, as `[{"username":"..."}]`.
inline constexpr std::string_view kOnlineRandomNamesPath = "/wyx/mp_random.php";
/// The report of a bout that was quit, and of a belt won.
inline constexpr std::string_view kBoutResultPath = "/wyx/mp_fight.php";
inline constexpr std::string_view kBeltResultPath = "/wyx/mp_belt_fight.php";
inline constexpr const char* kBoutUserIdField = "mpb_user_id";
inline constexpr const char* kOnlineUserIdField = "mp_user_id";
inline constexpr const char* kOnlineKeyField = "api_key";
inline constexpr const char* kOnlineLoginIdField = "mp_login_id";
inline constexpr const char* kOnlineLoginNameField = "mp_login_name";
inline constexpr const char* kOnlineCountryField = "mp_country";
/// The country of an account registered without one: the game shows it by its own flag and name.
inline constexpr const char* kOnlineDefaultCountry = "CORVANE";
inline constexpr const char* kOnlineFighterField = "fighter_data";
/// The key of the one entry of every `fighter_data` object.
inline constexpr const char* kOnlineFighterName = "My_Multiplayer_Fighter";
/// Every result post carries an id of the device's own for its bout: the backend counts a bout once, however often
/// its result arrives.
inline constexpr const char* kBoutIdField = "bout_id";
inline constexpr const char* kOnlineStageField = "stage";

/// The fixed replies that the game reads. A refusal's text holds them after "Error: ".
inline constexpr std::string_view kOnlineNoAccount = "device cant be empty";
inline constexpr std::string_view kOnlineBanned = "You have been banned!";
inline constexpr std::string_view kOnlineNameTaken = "Username exist";
inline constexpr std::string_view kOnlineNameMissing = "Missing";
inline constexpr std::string_view kOnlineEmailTaken = "Email already exists";
inline constexpr std::string_view kOnlineFieldsMissing = "You have to fill all fields";
/// The won-rewards reply when nothing was won.
inline constexpr std::string_view kOnlineNothingWon = "false";

}  // namespace server
