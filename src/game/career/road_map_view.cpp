/*
 * Draws the road map and moves its strip. Opening the window clears the old pages and starts a
 * routine that waits, recalculates the next bout and builds one panel per page. It then scrolls to
 * the page before the wanted one and sets a target, towards which OnPhysicsStep glides. Scroll
 * positions run from 0 to 1, so a page's position is its index divided by the last index.
 */
#include "game/career/road_map_view.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/career/career_pages.h"
#include "game/career/career_records.h"
#include "game/career/career_stage_swiping.h"
#include "game/career/place_card.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/load_custom_players.h"

namespace game {

RC_COMPONENT(RoadMapPanel) {
    RC_FIELDS(place, opponents, airplane, nextStageFlag, eventIcon, eventHighlight, currentStageInt);
}

void RoadMapPanel::Show(int page, int stage, bool atGate) {
    constexpr Color kNotMetYet = Color::Bytes(70, 70, 70);
    const List<CareerStage>& pages = CareerPages(Service<Resources>());
    // At stage 23, page 2 has 3 won: slots 0 to 2 are marked won, 3 is current and the rest are
    // upcoming. Page 1 gives 13 and page 3 gives -7, so all their slots are won or upcoming.
    const int won = BoutsWonOnPage(stage, page);
    for (int slot = 0; slot < pages[page].fighters.Count(); ++slot) {
        Object& opponent = *opponents->Children()[slot];
        // While a gate waits no bout is current, so the next opponent is marked upcoming instead.
        const bool current = slot == won && !atGate;
        opponent.Get<FighterCard>()->Show(*pages[page].fighters[slot]);
        opponent.Find("Portrait")->Get<Image>()->color = slot > won ? kNotMetYet : Color{};
        opponent.Find("Won")->SetActive(slot < won);
        opponent.Find("Current")->SetActive(current);
        opponent.Find("Upcoming")->SetActive(slot >= won && !current);
    }
    place->Show(page);
    currentStageInt->SetText(std::to_string(std::clamp(won, 0, kBoutsPerPage)));
    eventIcon->SetPicture(pages[page].stageEvent);
    eventHighlight->SetActive(atGate && won == kBoutsPerPage);
    airplane->Get<Rect>()->anchor.x = AirplaneAt(page);
    // The last page has no next flag to show; Clamped keeps the lookup below within the list even
    // then.
    nextStageFlag->Owner().SetActive(pages.HasIndex(page + 1));
    nextStageFlag->SetPicture(pages.Clamped(page + 1).flag);
}

RC_COMPONENT(RoadMapLoader) {
    RC_FIELDS(activeRMP, CSS, strip, RMSlot, snapSpeed);
    RC_OPERATIONS(OpenRoadMap, CloseGrid, SnapToStage, SwitchStage);
}

int RoadMapLoader::LastPage() const {
    return CareerPages(Service<Resources>()).Count() - 1;
}

void RoadMapLoader::OpenRoadMap() {
    constexpr float kWindowOpens = 0.5f;
    // Clears the pages of an earlier opening, which would otherwise stay in the strip beside the
    // new ones.
    CloseGrid();
    activeRMP->Show();
    if (CareerFile(Stores()).Exists()) building = Run(UpdateVisuals_RoadMap(kWindowOpens));
}

void RoadMapLoader::CloseGrid() {
    // A build still in its opening delay would otherwise fill the strip after the window has
    // closed.
    building.Cancel();
    snapping = false;
    activeRMP->Hide();
    strip->content->DestroyChildren();
}

Routine RoadMapLoader::UpdateVisuals_RoadMap(float waitTime) {
    co_await Seconds(waitTime);
    // Must run before CSS->nextBout is read below.
    CSS->CalculateRoadMapStage();
    const CareerFile career(Stores());
    const int stage = career.ReadStage();
    const bool atGate = career.WaitsAtGate();
    for (int page = 0; page <= LastPage(); ++page)
        GetWorld().Instantiate(RMSlot, strip->content).Get<RoadMapPanel>()->Show(page, stage, atGate);

    const int page = OpeningPage(stage, atGate, CSS->nextBout.page);
    // Starting one page early makes the opening glide visible; page 0 has no earlier page and
    // starts in place.
    ScrollTo(std::max(page - 1, 0) / static_cast<float>(LastPage()));
    SnapToStage(page);
}

void RoadMapLoader::SnapToStage(int stage) {
    // The argument is a page index, not a career stage.
    roadMapStage = std::clamp(stage, 0, LastPage());
    snapping = true;
}

void RoadMapLoader::SwitchStage(const std::string& side) {
    if (side != "Left" && side != "Right") return;
    // During a glide the step counts from the target page, so quick presses add up.
    const int inView = snapping ? roadMapStage : RoundToInt(strip->NormalizedPosition().x * LastPage());
    SnapToStage(SteppedIndex(inView, side == "Right" ? 1 : -1, LastPage() + 1));
}

void RoadMapLoader::ScrollTo(float position) {
    strip->SetNormalizedPosition({position, 1.0f});
}

void RoadMapLoader::OnPhysicsStep() {
    constexpr float kArrived = 0.0001f;
    // Touching the strip ends the glide for good; letting go does not resume it.
    if (strip->IsHeld()) snapping = false;
    if (!snapping) return;
    const float target = roadMapStage / static_cast<float>(LastPage());
    const float position = Lerp(strip->NormalizedPosition().x, target, Time().Delta() * snapSpeed);
    // Each step covers only a part of the remaining distance, so a small enough gap counts as
    // arrival and the strip is set exactly on the target.
    snapping = std::abs(position - target) >= kArrived;
    ScrollTo(snapping ? position : target);
}

}  // namespace game
