/*
 * Plays a topic of timed lines, looked up by subtitleType, on one text. StartSubtitles runs
 * DisplaySubtitles, which waits out the lead-in, opens the panel if the topic asks for it, and
 * awaits DisplaySubtitle for each line, so that no line begins before the one before it has had
 * its time.
 */
#include "game/shell/subtitle_manager.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/shell/localization.h"

namespace game {

struct SubtitleLine {
    float seconds = 0.0f;
    std::string text;
};
RC_RECORD(SubtitleLine) {
    RC_FIELDS(seconds, text);
}

struct SubtitleTopic {
    float leadIn = 0.0f;
    bool showsPanel = true;
    bool translated = true;
    List<SubtitleLine> lines;
};
RC_RECORD(SubtitleTopic) {
    RC_FIELDS(leadIn, showsPanel, translated, lines);
}

void SubtitleManager::StartSubtitles() {
    // Without this, a restart would leave two routines writing to the same text.
    currentCoroutine.Cancel();
    currentCoroutine = Run(DisplaySubtitles());
}

Routine SubtitleManager::DisplaySubtitles() {
    const auto topic =
        Decode<SubtitleTopic>(Service<Resources>().Yaml("texts/subtitles.yaml")[subtitleType], {GetWorld()});
    if (topic.leadIn > 0.0f) co_await DisplaySubtitle("", topic.leadIn);
    if (topic.showsPanel) subtitleGO->Show();
    for (const SubtitleLine& line : topic.lines) {
        const std::string text = topic.translated ? Service<Localization>().GetString(line.text) : line.text;
        co_await DisplaySubtitle(text, line.seconds);
    }
    subtitleGO->Show();
    subtitleText->SetText("");
}

Routine SubtitleManager::DisplaySubtitle(std::string text, float duration) {
    // The string was translated by the caller or is meant to stay as it is, so the label must not
    // translate it.
    subtitleText->translate = false;
    subtitleText->SetText(text);
    co_await Seconds(duration);
    subtitleText->SetText("");
}

RC_COMPONENT(SubtitleManager) {
    RC_FIELDS(subtitleText, subtitleGO, subtitleType);
    RC_OPERATIONS(StartSubtitles, DisplaySubtitle);
}

}  // namespace game
