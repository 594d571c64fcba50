// Any bytes give a loaded project or exactly one line of error, never a crash, hang or leak.
#include "AssetsJsonLoader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	StandInAssetsJson::FProjectDesc Project;
	std::string Error;
	const bool bLoaded = StandInAssetsJson::ParseAssetsJson(std::string_view((const char*)Data, Size), "Assets.json", Project, Error);
	if (bLoaded != Error.empty() || Error.find('\n') != std::string::npos)
	{
		std::abort();
	}
	return 0;
}
