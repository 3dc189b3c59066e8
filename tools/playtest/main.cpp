/*
 * Hands the arguments after the program's name and the standard streams to execute.
 */
#include "playtest/commands.hpp"

#include <iostream>

int main(int argc, char** argv) {
    return cinder::playtest::execute({argv + 1, argv + argc}, {std::cout, std::cerr});
}
