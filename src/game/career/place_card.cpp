/*
 * Fills a card with the name, flag and pictures of a road-map page, either on request through Show
 * or at the start from the career's stored stage.
 */
#include "game/career/place_card.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/career_pages.h"
#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/core/game_mode.h"

namespace game {

RC_COMPONENT(PlaceCard) {
    RC_FIELDS(pictures, followsCareer);
    RC_OPTIONAL(title, flag, bout);
}

void PlaceCard::OnStart() {
    if (!followsCareer) return;
    // A league's bout is no bout of the road: its page and count would mislead.
    if (CurrentGameMode(Stores()) != GameMode::Career) {
        if (title) title->Owner().Hide();
        if (flag) flag->Owner().Hide();
        if (bout) bout->Owner().Hide();
        return;
    }
    // The stage counts from 0, so the integer division gives the page and stage 0 reads as bout 1.
    // After the last bout the count stays at kCareerBouts.
    const int stage = CareerFile(Stores()).ReadStage();
    Show(stage / kBoutsPerPage);
    if (bout) bout->SetFormat(Tr("BOUT {0} OF {1}"), std::min(stage + 1, kCareerBouts), kCareerBouts);
}

void PlaceCard::Show(int page) {
    const CareerStage& place = CareerPages(Service<Resources>()).Clamped(page);
    if (title) title->SetText(place.Name);
    if (flag) flag->SetPicture(place.flag);
    for (const Handle<Image>& picture : pictures) picture->SetPicture(place.backgroundOverlay);
}

}  // namespace game
