/*
 * Steps through arrows on a timer, and through tips and hints one text per request. Both kinds of
 * text share one helper that keeps the index last shown in a stored slot, so the sequence carries
 * on from there instead of starting over with each new component.
 */
#include "game/shell/loading_screen.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/shell/shell_records.h"

namespace game {
namespace {

void ShowNext(const List<std::string>& texts, const Slot<int>& last, Text& label) {
    if (texts.empty()) return;
    // With three texts and 2 stored, index 3 does not exist, so the first text comes round again.
    // The same happens when the list has become shorter than the stored index.
    const int next = texts.HasIndex(last.Get() + 1L) ? last.Get() + 1 : 0;
    label.SetText(texts[next]);
    last.Set(next);
}

}  // namespace

void LoadingScreen::OnEnable() {
    constexpr float kArrowSeconds = 0.5f;
    Every(kArrowSeconds, kArrowSeconds, [this] {
        CounterInt = CounterInt >= LoadingArrows.Count() ? 1 : CounterInt + 1;
        for (int i = 0; i < LoadingArrows.Count(); ++i) LoadingArrows[i]->SetActive(i < CounterInt);
    });
}

void RandomGameTips::Random_Tips() {
    const auto tips = Decode<List<std::string>>(Service<Resources>().Yaml("texts/tips.yaml"), {GetWorld()});
    ShowNext(tips, kLastTip(Stores()), *Owner().Get<Text>());
}

void HintsScript::ShowNewHints() {
    ShowNext(HintsList, kLastHint(Stores()), *Hints_Text);
}

RC_COMPONENT(LoadingScreen) {
    RC_FIELDS(LoadingArrows);
}

RC_COMPONENT(RandomGameTips) {
    RC_OPERATIONS(Random_Tips);
}

RC_COMPONENT(HintsScript) {
    RC_FIELDS(HintsList, Hints_Text);
    RC_OPERATIONS(ShowNewHints);
}

}  // namespace game
