/*
 * Stores a KEY=VALUE text among the preferences as an integer, a float or text. The look of the
 * value decides, unless the key is on one of the lists of known float and text keys.
 */
#include "playtest/saved_values.hpp"

#include "common/saved_keys.hpp"
#include "playtest/parse.hpp"

#include <algorithm>
#include <span>

// Only the keys whose values can look like integers, and are not, need to be known here.
namespace cinder::playtest {
namespace {

// A float such as a fill may be given as 1, which would otherwise be stored as an integer. New
// float keys belong in these lists.
bool holdsFloat(std::string_view name) {
    using namespace saved;
    std::vector<FloatKey> keys{medkitHealing,    heroRocketDamage, heroMissileDamage, carMaxHealth,
                               carSpeed,         carHealthFill,    carSpeedFill,      carGunFill,
                               carMedkitHealing, rocketDamage,     napalmDamage};
    for (const HeroKeys& hero : heroes)
        keys.insert(keys.end(), {hero.maxHealth, hero.bar.fill});
    for (const GunKeys& gun : {ak74, akms, asVal, benelli, desertEagle, m4a1, mp5, remington, scar, scorpion, uzi})
        keys.push_back(gun.bar.fill);
    for (const StepBarKeys& bar : {grenadeBar, medkitBar, heroRocketBar, heroMissileBar})
        keys.push_back(bar.fill);
    for (const LevelBarKeys& bar : {carMedkitBar, rocketBar, napalmBar, shieldBar, mineBar})
        keys.push_back(bar.fill);
    return std::ranges::count(keys, name, &FloatKey::name) > 0;
}

bool holdsText(std::string_view name) {
    using namespace saved;
    for (const auto marks :
         std::initializer_list<std::span<const ButtonMark>>{extraItemMarks, firstGunMarks, secondGunMarks, skillMarks,
                                                            emoteMarks, controlsMarks, languageMarks, menuHeroMarks})
        if (std::ranges::any_of(marks, [&](const ButtonMark& mark) { return mark.key.name == name; }))
            return true;
    return name == nickname.name;
}

} // namespace

void setSavedValue(Prefs& prefs, std::string_view assignment) {
    // Splits at the first sign, so the value may contain others or be empty, but the key may not
    // be empty.
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string_view::npos)
        throw std::invalid_argument{fmt::format("--set: '{}' is not KEY=VALUE", assignment)};
    const std::string_view key = assignment.substr(0, equals), value = assignment.substr(equals + 1);

    // For an unlisted key, 5 is stored as an integer, 5.5 as a float and abc as text. 3000000000
    // does not fit an int and becomes a float. A listed text key keeps 5 as text, and a listed
    // float key given abc throws.
    if (!holdsFloat(key) && (holdsText(key) || !asNumber<float>(value)))
        prefs.set(TextKey{key}, value);
    else if (holdsFloat(key) || !asNumber<int>(value))
        prefs.set(FloatKey{key}, parse<float>(value));
    else
        prefs.set(IntKey{key}, parse<int>(value));
}

} // namespace cinder::playtest
