#pragma once

#include <stdexcept>
#include <string>

namespace HeaderTool
{
	// A fault in a header the tool reads, reported as "file:line: error: message".
	class FHeaderToolError : public std::runtime_error
	{
	public:
		FHeaderToolError(const std::string& InFile, int InLine, const std::string& InMessage)
		    : std::runtime_error(InFile + ":" + std::to_string(InLine) + ": error: " + InMessage)
		    , File(InFile)
		    , Line(InLine)
		    , Message(InMessage)
		{
		}

		std::string File;
		int Line;
		std::string Message;
	};
} // namespace HeaderTool
