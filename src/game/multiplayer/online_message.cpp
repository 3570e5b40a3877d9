/*
 * Shows one message at a time and keeps at most one timer for it. A new message and `Hide` both
 * cancel the timer before them, and only a message that cannot be closed starts another, which
 * ends in `GiveUp` and a closeable text.
 */
#include "game/multiplayer/online_message.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"

namespace game {

using namespace engine;

void OnlineMessage::LogPanel(std::string text, bool isCloseable) {
    if (const Handle<Button> close = logPanel->GetInChildren<Button>()) close->SetEnabled(isCloseable);
    if (const Handle<Object> cross = logPanel->Find("CloseButton")) cross->SetActive(isCloseable);
    logPanel->Show();
    log->SetText(std::move(text));
    waiting.Cancel();
    if (!isCloseable) waiting = After(kLongestWaitSeconds, [this] { GiveUp(); });
}

void OnlineMessage::Hide() {
    waiting.Cancel();
    logPanel->Hide();
}

void OnlineMessage::GiveUp() {
    // Logged first, since `LogPanel` overwrites the text that tells what was waited for.
    LogWarning("An online message waited too long: \"{}\"", log->text);
    LogPanel(Tr("Something went wrong, try again!"), true);
}

RC_COMPONENT(OnlineMessage) {
    RC_FIELDS(logPanel, log);
    RC_OPTIONAL(banPanel);
}

}  // namespace game
