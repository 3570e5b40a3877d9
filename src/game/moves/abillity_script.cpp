/*
 * Shows one fighter's attributes and spends ability points on them. OnEnable picks the fighter,
 * from the online fighter's file or from the career roster, and CreatePlayer1 makes it the one
 * that all later steps work on. A tap goes through AddPoints, which asks the attribute rules for a
 * refusal or a new value; automatic training skips the refusal and the wallet. Both end in Store,
 * which keeps memory, save file and card in step.
 */
#include "game/moves/abillity_script.h"

#include "engine/core/declare.h"
#include "game/core/bout_keys.h"
#include "game/economy/currency_displays.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/fighter/load_custom_players.h"
#include "game/fighter/roster.h"
#include "game/moves/attribute_rules.h"

namespace game {

RC_COMPONENT(Abillity_Script) {
    RC_FIELDS(MultiplayerBool, card, MAX_AbillityPointsBorderGO, Max_PermanentBorderGO, raised, refused);
    RC_OPTIONAL(CRS, Player1GO, MP_Points_GO);
    RC_OPERATIONS(ADD_Abillity_Points_Health, ADD_Abillity_Points_Power, ADD_Abillity_Points_Stamina,
                  ADD_Abillity_Points_Speed, ADD_Abillity_Points_Defense, Recalc_Health, Recalc_Power, Recalc_Stamina,
                  Recalc_Speed, Recalc_Defence, Recalc_ALL_BARS, ShowMax_Border);
    RC_OPERATIONS(Player1SwipeL, Player1SwipeR, Check_WeightClass_Left, Check_WeightClass_Right, ChangeWeightClass);
}

void Abillity_Script::OnEnable() {
    if (MultiplayerBool) {
        // The online training is a scene of its own, so the hub's record reaches it through the fighter's file,
        // which every tap writes again.
        const std::string name = kMultiplayerFighter(Stores()).Get();
        return CreatePlayer1(std::make_shared<FighterStats>(LoadOwnFighter(GetWorld(), name)));
    }
    Player1Counter = std::max(CRS->IndexOf(kCareerFighter(Stores()).Get()), 0);
    WeightClass_Counter = 0;
    // Direction 0 selects without moving, so opening the screen and swiping share one path. Step
    // ignores any class but 0, hence the reset just before.
    Step(WeightClass_Counter, 0);
}

void Abillity_Script::Step(int weightClass, int direction) {
    if (!CRS || weightClass != 0 || CRS->All_MY_Avaible_CustomFighters.empty()) return;
    const List<Asset<FighterStats>>& fighters = CRS->All_MY_Avaible_CustomFighters;
    Player1Counter = SteppedIndex(Player1Counter, direction, fighters.Count());
    kCareerFighter(Stores()).Set(fighters[Player1Counter]->Name);
    // The key must never hold one fighter's points while another is being raised.
    Wallet(Stores()).Mirror(Currency::AbillityPoints);
    CreatePlayer1(fighters[Player1Counter]);
}

void Abillity_Script::CreatePlayer1(Asset<FighterStats> fighter) {
    // Set before the redraw, which reads this pointer. For a career fighter it shares the roster's
    // object, so raised values are still there after swiping away and back.
    Script_Prefab_Player1 = fighter;
    kPlayer1(Stores()).Set(fighter->Name);
    Recalc_ALL_BARS();
    if (Player1GO) Player1GO->Show(*fighter);
}

void Abillity_Script::Recalc_ALL_BARS() {
    constexpr float kFullBar = 3000.0f;
    constexpr float kFullOnlineBar = 4000.0f;
    if (!Script_Prefab_Player1) return;
    const FighterStats& fighter = *Script_Prefab_Player1;
    const BoostPercents boosts = FighterFile(Stores(), fighter.Name).Boosts();
    card->fullBar = fighter.Name == kMyOnlineFighter ? kFullOnlineBar : kFullBar;
    // The card gets only the permanent part of the boosts, while the total is raised from the
    // whole record.
    card->Show(fighter, {.permanent = boosts.permanent});
    card->ShowTotal(boosts.Raise(fighter.Total()));
}

const FighterStats& Abillity_Script::Caps() const {
    return FighterTemplate(Service<Resources>(), Script_Prefab_Player1->Name);
}

void Abillity_Script::Store(Attribute attribute, float value) {
    (*Script_Prefab_Player1)[attribute] = value;
    FighterFile(Stores(), Script_Prefab_Player1->Name)[attribute].Set(value);
    Recalc_ALL_BARS();
}

void Abillity_Script::AddPoints(Attribute attribute) {
    if (!Script_Prefab_Player1) return;
    const Wallet wallet(Stores());
    const Currency points = MultiplayerBool ? Currency::MultiplayerAbillityPoints : Currency::AbillityPoints;
    const int balance = wallet.Key(points).Get();

    const TapRefusal refusal = CheckTap(*Script_Prefab_Player1, Caps(), attribute, balance);
    if (refusal != TapRefusal::None) {
        // The default covers a fighter who is maxed as a whole; online it also covers a single
        // maxed attribute.
        Handle<Object> notice = Max_PermanentBorderGO;
        if (refusal == TapRefusal::AttributeMaxed && !MultiplayerBool) notice = MAX_AbillityPointsBorderGO;
        if (refusal == TapRefusal::NoPoints) notice = MP_Points_GO;
        if (notice) notice->Show();
        return refused();
    }

    // CheckTap has ruled out a balance below 1, so the step never takes it negative. With 230
    // points the step is 10 and 220 remain; an attribute at 250, with a TrainingBoost of 1 and
    // room below its cap, then goes to 259.1.
    const int step = TapStep(balance);
    wallet.Set(points, balance - step);
    Store(attribute, RaisedByTap(*Script_Prefab_Player1, Caps(), attribute, step));
    raised();
}

void Abillity_Script::Train(Attribute attribute, float amount) {
    if (Script_Prefab_Player1) Store(attribute, RaisedByTraining(*Script_Prefab_Player1, Caps(), attribute, amount));
}

RC_COMPONENT(Send_Training) {
    RC_FIELDS(trainingScript, To_Add_Attribut);
    RC_OPERATIONS(Add_training_P);
}

void Send_Training::Add_training_P() {
    for (Attribute attribute : kAttributes) {
        // The buttons spell this one attribute "Defence". A name that matches nothing adds
        // nothing.
        const std::string_view name = attribute == Attribute::Defense ? "Defence" : AttributeName(attribute);
        if (To_Add_Attribut == name) trainingScript->AddPoints(attribute);
    }
}

}  // namespace game
