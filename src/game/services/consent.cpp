#include "game/services/consent.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"

namespace game {

using namespace engine;

ConsentChoice Consent::Choice() const {
    const int stored = kConsentChoice(world.Service<Storage>()).Get();
    return stored == 1 ? ConsentChoice::Allowed : stored == 2 ? ConsentChoice::Declined : ConsentChoice::Unasked;
}

void Consent::Answer(bool allow) {
    kConsentChoice(world.Service<Storage>())
        .Set(static_cast<int>(allow ? ConsentChoice::Allowed : ConsentChoice::Declined));
    if (form) form->Destroy();
}

void Consent::Reset() {
    kConsentChoice(world.Service<Storage>()).Delete();
}

void Consent::ShowForm() {
    if (form) return;
    Object& made = world.Instantiate(world.Template("Services/Privacy"));
    made.Keep();
    made.Show();
    form = &made;
}

/// The buttons of the privacy question.
class ConsentForm : public GameComponent {
public:
    void Allow() { Service<Consent>().Answer(true); }
    void Decline() { Service<Consent>().Answer(false); }
};

RC_COMPONENT(ConsentForm) {
    RC_OPERATIONS(Allow, Decline);
}

/// Asks the privacy question when its scene starts, for as long as it stands, and serves the privacy button.
class GDPR_Consent : public GameComponent {
public:
    /// Opens the privacy options; usable as soon as the requirement is known, which is at once.
    Handle<Button> _privacyButton;
    /// Shows the answer given, beside the button.
    Handle<Text> choiceText;
    /// Off where the question would break into play, such as the options of a bout: the first scene asks.
    bool askWhenUnanswered = true;

    void ShowPrivacyOptionsForm() {
        LogDebug("Showing privacy options form.");
        Service<Consent>().ShowForm();
    }

    void ResetConsent() {
        Service<Consent>().Reset();
        LogDebug("Consent Reset!");
    }

private:
    void OnStart() override {
        LogDebug("Started Consent Function");
        Consent& consent = Service<Consent>();
        if (_privacyButton) _privacyButton->SetInteractable(consent.PrivacyOptionsRequired());
        LogDebug("OnConsentInfoUpdated passed.");
        if (askWhenUnanswered && consent.Required()) consent.ShowForm();
        ShowChoice();
    }

    void OnFrame() override {
        if (choiceText && Service<Consent>().Choice() != shown) ShowChoice();
    }

    void ShowChoice() {
        shown = Service<Consent>().Choice();
        if (!choiceText) return;
        switch (shown) {
            case ConsentChoice::Allowed: choiceText->SetText(Tr("ALLOWED")); break;
            case ConsentChoice::Declined: choiceText->SetText(Tr("DECLINED")); break;
            case ConsentChoice::Unasked: choiceText->SetText(Tr("ASK")); break;
        }
    }

    ConsentChoice shown = ConsentChoice::Unasked;
};

RC_COMPONENT(GDPR_Consent) {
    RC_FIELDS(askWhenUnanswered);
    RC_OPTIONAL(_privacyButton, choiceText);
    RC_OPERATIONS(ShowPrivacyOptionsForm, ResetConsent);
}

}  // namespace game
