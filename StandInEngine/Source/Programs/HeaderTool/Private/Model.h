#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace HeaderTool
{
	// Metadata keys and values in the order the engine's tool writes them: sorted by key.
	typedef std::map<std::string, std::string> FMetaData;
	// Flags by their engine names, e.g. "CPF_Edit".
	typedef std::set<std::string> FFlags;

	enum class EAccess
	{
		Public,
		Protected,
		Private,
	};

	enum class EPropertyType
	{
		Float,
		Int32,
		Bool,
	};

	struct FFunctionModel
	{
		std::string Name;
		int Line = 0;
		EAccess Access = EAccess::Private;
		bool bVirtual = false;
		bool bConst = false;
		FFlags Flags;
		FMetaData MetaData;
	};

	struct FPropertyModel
	{
		std::string Name;
		int Line = 0;
		EAccess Access = EAccess::Private;
		EPropertyType Type = EPropertyType::Float;
		std::string CppType;
		// The default member initializer as written without "=", e.g. "1.0f"; empty when there is none.
		std::string Default;
		FFlags Flags;
		FMetaData MetaData;
	};

	struct FClassModel
	{
		std::string Name;
		std::string SuperName;
		// The export macro the class is declared with, e.g. "KESTRANEQORIN_API"; may be empty.
		std::string Api;
		int Line = 0;
		int GeneratedBodyLine = 0;
		bool bDeclaresDefaultConstructor = false;
		bool bDeclaresDestructor = false;
		// What the class object is registered with.
		FFlags ClassFlags;
		// The compiled-in flags GENERATED_BODY publishes as StaticClassFlags.
		FFlags StaticClassFlags;
		FMetaData MetaData;
		std::vector<FFunctionModel> Functions;
		std::vector<FPropertyModel> Properties;

		// The class's name without its prefix, as the engine names the class object.
		std::string ShortName() const { return Name.size() > 1 ? Name.substr(1) : Name; }
		bool IsAbstract() const { return ClassFlags.count("CLASS_Abstract") != 0; }
	};

	struct FHeaderModel
	{
		std::string Path;
		std::string Module;
		// Relative to the module's Public/ or Private/ folder, e.g. "KestraneQORINSubsystem.h".
		std::string IncludePath;
		// Relative to the module folder, e.g. "Public/KestraneQORINSubsystem.h".
		std::string ModuleRelativePath;
		// The file name without extension.
		std::string BaseName;
		std::vector<FClassModel> Classes;
	};
} // namespace HeaderTool
