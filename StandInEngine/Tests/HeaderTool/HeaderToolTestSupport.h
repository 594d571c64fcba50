#pragma once

#include "Model.h"

#include <string>

namespace HeaderToolTest
{
	// Where the small headers of these tests pretend to live.
	inline const std::string ModuleDir = "/Project/Plugins/Thing/Source/Thing";
	inline const std::string HeaderPath = ModuleDir + "/Public/Thing.h";

	// A header with the usual includes before the given declarations; the first line of the
	// declarations is line 4.
	std::string HeaderWith(const std::string& Declarations);

	// The whole header read as Public/Thing.h of the module Thing.
	HeaderTool::FHeaderModel Parse(const std::string& Text);

	// The "file:line: error: message" reading the header fails with, or "" when it reads.
	std::string ErrorOf(const std::string& Text);
} // namespace HeaderToolTest
