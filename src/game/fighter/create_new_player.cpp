/*
 * Fills the stores of a new installation and then, if asked to, compares them with the player's
 * cloud account. The wake step works behind stored flags: one guards the names of the first bout,
 * another the wallet, career defaults and lightweight fighter, while the online fighter is checked
 * at each wake by its own save file. The start step comes after that, so an upload or download
 * finds the local records in place.
 */
#include "game/fighter/create_new_player.h"

#include "engine/core/declare.h"
#include "engine/core/math.h"
#include "game/backend/backend.h"
#include "game/backend/backend_records.h"
#include "game/backend/database_first_session_manager.h"
#include "game/backend/upload_db.h"
#include "game/core/bout_keys.h"
#include "game/economy/wallet.h"
#include "game/events/event_records.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/roster.h"
#include "game/services/games_service.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

constexpr ObscuredKey<bool> kProfilePrepared{"VeryFirstTime"};
/// Came later than the key above, so that older installations get the two names too.
constexpr ObscuredKey<bool> kFirstBoutChosen{"VeryFirstTime2"};
constexpr ObscuredKey<bool> kCreatedFighter{"Created_Fighter"};
constexpr ObscuredKey<int> kQualitySetting{"QualitySetting"};

constexpr int kStartingCash = 2500;
constexpr int kStartingGold = 100;
constexpr const char* kFirstPlayer1 = "Ebbo";
constexpr const char* kFirstPlayer2 = "KaizanGeneric";

/// Writes and registers `saveName` from the template that has `flag` set; of several, the last.
void CreateFighter(World& world, std::string_view saveName, bool FighterStats::*flag, int hairColor) {
    const auto& templates = AllFighterTemplates(world.Service<Resources>());
    const auto stock =
        std::find_if(templates.rbegin(), templates.rend(), [&](auto* fighter) { return fighter->*flag; });
    // Fails before anything is written, so a missing template leaves neither a save file nor a
    // roster entry.
    if (stock == templates.rend()) Fail("no template is the base of {}", saveName);

    Storage& stores = world.Service<Storage>();
    // The file is written before the roster lists the name, so the roster does not point to a
    // fighter without a record.
    FighterFile(stores, saveName).WriteNew(**stock, hairColor);
    Roster(stores).Add(saveName);
}

}  // namespace

RC_COMPONENT(CreateNewPlayer) {
    RC_FIELDS(uploadToDB);
    RC_OPERATIONS(CreateNewFighters, CreateMultiplayerFighter);
}

void CreateNewPlayer::OnWake() {
    if (!kFirstBoutChosen(Stores()).Get()) {
        kPlayer1(Stores()).Set(kFirstPlayer1);
        kPlayer2(Stores()).Set(kFirstPlayer2);
        // Set after both names, so a start cut short before this line chooses them again.
        kFirstBoutChosen(Stores()).Set(true);
    }
    if (!kProfilePrepared(Stores()).Get()) {
        WriteFirstStartDefaults();
        CreateNewFighters();
    }
    CreateMultiplayerFighter();
}

void CreateNewPlayer::OnStart() {
    constexpr float kCheckDelay = 1.0f;
    if (uploadToDB && Service<GamesService>().SignedIn()) Run(CheckDBForExistingData(kCheckDelay));
}

Routine CreateNewPlayer::CheckDBForExistingData(float waitTime) {
    co_await Seconds(waitTime);
    // Lives in the routine's frame, so the reference given to CheckAccount stays valid while this
    // routine is suspended.
    AccountCheck check;
    co_await Service<Backend>().CheckAccount(check);
    // Without a readable answer nothing is sent either way, since a wrong guess could put old data
    // over newer data.
    if (check.finding == AccountCheck::Finding::Unreadable) co_return;

    const bool known = check.finding == AccountCheck::Finding::KnownPlayer;
    // Written for an unknown player too, which replaces an earlier true with false.
    kOnlineAccountExists(Stores()).Set(known && check.mp_user_exists);
    if (const auto cloud = Database_FirstSessionManager::Instance(GetWorld()).DatabaseScript())
        cloud->ConnectAll(known ? Connection::Download : Connection::Upload);
}

// The flag that guards this method is stored last, so a pass that is cut short runs again at the
// next wake.
void CreateNewPlayer::WriteFirstStartDefaults() {
    constexpr int kNoStage = -1;
    for (const char* run : {"LW", "MW", "HW", "LW_Tournament", "MW_Tournament", "HW_Tournament"})
        kLastOpponentStage(Stores(), run).Set(kNoStage);
    kPlayer2(Stores()).Set(kFirstPlayer2);

    const Wallet wallet(Stores());
    wallet.Key(Currency::AbillityPoints).Set(0);
    // Silver builds on the stored coins, while gold is simply set: 400 coins become 2900 silver.
    // The addition stops at the type's limit instead of wrapping round.
    wallet.Set(Currency::Silver, engine::SaturatingAdd(kCoins(Stores()).Get(), kStartingCash));
    wallet.Set(Currency::Gold, kStartingGold);

    kQualitySetting(Stores()).Set(2);
    kMenuScene(Stores()).Set(kCareerScene);
    kCareerFighter(Stores()).Set(std::string(kMyLightweight));
    kProfilePrepared(Stores()).Set(true);
}

void CreateNewPlayer::CreateNewFighters() {
    // Keeps an existing fighter when the operation is called again; the flag below is set in
    // either case.
    if (!FighterFile(Stores(), kMyLightweight).Exists()) {
        CreateFighter(GetWorld(), kMyLightweight, &FighterStats::Your_Customize_Fighter_LW,
                      static_cast<int>(FighterStats::HairColor::Black));
    }
    kCreatedFighter(Stores()).Set(true);
}

void CreateNewPlayer::CreateMultiplayerFighter() {
    constexpr int kHairColorsToDrawFrom = 14;
    // Tests the name tag and not the file as a whole, so a file without a name is written anew.
    if (FighterFile(Stores(), kMyOnlineFighter)[fighter_tag::kName].Exists()) return;
    CreateFighter(GetWorld(), kMyOnlineFighter, &FighterStats::Your_Customize_Fighter_Multiplayer,
                  Rng().Int(0, kHairColorsToDrawFrom));
}

}  // namespace game
