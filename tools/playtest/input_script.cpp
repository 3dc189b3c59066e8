/*
 * Reads a script of timed input and plays it into the world. Loading turns every line into
 * closures, filed by the frame at which they are due, so mistakes in the text surface before
 * anything is played. Feeding, done before each step of the session, then runs those whose frame
 * has come. The closures hold the script itself, so it has to stay in place while they wait.
 */
#include "playtest/input_script.hpp"

#include "playtest/parse.hpp"
#include "playtest/session.hpp"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace cinder::playtest {

/// The words of one line. A word may be quoted, and one that starts with # begins a comment.
class InputScript::Line {
public:
    // Keeps a reference to the beat, which must outlive the line.
    Line(const std::string& text, const Beat& rate) : stream(text), beat(rate) {}

    // A # counts only where a word would start: a#b is one word, and a quoted "#1" is one too.
    bool atEnd() { return (stream >> std::ws).eof() || stream.peek() == '#'; }

    std::string word() {
        std::string word;
        if (atEnd() || !(stream >> std::quoted(word)))
            throw std::invalid_argument{"the line ends too soon"};
        return word;
    }
    float number() { return parse<float>(word()); }
    // The braces fix the order of reading, x before y. Parentheses would leave it open.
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
        return Session::frameAt(seconds, beat);
    }
    /// How many frames something is held: one, if the line does not say.
    long hold() { return atEnd() ? 1 : std::max(moment(), 1L); }

private:
    std::istringstream stream;
    const Beat& beat;
};

InputScript::InputScript(World& of, const Beat& rate)
    : world(of), beat(rate), input(of.get<Input>()), virtualInputs(of.get<VirtualInputs>()), hands(of) {}

void InputScript::load(const std::string& file) {
    std::ifstream stream{file};
    if (!stream)
        throw std::invalid_argument{fmt::format("cannot read {}", file)};
    int number = 0;
    try {
        // The count goes up before the line is read, so a mistake in the third line is reported as
        // 3.
        for (std::string text; ++number, std::getline(stream, text);)
            read(Line{text, beat});
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument{fmt::format("{}:{}: {}", file, number, error.what())};
    }
}

void InputScript::read(Line line) {
    if (line.atEnd())
        return;
    const long start = line.moment();
    const std::string verb = line.word();
    // Entries with the same frame keep the order in which they were added, so lines for one moment
    // play in file order.
    const auto after = [&](long frames, Action action) { actions.emplace(start + frames, std::move(action)); };
    // Turns y over by the screen's height at loading: at a height of 720, a y of 20 becomes 700.
    const auto onScreen = [&](Vec2 pixel) { return Vec2{pixel.x, world.get<Screen>().size.y - pixel.y}; };

    if (verb == "tap" || verb == "push") {
        const std::string name = line.word();
        const std::optional<Vec2> deflection = verb == "push" ? std::optional{line.point()} : std::nullopt;
        // By the time the finger lifts, the name may mean another object, or none.
        const auto widget = std::make_shared<Ref<Object>>();
        after(0, [=, this] {
            *widget = hands.shown(name);
            deflection ? hands.push(**widget, *deflection) : hands.hold(**widget);
        });
        // The reference is empty if the widget has gone or was never found. The release still
        // happens, on the root.
        after(line.hold(), [=, this] { hands.release(*widget ? **widget : world.root()); });
    } else if (verb == "touch" || verb == "swipe") {
        // Every line gets a finger of its own, so touches may overlap.
        const Input::TouchId finger = --lastFinger;
        const Vec2 from = onScreen(line.point()), to = verb == "swipe" ? onScreen(line.point()) : from;
        const long frames = line.hold();
        after(0, [=, this] { input.touchDown(finger, from); });
        // A swipe over 4 frames from x 0 to 100 moves to 25, 50, 75 and 100. The last move shares
        // its frame with the lift but was added first, so it runs first. A plain touch makes no
        // moves.
        for (long frame = 1; frame <= frames && to != from; ++frame) {
            const Vec2 at = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            after(frame, [=, this] { input.touchMove(finger, at); });
        }
        after(frames, [=, this] { input.touchUp(finger); });
    } else if (verb == "mouse") {
        // The point is read while the capture is made, at loading, as the line is gone when the
        // action runs.
        after(0, [this, at = onScreen(line.point())] { input.moveMouse(at); });
    } else if (verb == "key") {
        const Key key = line.key();
        after(0, [=, this] { input.keyDown(key); });
        after(line.hold(), [=, this] { input.keyUp(key); });
    } else if (verb == "type") {
        after(0, [this, text = line.word()] { input.type(text); });
    } else if (verb == "button") {
        const std::string name = line.word();
        after(0, [=, this] { virtualInputs.setButton(name, true); });
        after(line.hold(), [=, this] { virtualInputs.setButton(name, false); });
    } else if (verb == "axis") {
        const std::string name = line.word();
        after(0, [=, this, value = line.number()] { virtualInputs.setAxis(name, value); });
        // Without a duration the axis keeps its value, unlike a key or button, which is let go
        // after one frame.
        if (!line.atEnd())
            after(line.hold(), [=, this] { virtualInputs.setAxis(name, 0); });
    } else {
        throw std::invalid_argument{fmt::format("there is no action '{}'", verb)};
    }
    if (!line.atEnd())
        throw std::invalid_argument{fmt::format("'{}' is a word too many", line.word())};
}

void InputScript::feed() {
    // Also runs what is overdue, as when frames have passed before the first feed.
    while (!actions.empty() && actions.begin()->first <= world.clock.frame) {
        try {
            // Taken out before it is called, so an action that throws is not met again by this
            // loop.
            actions.extract(actions.begin()).mapped()();
        } catch (const OutOfReach& error) {
            world.log.error("input at {:.2f} s: {}", world.clock.realTime, error.what());
        }
    }
}

} // namespace cinder::playtest
