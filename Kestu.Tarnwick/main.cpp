/*
 * Entry point: passes argc and argv to Program::Main and returns its exit code.
 */
#include "Kestu.Tarnwick/Program.h"

int main(int argc, char** argv) {
    return Kestu::Tarnwick::Program::Main(argc, argv);
}
