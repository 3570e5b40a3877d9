#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_component.h"
#include "game/events/event_records.h"
#include "game/events/rivals_events.h"
#include "game/events/rivals_rules.h"
#include "game/shell/load_level.h"

namespace game {

/// One day of the week of events.
class EventDayCard : public GameComponent {
public:
    Handle<Object> blocker;
    Handle<Object> checkmark;
    Handle<Object> fightBtn;
    Handle<Object> progress;
    /// Calls to today's day.
    Handle<Object> highlight;

    void Show(DaySlot slot) {
        blocker->SetActive(slot != DaySlot::Today);
        checkmark->SetActive(slot == DaySlot::Done);
        fightBtn->SetActive(slot == DaySlot::Today);
        highlight->SetActive(slot == DaySlot::Today);
        if (slot != DaySlot::Locked) progress->Show();
    }
};

RC_COMPONENT(EventDayCard) {
    RC_FIELDS(blocker, checkmark, fightBtn, progress, highlight);
}

/// The week of rivals events: a day a time, each opened by finishing the one before.
class WeeklyEventSystem : public GameComponent {
public:
    List<Handle<EventDayCard>> days;
    Handle<Image> eventLogo;
    Handle<Image> eventFrontIcon;
    Handle<Text> eventTitle;
    Handle<LoadLevel> LL;
    int currentRewardSlot = 0;

    void CheckRewardStreak() {
        currentRewardSlot = kRewardStreak(Stores()).Get();
        for (int day = 0; day < std::ssize(days); ++day) days[day]->Show(SlotOfDay(day, currentRewardSlot));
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
    void StopCustomEventMode() { kCustomEvent(Stores()).Set(0); }

private:
    void OnStart() override {
        // Today's event is on show; past the week's end, its last.
        const std::vector<RivalsScript>& events = RivalsEvents(Service<Resources>());
        current = &events[std::clamp<int>(kRewardStreak(Stores()).Get(), 0, std::ssize(events) - 1)];
        ShowCurrent();
        CheckRewardStreak();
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
    RC_FIELDS(days, eventLogo, eventFrontIcon, eventTitle, LL);
    RC_OPERATIONS(CheckRewardStreak, SelectedRivalEvent, StartEventBtn, ResetEvent, StopCustomEventMode);
}

}  // namespace game
