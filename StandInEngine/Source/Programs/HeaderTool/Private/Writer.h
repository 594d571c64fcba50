#pragma once

#include "Model.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	// <Header>.generated.h: the body GENERATED_BODY() expands to for each class of the header.
	std::string WriteGeneratedHeader(const FHeaderModel& Header);

	// <Module>.gen.cpp: the package, the thunks, the class objects with their functions, properties
	// and metadata, the generated constructors and destructors, and the registration of each class.
	std::string WriteGeneratedCpp(const std::vector<FHeaderModel>& Headers, const std::string& Module, bool bEditorOnly);

	// The text as the content of a TEXT("...") literal.
	std::string EscapeForLiteral(const std::string& Text);
} // namespace HeaderTool
