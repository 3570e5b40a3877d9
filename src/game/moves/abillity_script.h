#pragma once

#include "engine/core/actions.h"
#include "game/core/game_component.h"
#include "game/economy/wallet.h"
#include "game/fighter/fighter_stats.h"

namespace game {

class FighterCard;
class FighterStand;
class LoadCustomPlayers;

/// The attribute screen: turns ability points into attributes, up to those of the fighter's template. Every change is
/// in the save file at once.
class Abillity_Script : public GameComponent {
public:
    /// Works on the online fighter and its points instead of the career fighter's.
    bool MultiplayerBool = false;
    Handle<LoadCustomPlayers> CRS;
    Handle<FighterCard> card;
    /// Left out where the screen around it shows the fighter already.
    Handle<FighterStand> Player1GO;
    /// What explains each refusal: this attribute is at its cap; all of them are; there are no points.
    Handle<Object> MAX_AbillityPointsBorderGO;
    Handle<Object> Max_PermanentBorderGO;
    Handle<Object> MP_Points_GO;
    Actions raised;
    Actions refused;

    /// The fighter shown; on the career screen, the roster's own copy.
    Asset<FighterStats> Script_Prefab_Player1;

    /// One tap on an attribute's plus button.
    void AddPoints(Attribute attribute);
    void ADD_Abillity_Points_Health() { AddPoints(Attribute::Health); }
    void ADD_Abillity_Points_Power() { AddPoints(Attribute::Power); }
    void ADD_Abillity_Points_Stamina() { AddPoints(Attribute::Stamina); }
    void ADD_Abillity_Points_Speed() { AddPoints(Attribute::Speed); }
    void ADD_Abillity_Points_Defense() { AddPoints(Attribute::Defense); }

    /// What automatic training adds, without spending points.
    void Train(Attribute attribute, float amount);
    void Recalc_Health(float amount) { Train(Attribute::Health, amount); }
    void Recalc_Power(float amount) { Train(Attribute::Power, amount); }
    void Recalc_Stamina(float amount) { Train(Attribute::Stamina, amount); }
    void Recalc_Speed(float amount) { Train(Attribute::Speed, amount); }
    void Recalc_Defence(float amount) { Train(Attribute::Defense, amount); }

    /// Redraws the whole card.
    void Recalc_ALL_BARS();
    void Player1SwipeL() { Check_WeightClass_Left(WeightClass_Counter); }
    void Player1SwipeR() { Check_WeightClass_Right(WeightClass_Counter); }
    /// Only weight class 0 has a list to step through.
    void Check_WeightClass_Left(int Weight_C_Counter) { Step(Weight_C_Counter, -1); }
    void Check_WeightClass_Right(int Weight_C_Counter) { Step(Weight_C_Counter, 1); }
    void ShowMax_Border() { MAX_AbillityPointsBorderGO->Show(); }
    /// Any value but 0 stops the swipes.
    void ChangeWeightClass(int Weight_C_Counter) { WeightClass_Counter = Weight_C_Counter; }

private:
    void OnEnable() override;
    void Step(int weightClass, int direction);
    void CreatePlayer1(Asset<FighterStats> fighter);
    const FighterStats& Caps() const;
    void Store(Attribute attribute, float value);

    int Player1Counter = 0;
    int WeightClass_Counter = 0;
};

/// A plus button that names its attribute: "Health", "Power", "Stamina", "Speed" or "Defence".
class Send_Training : public GameComponent {
public:
    Handle<Abillity_Script> trainingScript;
    std::string To_Add_Attribut;

    void Add_training_P();
};

}  // namespace game
