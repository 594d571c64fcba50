#pragma once

#include <string>
#include <string_view>

namespace StandInAssetsJson
{
	// A class Assets.json may name in "class" or "loadsAs", with what it derives from worked out once.
	struct FAcceptedClass
	{
		std::string_view ClassPath;
		std::string_view ShortName; // empty when only the full path is accepted
		bool bIsTexture;
		bool bIsMaterial;
	};

	// The class a "class" or "loadsAs" value names, or nullptr. Classes of /Script/Engine may be
	// given by short name too.
	const FAcceptedClass* FindAcceptedClass(std::string_view ClassName);

	// The accepted spellings, for the message about an unknown class.
	const std::string& DescribeAcceptedClasses();
} // namespace StandInAssetsJson
