#pragma once

#include "Model.h"

#include <optional>
#include <string>
#include <vector>

namespace HeaderTool
{
	// One entry of a UCLASS/UFUNCTION/UPROPERTY list or of its meta=(...): Name or Name = Value.
	struct FSpecifier
	{
		std::string Name;
		std::optional<std::string> Value;
		int Line = 0;
	};

	struct FSpecifierList
	{
		std::vector<FSpecifier> Specifiers;
		std::vector<FSpecifier> MetaData;
	};

	// Turn the specifiers into flags and metadata. An unknown specifier, a missing or unexpected
	// value, two specifiers that exclude each other or metadata a property cannot have is an error.
	void ApplyClassSpecifiers(const FSpecifierList& List, FClassModel& Class, const std::string& File);
	void ApplyFunctionSpecifiers(const FSpecifierList& List, FFunctionModel& Function, const std::string& File);
	void ApplyPropertySpecifiers(const FSpecifierList& List, FPropertyModel& Property, const std::string& File);
} // namespace HeaderTool
