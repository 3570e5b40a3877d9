#pragma once

// For the .cpp files that declare a swipe store: it includes the declarations.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/economy/swipe_store.h"

namespace game {

namespace detail {

/// Names that content finds, for as long as the program runs.
inline std::string_view Kept(std::string name) {
    static std::vector<std::unique_ptr<std::string>> names;
    return *names.emplace_back(std::make_unique<std::string>(std::move(name)));
}

}  // namespace detail

/// Declares a swipe store under its own names: the prices, the amounts, the panel, the two labels, and the words that
/// end its operations' names ("Tickets" gives SwipeLeftTickets and SwipeRightTickets, "Ticket" BuyThisTicket).
template <class Store>
void DeclareSwipeStore(engine::Declaration<Store>& declare, std::string_view prices, std::string_view amounts,
                       std::string_view panel, std::string_view countText, std::string_view priceText,
                       std::string_view packs, std::string_view pack) {
    declare.template Field<&Store::prices>(prices);
    declare.template Field<&Store::amounts>(amounts);
    declare.template Field<&Store::panel>(panel);
    declare.template Field<&Store::countText>(countText);
    declare.template Field<&Store::priceText>(priceText);
    declare.template Field<&Store::pager>("pager", engine::FieldInfo::Use::Optional);
    declare.template Field<&Store::bought>("bought");
    declare.template Field<&Store::refused>("refused");
    declare.template Operation<&Store::Activate_Visual_Store>("Activate_Visual_Store");
    declare.template Operation<&Store::Previous>(detail::Kept(fmt::format("SwipeLeft{}", packs)));
    declare.template Operation<&Store::Next>(detail::Kept(fmt::format("SwipeRight{}", packs)));
    declare.template Operation<&Store::BuyShown>(detail::Kept(fmt::format("BuyThis{}", pack)));
}

}  // namespace game
