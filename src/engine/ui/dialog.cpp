#include "engine/ui/dialog.h"

#include "engine/core/declare.h"

namespace engine {

/// The windows that opened by themselves and are still shown: the one up, then the others by turn and arrival.
class DialogTurns {
public:
    void Join(Dialog& dialog) {
        Prune();
        // Behind every window of a turn as low, and behind the one up unless it has only just come up.
        auto place = std::ranges::find_if(line, [&](const Handle<Dialog>& other) { return other->turn > dialog.turn; });
        if (place == line.begin() && !line.empty() && line.front()->cameUpInFrame != dialog.Time().Frame()) ++place;
        const bool first = place == line.begin();
        if (first && !line.empty()) line.front()->waiting = true;
        line.insert(place, Handle<Dialog>(&dialog));
        if (first)
            dialog.ComeUp();
        else
            dialog.waiting = true;
    }

    void Leave(Dialog& dialog) {
        const bool wasUp = !line.empty() && line.front() == Handle<Dialog>(&dialog);
        std::erase(line, Handle<Dialog>(&dialog));
        dialog.waiting = false;
        Prune();
        if (wasUp && !line.empty()) line.front()->ComeUp();
    }

private:
    /// Windows of a scene that has gone.
    void Prune() {
        std::erase_if(line, [](const Handle<Dialog>& dialog) { return !dialog; });
    }

    List<Handle<Dialog>> line;
};

void Dialog::Apply(Look& look) const {
    if (!waits) return;
    if (waiting) {
        look.tint.a = 0.0f;
        look.touchable = false;
        look.interactable = false;
    } else if (Time().RealNow() - cameUp < kSettleSeconds) {
        look.interactable = false;
    }
}

void Dialog::OnEnable() {
    if (waits) GetWorld().Service<DialogTurns>().Join(*this);
}

void Dialog::OnDisable() {
    if (waits) GetWorld().Service<DialogTurns>().Leave(*this);
}

void Dialog::ComeUp() {
    waiting = false;
    cameUp = Time().RealNow();
    cameUpInFrame = Time().Frame();
    for (const Handle<Appear>& appear : Owner().GetAllInChildren<Appear>()) appear->Play();
}

RC_COMPONENT(Dialog) {
    RC_FIELDS(closed);
    RC_OPTIONAL(waits, turn);
    RC_OPERATIONS(Open, Close);
}

}  // namespace engine
