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

/// The week of rivals events: a day a time, each opened by finishing the one before.
class WeeklyEventSystem : public GameComponent {
public:
    List<Handle<EventDayCard>> days;
    Handle<Image> eventLogo;
    Handle<Image> eventFrontIcon;
    Handle<Text> eventTitle;
    Handle<LoadLevel> LL;
    /// Starts the week again once every day is done.
    Handle<Object> resetBtn;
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

private:
    void OnStart() override {
        // Today's event is on show; past the week's end, its last.
        const std::vector<RivalsScript>& events = RivalsEvents(Service<Resources>());
        current = &events[std::min<int>(ReadRewardStreak(Stores()), std::ssize(events) - 1)];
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
    RC_FIELDS(days, eventLogo, eventFrontIcon, eventTitle, LL, resetBtn);
    RC_OPERATIONS(CheckRewardStreak, SelectedRivalEvent, StartEventBtn, ResetEvent, StartNewWeek, StopCustomEventMode);
}

}  // namespace game
