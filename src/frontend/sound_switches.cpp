/*
 * Turns the music and the other sounds on and off, saves the choice, and plays the clicks of
 * buttons. Music is switched by enabling its sources, but the effects by the volume of the one
 * listener, which would silence the music as well. The music sources are therefore told to ignore
 * the listener when the effects go off. A press saves the new state and then applies it, and the
 * Settings object applies the saved states again when a scene starts.
 */
#include "common/saved_keys.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/virtual_inputs.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/image.hpp"
#include "frontend/frontend_kinds.hpp"
#include "frontend/music.hpp"

#include <algorithm>

namespace cinder::frontend {
namespace {

// What differs between the kinds of switch. With clicks off, a press never asks the object for a
// sound source, so it needs none.
struct SwitchesRow {
    std::string_view name;
    std::vector<std::string_view> tunes; ///< The fields of the music sources besides the main camera's.
    bool clicks = true;
    std::vector<std::string_view> folders{"Settings"}; ///< The buttons that show and hide their children.
};

const SwitchesRow switchesRows[] = {
    {.name = "Buttons", .clicks = false, .folders = {"Settings", "Option"}},
    {.name = "Buttonslev0", .tunes = {"Dead", "Win", "Story"}},
    {.name = "Buttonslev1", .tunes = {"Dead", "Win"}},
};

/// The sound settings. It goes by its object's name: "Audio" switches the music, "Music" everything else, and
/// "Settings", whose first two children they are, applies what is saved when it starts.
class SoundSwitch : public Component {
public:
    // Sized before the fields are filled, because each accessor in describe refers to one slot by
    // its index.
    explicit SoundSwitch(const SwitchesRow& from) : row(from), tunes(from.tunes.size()) {}

    static void describe(Kind<SoundSwitch>& kind, const SwitchesRow& row) {
        kind.field("mus_on", &SoundSwitch::effectsOn)
            .field("mus_off", &SoundSwitch::effectsOff)
            .field("audio_on", &SoundSwitch::musicOn)
            .field("audio_off", &SoundSwitch::musicOff)
            .field("Camera1", &SoundSwitch::camera1)
            .handler("OnClick", &SoundSwitch::onClick);
        for (std::size_t i = 0; i < row.tunes.size(); ++i)
            kind.field(
                row.tunes[i], [i](SoundSwitch & self) -> auto& { return self.tunes[i]; });
    }

    void loaded() override {
        // Only Settings looks up children by position when it starts, so other objects may have
        // fewer.
        if (holdsSwitches() && object().children().size() < 2)
            throw ContentError{"the first two children must be the buttons Audio and Music"};
    }

    // Only the off states are applied. A switch that is on leaves its picture, the volume and the
    // sources as the scene set them up.
    void start() override {
        if (!holdsSwitches())
            return;
        if (isOff(saved::effectsSwitch))
            setEffects(false, *object().children()[1]);
        if (isOff(saved::musicSwitch))
            setMusic(false, *object().children()[0]);
    }

private:
    bool holdsSwitches() const { return object().name() == "Settings"; }
    // Anything but the word off counts as on, so a setting that was never saved is on.
    bool isOff(TextKey key) const { return world().get<Prefs>().get(key) == "off"; }

    /// Returns whether it is on now.
    bool flip(TextKey key) {
        // The new state is on exactly when the old one was off. It is saved here, and the caller
        // passes the result on to be applied.
        const bool on = isOff(key);
        world().get<Prefs>().set(key, on ? "on" : "off");
        return on;
    }

    void onClick() {
        // Tested before the switch is flipped, so the press that brings the effects back makes no
        // click itself.
        if (row.clicks && !isOff(saved::effectsSwitch))
            object().get<SoundSource>().play();

        // The name decides what a press does. Children of a folder are each flipped from their own
        // state, so a mixed group swaps and doesn't end up all shown or all hidden. An object with
        // another name does no more than click.
        const std::string& name = object().name();
        if (name == "Audio")
            setMusic(flip(saved::musicSwitch), object());
        else if (name == "Music")
            setEffects(flip(saved::effectsSwitch), object());
        else if (std::ranges::find(row.folders, name) != row.folders.end())
            for (const auto& child : object().children())
                child->setActive(!child->active());
    }

    // The button is passed in because it is the object itself on a press, but a child of Settings
    // at the start.
    void setMusic(bool on, const Object& button) {
        button.get<Image>().picture = on ? musicOn : musicOff;
        music(world()).setEnabled(on);
        for (const Ref<SoundSource>& tune : tunes)
            if (tune)
                tune->setEnabled(on);
    }

    void setEffects(bool on, const Object& button) {
        button.get<Image>().picture = on ? effectsOn : effectsOff;
        world().get<Audio>().listenerVolume = on ? 1 : 0;
        // With the listener's volume back at 1 the music needs no exemption, so the flags set
        // below are left as they are.
        if (on)
            return;
        // The listener is now at 0, and without this the music would fall silent along with the
        // effects.
        camera1->ignoreListener = true;
        for (const Ref<SoundSource>& tune : tunes)
            if (tune)
                tune->ignoreListener = true;
    }

    const SwitchesRow& row;
    Picture effectsOn, effectsOff, musicOn, musicOff;
    Ref<SoundSource> camera1;            ///< Goes on playing while the effects are off.
    std::vector<Ref<SoundSource>> tunes; ///< A story's is removed when the story ends.
};

/// A button's click.
class Buttonby : public Component {
public:
    static void describe(Kind<Buttonby>& kind) {
        kind.field("myFx", &Buttonby::myFx).field("click", &Buttonby::click).handler("OnClick", &Buttonby::onClick);
    }

protected:
    // Protected, so that the weapon button can play the same click from its frame without a press
    // on the widget.
    void onClick() { myFx->playOnce(click); }

private:
    Ref<SoundSource> myFx;
    Sound click;
};

/// The click of the on-screen weapon button.
class Buttongun : public Buttonby {
public:
    // Takes over the fields and the handler of the plain button, so both kinds are set up alike.
    static void describe(Kind<Buttongun>& kind) { kind.inherit<Buttonby>(); }

    void frame(float) override {
        if (world().get<VirtualInputs>().pressed("weapon1"))
            onClick();
    }
};

} // namespace

void addSoundSwitches(Kinds& kinds) {
    kinds.addFamily<SoundSwitch>(switchesRows);
    kinds.add<Buttonby>("Buttonby");
    kinds.add<Buttongun>("Buttongun");
}

} // namespace cinder::frontend
