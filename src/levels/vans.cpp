/*
 * Describes the vehicles that drive in and let enemies out, as step tables run by Mover. Mover
 * supplies the moments of the drive, such as onArrival and onPos2, and the tables say what happens
 * then. Vans with a door and open lorries share their arrival steps through doorVan and lorry,
 * which add them to a timetable of the soldiers; the simpler vehicles list their few steps
 * directly.
 */
#include "levels/level_kinds.hpp"
#include "levels/mover.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

/// A van that stops, opens its door, and after `firstOut` seconds runs the step `Create` of its timetable.
Script doorVan(std::string_view name, float firstOut, StepTable timetable) {
    // The timetable is taken by value, so these rows go into a copy. Both delays count from the
    // arrival, not from each other: `firstOut` must be more than 0.4 s if the door is to start
    // opening before the first soldier shows. The timetable itself must hold a step "Create".
    timetable.push_back(
        {onArrival, {show("stopi"), set("furg2stop"), after(0.4, "Create0"), after(firstOut, "Create")}});
    // "Create0" and "Create4" are taken by this function, so a timetable given to it must not
    // define them itself.
    timetable.push_back({"Create0", {set("Dooron")}});
    // Nothing here schedules the closing: the timetable has to ask for "Create4" once the last
    // soldier is out. In GoFurg10 soldiers show at 1, 2 and 3 s after arrival and the door closes
    // at 4 s.
    timetable.push_back({"Create4", {clear("Dooron")}});
    return {name, timetable};
}

/// An open lorry, whose soldiers start to jump off as soon as it stands.
Script lorry(std::string_view name, StepTable timetable) {
    // Sets "Furgstop" where a door van sets "furg2stop". No other step name is taken here, so
    // "Create4" is free for the soldiers, as GoFurg1 and GoFurg4 use it.
    timetable.push_back({onArrival, {set("Furgstop"), show("stopi"), after(0.7, "Create")}});
    return {name, timetable};
}

// GoFurg02 is the one that drives on: its door closes 5.9 s after arrival, it heads for the third
// position at 6.9 s, and it is removed on getting there. GoFurg8 is also switched on by name from
// the ControlLoad6 story, for the objects car1 to car3, so its name has to stay in step with that
// table.
std::vector<Script> vans() {
    // clang-format off
    return {
        {"GoFurg004", {{onPos1, {set("btrgo")}}, {onPos2, {hide(own)}}}},
        {"GoFurg04",  {{onPos2, {hide(own)}}}},
        {"GoFurg3",   {{onPos2, {set("Furgstop"), show("stopi")}}}},
        {"GoFurg7",   {{onPos2, {hide("Furg"), selfOff()}}}},
        {"GoFurg8",   {{onPos2, {switchOff("Animator"), selfOff()}}}},
        {"GoFurg9",   {{onPos2, {hide(numbered("k", 1, 4)), switchOff("Sprite", "Furg"), show("Furg2", "bomb"),
                                 selfOff(), switchOff("Animator")}}}},
        doorVan("GoFurg02", 1.5, {
            {"Create",   {show("a1"), after(1, "Create02")}},
            {"Create02", {show("a2"), after(2.4, "Create2"), after(1.4, "Create03")}},
            {"Create03", {show("a3")}},
            {"Create2",  {show("a4"), after(2, "Create01"), after(1, "Create4")}},
            {"Create01", {call(&Mover::headForPos3), clear("furg2stop"), hide("stopi")}},
            {onPos3,     {removeNow(own)}},
        }),
        doorVan("GoFurg10", 1, {
            {"Create",   {show("a1"), after(1, "Create2")}},
            {"Create2",  {show("a2"), after(1, "Create3")}},
            {"Create3",  {show("a3"), after(1, "Create4")}},
        }),
        doorVan("GoFurg2", 1.5, {
            {"Create",   {show("a1", "a2", "a3"), after(2.4, "Create2")}},
            {"Create2",  {show("a0", "a7"), after(0.8, "Create01"), after(3, "Create3")}},
            {"Create01", {show("a8"), after(0.8, "Create02")}},
            {"Create02", {show("a9")}},
            {"Create3",  {show("a4", "a5", "a6"), after(0.6, "Create4")}},
        }),
        doorVan("GoFurg5", 1.5, {
            {"Create",   {show("a1"), after(2.4, "Create2")}},
            {"Create2",  {switchOff("JEEPRUN5"), show("a2"), after(2.4, "Create3")}},
            {"Create3",  {show("a3"), after(0.6, "Create4")}},
        }),
        doorVan("GoFurg6", 1.5, {
            {"Create",   {show("a1"), after(2.4, "Create2")}},
            {"Create2",  {show("a2"), after(2.4, "Create3")}},
            {"Create3",  {show("a3"), after(0.6, "Create4")}},
        }),
        lorry("GoFurg1", {
            {"Create",   {show("a0", "a1"), after(2, "Create2")}},
            {"Create2",  {show("a2", "Furg2"), after(2, "Create3")}},
            {"Create3",  {show("a3", "a4"), after(2.7, "Create4")}},
            {"Create4",  {show("a5", "a6"), after(2.7, "Create5")}},
            {"Create5",  {show("a7", "a8", "a9"), after(2.7, "Create6")}},
            {"Create6",  {show("a10", "a02")}},
        }),
        lorry("GoFurg4", {
            {"Create",   {show("a0", "a1"), after(1.5, "Create2")}},
            {"Create2",  {show("a7", "a2"), after(1, "Create3")}},
            {"Create3",  {show("a3", "a4"), after(2.7, "Create4")}},
            {"Create4",  {show("a5", "a6")}},
        }),
    };
    // clang-format on
}

} // namespace

void addVans(Kinds& kinds) {
    // Needs Mover rather than plain Scripted, since the tables wait for its arrival and position
    // moments and one calls Mover::headForPos3.
    kinds.addFamily<Mover>(vans());
}

} // namespace cinder::levels
