#pragma once

#include <string>
#include <string_view>

namespace StandInProject
{
	// The full class path a "class" or "loadsAs" value names, or nullptr when Assets.json may not
	// name it. Classes of /Script/Engine may be given by short name too.
	const char* FindAcceptedClassPath(std::string_view ClassName);

	// The accepted spellings, for the message about an unknown class.
	const std::string& DescribeAcceptedClasses();
}
