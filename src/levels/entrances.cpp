/*
 * Describes how aircraft, vehicles and figures make their entrance, as scripts for objects that
 * travel between set positions. Reaching a position or arriving triggers a row, which sets
 * animator flags, switches parts on or off, or books later steps. Each script becomes a kind of
 * `Mover` under its own name.
 */
#include "levels/level_kinds.hpp"
#include "levels/mover.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

// clang-format off
std::vector<Script> aircraft() {
    // `GoHelicfon3` shuttles between its second and third positions without end, since each sends
    // it to the other. `GoHelicfon3level` shows its three pairs 2.5, 4.7 and 9.2 seconds after
    // arriving. `Goenemyhelicopter` hands over 5.5 seconds after arriving: it switches on the
    // helicopter's `Goenemy`, a script of `figures`, before it removes its own object.
    return {
        {"GoHelicfon",  {{onArrival, {after(0.5, "Create")}}, {"Create", {hide(own)}}}},
        {"GoHelicfon2", {{onPos2, {hide(own)}}}},
        {"GoHelicfon3", {{onPos2, {call(&Mover::headForPos3)}}, {onPos3, {call(&Mover::headForPos2)}}}},
        {"GoHelicfon4", {{onPos2, {set("start"), selfOff()}}}},
        {"GoHelicfon5", {{onPos2, {selfOff(), show("Boom")}}}},
        {"GoSOMOLET",   {{onPos2, {switchOn("Animator")}}}},
        {"GoSOMOLET2",  {{onPos2, {removeNow({own, "Samolet"})}}}},
        {"GoHelicfon3level", {
            {onArrival,  {switchOff("Sprite"), switchOff("Animator"), show("Vert2"), after(2.5, "Create")}},
            {"Create",   {show("a1", "a2"), after(2.2, "Create2")}},
            {"Create2",  {show("a3", "a4"), after(4.5, "Create3")}},
            {"Create3",  {show("a5", "a6")}},
        }},
        {"Goenemyhelicopter", {
            {onArrival,  {after(2, "Create")}},
            {"Create",   {hide("lop"), switchOn("Animator", "helicopter"), after(3.5, "Create2")}},
            {"Create2",  {switchOn("Goenemy", "helicopter"), removeNow(own)}},
        }},
    };
}

std::vector<Script> vehicles() {
    // After `GoRaketnica` arrives, "raketa" is set at 4 seconds, `ShootRACETA` runs from 6 to 8.5,
    // and the rocket is shown as it stops. `Create2` books both branches, so their delays must
    // keep `Create03` ahead of `Create4`.
    return {
        {"GoTANK", {{onStart, {set("go")}}, {onPos2, {hide("Tank"), selfOff()}}}},
        {"GoRaketnica", {
            {onPos1,     {set("go")}},
            {onArrival,  {clear("go"), after(1, "Create")}},
            {"Create",   {switchOn("AIControTANK3"), after(3, "Create2")}},
            {"Create2",  {set("raketa"), after(3, "Create3"), after(2, "Create03")}},
            {"Create03", {switchOn("ShootRACETA", "Gaubica")}},
            {"Create3",  {after(1.5, "Create4")}},
            {"Create4",  {show("RAKETA"), selfOff(), switchOff("ShootRACETA", "Gaubica")}},
        }},
    };
}

std::vector<Script> figures() {
    // `Goenemy2` and `Goenemy3` do the same under two names, so a change to one does not reach the
    // other.
    return {
        {"Goenemy",  {{onPos2, {removeNow(own)}}}},
        {"Goenemy0", {{onPos1, {set("ground")}}, {onPos2, {removeNow(own)}}}},
        {"Goenemy2", {{onPos2, {set("OTD")}}}},
        {"Goenemy3", {{onPos2, {set("OTD")}}}},
        {"Goenemy4", {{onArrival, {set("shoot Bool"), after(6, "Create9")}}, {"Create9", {hide("rot1"), show("rot2")}}}},
        {"Goenemy5", {{onPos2, {set("shoot Bool")}}}},
        {"Goenemy6", {{onStart, {set("shoot Bool")}}, {onPos2, {clear("shoot Bool")}}}},
        {"Goenemy7", {{onStart, {set("shoot Bool")}}, {onPos2, {clear("shoot Bool"), set("Uzione")}}}},
    };
}
// clang-format on

} // namespace

void addEntrances(Kinds& kinds) {
    // The loop takes plain function pointers, so a further group needs the same signature as these
    // three.
    for (const auto family : {aircraft, vehicles, figures})
        kinds.addFamily<Mover>(family());
}

} // namespace cinder::levels
