/*
 * Runs the program through one call whose result becomes the exit status.
 */
#include "run/veldor.hpp"

int main() { return veldor::VELDOR(); }
