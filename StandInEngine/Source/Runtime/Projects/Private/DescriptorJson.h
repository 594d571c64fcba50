#pragma once

#include <string>
#include <string_view>
#include <vector>

// The reader of .uproject and .uplugin files; Assets.json has a reader of its own (StandInAssetsJson,
// in the stand-in editor's project loader), and StandInEngine/README.md says why.
namespace StandInDescriptorJson
{
	struct FJsonMember;

	// A value of a .uproject or .uplugin file: what the engine's descriptor reader keeps of it.
	struct FJsonNode
	{
		enum class EKind
		{
			Null,
			Bool,
			Number,
			String,
			Array,
			Object,
		};
		EKind Kind = EKind::Null;
		bool bValue = false;
		// A string's decoded UTF-8 text, or a number as written.
		std::string Text;
		std::vector<FJsonNode> Items;
		std::vector<FJsonMember> Members;

		// The member of that name in an object, without regard to case, or null.
		const FJsonNode* Find(std::string_view Name) const;
	};

	struct FJsonMember
	{
		std::string Name;
		FJsonNode Value;
	};

	// Descriptor names (fields, plugins, module types, phases) match as the engine's FString
	// compares do: ignoring ASCII case.
	bool SameName(std::string_view A, std::string_view B);

	// False with one line in OutError, which names where the text stops being JSON.
	bool ParseJson(std::string_view Text, FJsonNode& Out, std::string& OutError);
} // namespace StandInDescriptorJson
