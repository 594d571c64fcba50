// The stand-in's header tool: reads the reflected classes of a module's headers and writes what
// GENERATED_BODY promises, the class registration and the module's package.
#include "Driver.h"

#include <iostream>

int main(int Argc, char** Argv)
{
	return HeaderTool::RunHeaderTool(std::vector<std::string>(Argv + 1, Argv + Argc), std::cerr);
}
