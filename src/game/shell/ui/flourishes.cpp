/*
 * Holds three independent effects: a timer that recolours a material, a model whose turns are
 * driven by animator flags, and a log of the white space in a text. In the turning model,
 * StartTurn raises a flag and EndTurn lowers it and counts the quarter turn.
 */
#include "game/shell/ui/flourishes.h"

#include "engine/animation/animator.h"
#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

namespace game {

void ColorScript::OnStart() {
    static constexpr std::array<Color, 3> kColors{{{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}};
    constexpr float kColorSeconds = 2.5f;
    // The counter only grows and the remainder picks the colour, so 0, 1, 2 and 3 give red, blue,
    // white and red again.
    const auto next = [this] { LightMaterial->color = kColors[ColorCounter++ % kColors.size()]; };
    next();
    Every(kColorSeconds, kColorSeconds, next);
}

void Deactivate_Turn::OnFrame() {
    constexpr float kLean = 2.5f;
    // Only the yaw carries over; pitch and roll are set anew on each frame.
    Owner().SetEuler({kLean, Owner().Euler().y, 0.0f});
}

void Deactivate_Turn::StartTurn(std::string_view parameter) {
    if (PlayerGO->Active()) Owner().Get<Animator>()->SetBool(parameter, true);
}

void Deactivate_Turn::EndTurn(std::string_view parameter, int quarters) {
    // The remainder keeps its sign, so one left turn from 0 gives -1 and four give 0 again. Only
    // zero or not zero matters below.
    Left_right_Int = (Left_right_Int + quarters) % 4;
    Animator& animator = *Owner().Get<Animator>();
    animator.SetBool(parameter, false);
    animator.SetBool("Idle2", Left_right_Int != 0);
}

void Deactivate_Turn::StopCasual() {
    Owner().Get<Animator>()->SetBool("Casual", false);
}

void SpaceBetweenText::OnEnable() {
    const Handle<Text> label = Owner().Get<Text>();
    if (!label) return;
    const std::string& text = label->text;
    // The parameter is unsigned because std::isspace is undefined for negative values, which bytes
    // outside ASCII can have as plain char.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto spaces = std::ranges::count_if(text, isSpace);
    LogDebug("There are {} spaces in this sentence, and {} words, not counting spaces", spaces, spaces + 1);
    for (size_t i = 0; i < text.size(); ++i)
        if (isSpace(text[i])) LogDebug("Current space letter is {}{}", i, text[i]);
}

RC_COMPONENT(ColorScript) {
    RC_FIELDS(LightMaterial);
}

RC_COMPONENT(Deactivate_Turn) {
    // The showcases turn their fighters by touch; no screen turns a model by animator cues.
    declare.HasNoEffect();
    RC_FIELDS(PlayerGO);
    RC_OPERATIONS(Start_Turn_Right, Start_Turn_Left, TurnRight_False, TurnLeft_False, StopCasual);
}

RC_COMPONENT(SpaceBetweenText) {
    declare.IsADebugAid();
}

}  // namespace game
