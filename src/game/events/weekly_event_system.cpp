#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/core/game_component.h"
#include "game/core/mode_table.h"
#include "game/events/challenge_script.h"
#include "game/events/event_records.h"
#include "game/events/rivals_events.h"
#include "game/events/rivals_rules.h"
#include "game/events/run_files.h"
#include "game/events/tree_rules.h"
#include "game/leagues/cup_groups.h"
#include "game/shell/load_level.h"

namespace game {
namespace {

/// The page of the week's street runs among the screen's tabs.
constexpr int kRunsTab = 1;

}  // namespace

/// One day of the week of events.
class EventDayCard : public GameComponent {
public:
    /// Dims every day but today's.
    Handle<Object> blocker;
    Handle<Object> lock;
    Handle<Object> checkmark;
    Handle<Object> fightBtn;
    Handle<Object> progress;
    /// Calls to today's day.
    Handle<Object> highlight;

    void Show(DaySlot slot) {
        blocker->SetActive(slot != DaySlot::Today);
        lock->SetActive(slot == DaySlot::Locked);
        checkmark->SetActive(slot == DaySlot::Done);
        fightBtn->SetActive(slot == DaySlot::Today);
        highlight->SetActive(slot == DaySlot::Today);
        if (slot != DaySlot::Locked) progress->Show();
    }
};

RC_COMPONENT(EventDayCard) {
    RC_FIELDS(blocker, lock, checkmark, fightBtn, progress, highlight);
}

/// One of the week's street runs: what it is, whom it pits the career fighter against, and how far he has come.
class WeeklyRunCard : public GameComponent {
public:
    Handle<Image> picture;
    Handle<Text> title;
    Handle<Text> kind;
    Handle<Text> detail;
    /// The event's opponents, a portrait each.
    Handle<Repeater> field;
    Handle<Text> progress;
    /// The caption of the way in.
    Handle<Text> enter;

    void Show(const CupGroups& event, const RunFiles& run) {
        const GameMode mode = ParseGameMode(event.EventName);
        const bool ladder = IsChallenge(mode);
        picture->SetPicture(event.background.empty() && !event.groupLocations.empty()
                                ? "Venues/" + event.groupLocations.front()
                                : event.background);
        title->SetText(engine::ToUpper(event.Name));
        kind->SetText(ladder ? Tr("LADDER") : Tr("TOURNAMENT"));
        detail->SetText(ladder
                            ? Tr("Seven street bouts, each opponent stronger than the last. Lose once and it is over.")
                            : Tr("Eight fighters, three bouts to the title, street rules. Lose once and it is over."));
        const int opponents = ladder ? kLadderSteps : kBracketOpponents;
        const std::vector<std::string> faces(
            event.fighters.begin(), event.fighters.begin() + std::min<int>(opponents, std::ssize(event.fighters)));
        field->Fill<Image>(faces, [](Image& face, const std::string& name) { face.SetPicture("Icons/" + name); });

        // The tree enters the career fighter on its first visit; from then on the run is his.
        const bool running = run.Entrant().Exists();
        enter->SetText(running ? Tr("CONTINUE") : Tr("ENTER"));
        if (!running) return ShowLastRun(run);
        const int stage = run.Stage().Get();
        if (ladder)
            return progress->SetFormat(Tr("BOUT {0} OF {1}"), std::clamp(stage, 0, kLadderSteps - 1) + 1, kLadderSteps);
        progress->SetText(std::string(BracketRoundTitle(stage)));
    }

private:
    /// One loss ends a run: the card tells how far the last one came rather than start from nothing.
    void ShowLastRun(const RunFiles& run) {
        const std::optional<RunFiles::LastRun> last = run.Last();
        if (!last) return progress->SetText(Tr("NOT STARTED"));
        if (last->completed) return progress->SetText(Tr("LAST RUN: WON"));
        progress->SetFormat(Tr("LAST RUN: LOST AT BOUT {0} OF {1}"), std::min(last->won + 1, run.Bouts()), run.Bouts());
    }
};

RC_COMPONENT(WeeklyRunCard) {
    RC_FIELDS(picture, title, kind, detail, field, progress, enter);
}

/// The week of rivals events, a day a time, each opened by finishing the one before; and the week's street runs.
class WeeklyEventSystem : public GameComponent {
public:
    List<Handle<EventDayCard>> days;
    Handle<Image> eventLogo;
    Handle<Image> eventFrontIcon;
    Handle<Text> eventTitle;
    Handle<LoadLevel> LL;
    /// Starts the week again once every day is done.
    Handle<Object> resetBtn;
    /// A card for each weekly event, in the order of the events; a card without one is hidden.
    List<Handle<WeeklyRunCard>> runs;
    Handle<engine::Tabs> tabs;
    int currentRewardSlot = 0;

    void CheckRewardStreak() {
        currentRewardSlot = ReadRewardStreak(Stores());
        for (int day = 0; day < std::ssize(days); ++day) days[day]->Show(SlotOfDay(day, currentRewardSlot));
        resetBtn->SetActive(currentRewardSlot >= std::ssize(days));
    }

    void SelectedRivalEvent(int id) {
        const std::vector<RivalsScript>& events = RivalsEvents(Service<Resources>());
        if (id < 0 || id >= std::ssize(events)) return;
        current = &events[id];
        ShowCurrent();
    }

    void StartEventBtn(int day) {
        const std::vector<RivalsScript>& events = RivalsEvents(Service<Resources>());
        if (day < 0 || day >= std::ssize(events)) return;
        current = &events[day];
        for (int k = 0; k < std::ssize(events); ++k)
            if (events[k].name == current->name) kCurrentCustomEventId(Stores()).Set(k);
        LL->LoadLevel2("Rivals");
    }

    void ResetEvent() { ResetRivalsWeek(Stores()); }
    /// The same, and the screen shows the new week.
    void StartNewWeek() {
        ResetEvent();
        CheckRewardStreak();
        SelectedRivalEvent(0);
    }
    void StopCustomEventMode() { kCustomEvent(Stores()).Set(0); }

    /// Opens the tree of the weekly event at that place, marked as the running custom event until the way out.
    void StartCustomEvent(int id) {
        const CupGroups* event = EventAt(CustomEvents(Service<Resources>()), id);
        if (!event) return;
        const GameMode mode = ParseGameMode(event->EventName);
        if (TraitsOf(mode).hub != Hub::Events) return;
        kCurrentCustomEventId(Stores()).Set(id);
        kCurrentCustomEventName(Stores()).Set(event->Name);
        kCustomEvent(Stores()).Set(1);
        SetGameMode(Stores(), mode);
        LL->LoadLevelFunc(WeeklyTreeScene(mode));
    }

private:
    void OnStart() override {
        // Today's event is on show; past the week's end, its last.
        const std::vector<RivalsScript>& events = RivalsEvents(Service<Resources>());
        current = &events[std::min<int>(ReadRewardStreak(Stores()), std::ssize(events) - 1)];
        ShowCurrent();
        CheckRewardStreak();
        ShowRuns();
        // Back from a weekly run, the player lands among the runs.
        if (TraitsOf(CurrentGameMode(Stores())).hub == Hub::Events) tabs->Select(kRunsTab);
    }

    void ShowRuns() {
        const std::vector<CupGroups>& events = CustomEvents(Service<Resources>());
        for (int index = 0; index < runs.Count(); ++index) {
            const CupGroups* event = EventAt(events, index);
            const std::optional<RunFiles> run =
                event ? RunFiles::Of(Stores(), ParseGameMode(event->EventName)) : std::nullopt;
            runs[index]->Owner().SetActive(run.has_value());
            if (run) runs[index]->Show(*event, *run);
        }
    }

    void OnQuit() override { StopCustomEventMode(); }

    void ShowCurrent() {
        eventLogo->SetPicture(current->eventLogo);
        eventFrontIcon->SetPicture(current->eventFrontBG);
        eventTitle->SetText(current->eventName);
    }

    const RivalsScript* current = nullptr;
};

RC_COMPONENT(WeeklyEventSystem) {
    RC_FIELDS(days, eventLogo, eventFrontIcon, eventTitle, LL, resetBtn, runs, tabs);
    RC_OPERATIONS(CheckRewardStreak, SelectedRivalEvent, StartEventBtn, ResetEvent, StartNewWeek, StopCustomEventMode,
                  StartCustomEvent);
}

}  // namespace game
