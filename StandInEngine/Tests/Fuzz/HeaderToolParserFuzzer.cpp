// Any header text gives generated code or one "file:line:" error, never a crash, hang or leak.
#include "Diagnostics.h"
#include "Parser.h"
#include "Writer.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Text((const char*)Data, Size);
	try
	{
		const HeaderTool::FHeaderModel Model = HeaderTool::ParseHeader(Text, "/Module/Public/Fuzz.h", "Fuzz", "/Module");
		const std::string Header = HeaderTool::WriteGeneratedHeader(Model);
		const std::string Cpp = HeaderTool::WriteGeneratedCpp({Model}, "Fuzz", true);
		if (Header.empty() || Cpp.empty())
		{
			std::abort();
		}
	}
	catch (const HeaderTool::FHeaderToolError& Error)
	{
		const std::string What = Error.what();
		if (What.rfind("/Module/Public/Fuzz.h:", 0) != 0 || Error.Line < 0)
		{
			std::abort();
		}
	}
	return 0;
}
