#include "support/body_hull.h"

#include <algorithm>

#include "engine/render/skeleton.h"
#include "engine/render/solid_body.h"

namespace testing_support {

using namespace engine;

void ContactWatch::Sample() {
    // Two people whose roots are further apart than this cannot touch.
    constexpr float kOutOfReach = 3.0f;
    // Measured as the frame would be drawn.
    if (BodyContacts* contacts = world.FindService<BodyContacts>()) contacts->Settle();
    for (const Handle<Skeleton>& skeleton : world.Scene().GetAllInChildren<Skeleton>()) {
        const Object& person = skeleton->Owner();
        if (!person.Active() || !skeleton->model) continue;
        if (std::ranges::none_of(people, [&](const auto& known) { return known.first.Get() == &person; }))
            people.emplace_back(Handle<Object>(const_cast<Object*>(&person)), BodyHull(person));
    }
    for (std::size_t i = 0; i < people.size(); ++i)
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            const auto& [one, oneHull] = people[i];
            const auto& [other, otherHull] = people[j];
            if (!one || !other || !one->Active() || !other->Active()) continue;
            if (glm::distance(one->Position(), other->Position()) > kOutOfReach * std::max(one->Scale().x, 1.0f))
                continue;
            const BodyHull::Gap gap = BodyHull::Between(oneHull, otherHull);
            if (gap.metres < worst.gap) worst = {gap.metres, one->Path() + " and " + other->Path(), gap.bones};
        }
}

}  // namespace testing_support
