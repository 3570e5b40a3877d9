#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

/// A world's stream of one kind of notice: what happened, told to whoever listens.
///
/// A feature publishes its own notices (a bout settled, a purchase made, a blow landed) and features that come later
/// hook in from their own folders, so the publisher never names them. The notice type is a plain struct that lives in
/// the publisher's records header.
///
///     Notices<BlowLanded>::Of(GetWorld()).Listen(*this, [this](const BlowLanded& blow) { Flash(blow.victim); });
///     Notices<BlowLanded>::Of(GetWorld()).Publish({.victim = 2, .damage = 340});
///
/// A listener tied to a component is dropped once that component is destroyed; one without is kept for the world's
/// life, as a service's is. Listeners hear a notice in the order they started listening; one that starts listening
/// while a notice is told hears the next one. Listeners run inside `Publish`, on the frame's path, so they do little:
/// they set a flag, start a routine or write a record.
namespace game {

template <class Notice>
class Notices {
public:
    using Listener = std::function<void(const Notice&)>;

    static Notices& Of(engine::World& world) { return world.Service<Notices>(); }

    /// Until `owner` is destroyed.
    void Listen(const engine::Component& owner, Listener listener) {
        listeners.push_back({engine::Handle<const engine::Component>(&owner), true, std::move(listener)});
    }
    /// For as long as the world lives.
    void Listen(Listener listener) { listeners.push_back({{}, false, std::move(listener)}); }

    void Publish(const Notice& notice) {
        const std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied, as a listener may add listeners and so move the vector.
            Entry entry = listeners[i];
            if (entry.owned && !entry.owner) continue;
            entry.listener(notice);
        }
        std::erase_if(listeners, [](const Entry& entry) { return entry.owned && !entry.owner; });
    }

    std::size_t ListenerCount() const {
        return std::count_if(listeners.begin(), listeners.end(),
                             [](const Entry& entry) { return !entry.owned || entry.owner; });
    }

private:
    struct Entry {
        engine::Handle<const engine::Component> owner;
        bool owned = false;
        Listener listener;
    };
    std::vector<Entry> listeners;
};

}  // namespace game
