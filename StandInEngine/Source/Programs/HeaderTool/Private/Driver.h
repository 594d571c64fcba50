#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace HeaderTool
{
	// The header tool's command line:
	//   --module NAME --module-dir DIR --out DIR [--editor-only] HEADER...
	// Writes <Header>.generated.h for each header and <Module>.gen.cpp into the out folder, leaving
	// unchanged files untouched. Reports every faulty header to Errors; returns the exit code.
	int RunHeaderTool(const std::vector<std::string>& Arguments, std::ostream& Errors);
} // namespace HeaderTool
