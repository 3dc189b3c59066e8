#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace cinder::match {

/// A list of handlers that components join while they are live: `connector.onJoinRoom.add(*this, &Chat::connect)`.
template <class... Arguments>
class Event {
public:
    template <class Listener>
    void add(Listener& listener, void (Listener::*handler)(Arguments...)) {
        handlers.push_back({listener, [&listener, handler](Arguments... each) { (listener.*handler)(each...); }});
    }
    void remove(const Component& listener) {
        std::erase_if(handlers, [&](const Handler& handler) { return handler.listener.get() == &listener; });
    }

    void raise(Arguments... arguments) const {
        // A copy, because a handler may add or remove others.
        for (const Handler& handler : std::vector(handlers))
            if (handler.listener)
                handler.listener->guarded([&] { handler.run(arguments...); });
    }

private:
    struct Handler {
        Ref<Component> listener;
        std::function<void(Arguments...)> run;
    };
    std::vector<Handler> handlers;
};

} // namespace cinder::match
