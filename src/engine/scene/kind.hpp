#pragma once

#include "engine/scene/fields.hpp"

namespace cinder {

/// What the engine knows of a kind: a name that scene data can put on an object.
struct KindInfo {
    /// Which of the hooks that cost time its class overrides.
    struct Hooks {
        bool physicsStep = false, frame = false, late = false;
        bool contacts = false; ///< Any of the six.
        bool stays = false;    ///< `triggerStays` or `collisionStays`.
    };
    /// Checks the argument that scene data gives a handler (nil for none), and returns the call.
    using BindHandler = std::function<std::function<void(Component&)>(const Source& argument)>;

    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    Hooks hooks;
    Fields fields;
    std::map<std::string, BindHandler, std::less<>> handlers;
    std::size_t index = 0; ///< From 0, in the order that the kinds were added.
};

/// Something worked out once for each kind, the first time that a component of it is met: asking every component its
/// class each frame is too slow.
template <class Answer>
class ByKind {
public:
    template <class Work>
    Answer of(const Component& component, Work work) {
        const KindInfo& kind = component.kind();
        if (kind.index < known.size() && known[kind.index].first == &kind)
            return known[kind.index].second;
        return learn(component, work);
    }

private:
    template <class Work>
    Answer learn(const Component& component, Work work) {
        const KindInfo& kind = component.kind();
        if (kind.index >= known.size())
            known.resize(kind.index + 1);
        known[kind.index] = {&kind, work(component)};
        return known[kind.index].second;
    }

    std::vector<std::pair<const KindInfo*, Answer>> known;
};

/// What a class's `describe` is given to declare its fields and its public handlers.
template <class T>
class Kind : public FieldDeclarer<T, Kind<T>> {
public:
    explicit Kind(KindInfo& described) : FieldDeclarer<T, Kind<T>>(described.fields), info(described) {}

    /// A handler without an argument: a member function, or a function of a `T&`.
    template <std::invocable<T&> Handler>
    Kind& handler(std::string_view name, Handler handler) {
        info.handlers[std::string{name}] = [handler](const Source& argument) {
            if (!argument.value.isNil())
                argument.value.expected("no argument");
            return [handler](Component& component) { std::invoke(handler, static_cast<T&>(component)); };
        };
        return *this;
    }

    /// A handler whose argument scene data gives as `with`.
    template <class Class, class Argument>
    Kind& handler(std::string_view name, void (Class::*handler)(Argument)) {
        info.handlers[std::string{name}] = [handler](const Source& argument) {
            std::remove_cvref_t<Argument> value{};
            read(argument, value);
            return [handler, value](Component& component) { (static_cast<T&>(component).*handler)(value); };
        };
        return *this;
    }

    /// Takes over what a base class declares.
    template <class Base, class... Row>
    Kind& inherit(const Row&... row) {
        static_assert(std::is_base_of_v<Base, T>);
        Kind<Base> base{info};
        Base::describe(base, row...);
        return *this;
    }

private:
    KindInfo& info;
};

/// Every kind, by name.
class Kinds {
public:
    /// A class that is one kind. Its `static void describe(Kind<T>&)` may be left out if it has nothing to declare.
    template <class T>
    void add(std::string_view name) {
        Kind<T> kind{define<T>(name, [] { return std::make_unique<T>(); })};
        if constexpr (requires { &T::describe; })
            T::describe(kind);
    }

    /// One row of a family: made by `T(const Row&)` and described by `T::describe(Kind<T>&, const Row&)`. The row is
    /// kept here, so components may hold on to it.
    template <class T, class Row>
    void add(std::string_view name, const Row& row) {
        const auto kept = std::make_shared<const Row>(row);
        Kind<T> kind{define<T>(name, [kept] { return std::make_unique<T>(*kept); })};
        T::describe(kind, *kept);
    }

    /// Every row of a table, each under its `name`.
    template <class T, class Rows>
    void addFamily(const Rows& rows) {
        for (const auto& row : rows)
            add<T>(row.name, row);
    }

    const KindInfo* find(std::string_view name) const;
    const std::map<std::string, KindInfo, std::less<>>& all() const { return kinds; }

private:
    /// A hook that a class does not override still has the type of a member of `Component`.
    template <class Class, class Hook>
    static constexpr bool overridden(Hook Class::*) {
        return !std::is_same_v<Class, Component>;
    }

    template <class T>
    KindInfo& define(std::string_view name, std::function<std::unique_ptr<Component>()> create) {
        const bool stays = overridden(&T::triggerStays) || overridden(&T::collisionStays);
        const bool contacts = stays || overridden(&T::triggerBegan) || overridden(&T::triggerEnded) ||
                              overridden(&T::collisionBegan) || overridden(&T::collisionEnded);
        return define(name, std::move(create),
                      {overridden(&T::physicsStep), overridden(&T::frame), overridden(&T::late), contacts, stays});
    }
    KindInfo& define(std::string_view name, std::function<std::unique_ptr<Component>()> create, KindInfo::Hooks hooks);

    std::map<std::string, KindInfo, std::less<>> kinds;
};

} // namespace cinder
