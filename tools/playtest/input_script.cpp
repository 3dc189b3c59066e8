#include "playtest/input_script.hpp"

#include "engine/input/input.hpp"
#include "engine/input/virtual_inputs.hpp"
#include "engine/ui/canvas.hpp"
#include "playtest/parse.hpp"
#include "playtest/session.hpp"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace cinder::playtest {
namespace {

/// The first shown object of that name, in scene order. "A/B" is a B somewhere below an A.
Object* findShown(const Object& below, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const auto& child : below.children()) {
        if (!child->shown())
            continue;
        Object* found = nullptr;
        if (child->name() == name)
            found = name == path ? child.get() : findShown(*child, path.substr(name.size() + 1));
        if (found || (found = findShown(*child, path)))
            return found;
    }
    return nullptr;
}

/// From a screenshot's pixels, which count from the top.
Vec2 onScreen(World& world, Vec2 pixel) { return {pixel.x, world.get<Screen>().size.y - pixel.y}; }

} // namespace

/// The words of one line. A word may be quoted, and one that starts with # begins a comment.
class InputScript::Line {
public:
    explicit Line(const std::string& text) : stream(text) {}

    bool atEnd() { return (stream >> std::ws).eof() || stream.peek() == '#'; }

    std::string word() {
        std::string word;
        if (atEnd() || !(stream >> std::quoted(word)))
            throw std::invalid_argument{"the line ends too soon"};
        return word;
    }
    float number() { return parse<float>(word()); }
    Vec2 point() { return Vec2{number(), number()}; }

    Key key() {
        const std::string name = word();
        if (const std::optional<Key> key = keyNamed(name))
            return *key;
        throw std::invalid_argument{fmt::format("there is no key '{}'", name)};
    }

    long moment() {
        const double seconds = parse<double>(word());
        if (seconds < 0)
            throw std::invalid_argument{"a time cannot be negative"};
        return Session::frameAt(seconds);
    }
    /// How many frames something is held: one, if the line does not say.
    long hold() { return atEnd() ? 1 : std::max(moment(), 1L); }

private:
    std::istringstream stream;
};

InputScript::InputScript(const std::string& file) {
    std::ifstream stream{file};
    if (!stream)
        throw std::invalid_argument{fmt::format("cannot read {}", file)};
    int number = 0;
    try {
        for (std::string text; ++number, std::getline(stream, text);)
            read(Line{text});
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument{fmt::format("{}:{}: {}", file, number, error.what())};
    }
}

void InputScript::read(Line line) {
    if (line.atEnd())
        return;
    const long start = line.moment();
    const std::string verb = line.word();
    const auto after = [&](long frames, Action action) { actions.emplace(start + frames, std::move(action)); };
    const Input::TouchId finger = nextFinger++;
    const auto lift = [finger](World& world) { world.get<Input>().touchUp(finger); };

    if (verb == "tap" || verb == "drag") {
        const std::string name = line.word();
        const Vec2 by = verb == "drag" ? line.point() * Vec2{1, -1} : Vec2{0};
        after(0, [=](World& world) {
            const Object* object = findShown(world.root(), name);
            if (!object)
                return world.log.error("{} at {:.2f} s: no object '{}' is shown", verb, world.clock.realTime, name);
            const Vec2 centre = centreOnScreen(*object);
            world.get<Input>().touchDown(finger, centre);
            world.get<Input>().touchMove(finger, centre + by);
        });
        after(line.hold(), lift);
    } else if (verb == "touch") {
        after(0, [finger, at = line.point()](World& world) { world.get<Input>().touchDown(finger, onScreen(world, at)); });
        after(line.hold(), lift);
    } else if (verb == "swipe") {
        const Vec2 from = line.point(), to = line.point();
        const long frames = line.hold();
        after(0, [=](World& world) { world.get<Input>().touchDown(finger, onScreen(world, from)); });
        for (long frame = 1; frame <= frames; ++frame) {
            const Vec2 at = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            after(frame, [=](World& world) { world.get<Input>().touchMove(finger, onScreen(world, at)); });
        }
        after(frames + 1, lift);
    } else if (verb == "mouse") {
        after(0, [at = line.point()](World& world) { world.get<Input>().moveMouse(onScreen(world, at)); });
    } else if (verb == "key") {
        const Key key = line.key();
        after(0, [key](World& world) { world.get<Input>().keyDown(key); });
        after(line.hold(), [key](World& world) { world.get<Input>().keyUp(key); });
    } else if (verb == "type") {
        after(0, [text = line.word()](World& world) { world.get<Input>().type(text); });
    } else if (verb == "button") {
        const std::string name = line.word();
        after(0, [name](World& world) { world.get<VirtualInputs>().setButton(name, true); });
        after(line.hold(), [name](World& world) { world.get<VirtualInputs>().setButton(name, false); });
    } else if (verb == "axis") {
        const std::string name = line.word();
        after(0, [name, value = line.number()](World& world) { world.get<VirtualInputs>().setAxis(name, value); });
        if (!line.atEnd())
            after(line.hold(), [name](World& world) { world.get<VirtualInputs>().setAxis(name, 0); });
    } else {
        throw std::invalid_argument{fmt::format("there is no action '{}'", verb)};
    }
    if (!line.atEnd())
        throw std::invalid_argument{fmt::format("'{}' is a word too many", line.word())};
}

void InputScript::feed(World& world) {
    while (!actions.empty() && actions.begin()->first <= world.clock.frame)
        actions.extract(actions.begin()).mapped()(world);
}

} // namespace cinder::playtest
