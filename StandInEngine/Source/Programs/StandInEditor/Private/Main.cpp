/*
 * Passes every argument but the program name to GuardedMain.
 */
#include "EngineLoop.h"

#include <string>
#include <vector>

int main(int Argc, char** Argv)
{
	return StandInEditor::GuardedMain(std::vector<std::string>(Argv + 1, Argv + Argc));
}
