/*
 * Drops the program's name and returns the command's result as exit code.
 */
#include <string>
#include <vector>

#include "pack/command.h"

int main(int argc, char** argv) { return Pack::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc)); }
