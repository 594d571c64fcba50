/*
 * Builds test headers on a fixed three-line prelude and parses them as Public/Thing.h of module
 * Thing, turning a thrown FHeaderToolError into its message.
 */
#include "HeaderToolTestSupport.h"

#include "Diagnostics.h"
#include "Parser.h"

namespace HeaderToolTest
{
	std::string HeaderWith(const std::string& Declarations)
	{
		return "#pragma once\n#include \"CoreMinimal.h\"\n#include \"Thing.generated.h\"\n" + Declarations;
	}

	HeaderTool::FHeaderModel Parse(const std::string& Text)
	{
		return HeaderTool::ParseHeader(Text, HeaderPath, "Thing", ModuleDir);
	}

	std::string ErrorOf(const std::string& Text)
	{
		try
		{
			Parse(Text);
		}
		catch (const HeaderTool::FHeaderToolError& Error)
		{
			return Error.what();
		}
		return std::string();
	}
} // namespace HeaderToolTest
