#pragma once

#include "Model.h"

#include <string>

namespace HeaderTool
{
	// Reads the reflected classes of one header of a module: the UCLASS, its UFUNCTIONs and
	// UPROPERTYs with their specifiers, metadata, documentation comments and declarations.
	// Throws FHeaderToolError at the first thing it does not understand.
	FHeaderModel ParseHeader(const std::string& Text, const std::string& Path, const std::string& Module, const std::string& ModuleDir);
} // namespace HeaderTool
