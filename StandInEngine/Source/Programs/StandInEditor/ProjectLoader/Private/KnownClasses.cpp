#include "KnownClasses.h"

#include "AssetsJsonLoader.h"

namespace StandInAssetsJson
{
	namespace
	{
		constexpr std::string_view EngineScriptPrefix = "/Script/Engine.";

		// Linear search on the exact path. It returns nullptr for a path not in the table,
		// including the root's empty parent.
		const FKnownClassDesc* FindClass(std::string_view ClassPath)
		{
			for (const FKnownClassDesc& Class : GetKnownClasses())
			{
				if (ClassPath == Class.ClassPath)
				{
					return &Class;
				}
			}
			return nullptr;
		}

		// Example: "/Script/Engine.LightMapTexture2D" against Texture2D does not match itself,
		// then its parent Texture2D matches, so the result is true. A path not in the table finds
		// no class and gives false.
		bool IsSameOrDerivedFrom(const std::string& ClassPath, std::string_view AncestorPath)
		{
			// The table is a tree of a dozen classes, so walking up by name is cheap and cannot loop.
			const FKnownClassDesc* Class = FindClass(ClassPath);
			while (Class != nullptr)
			{
				if (AncestorPath == Class->ClassPath)
				{
					return true;
				}
				// The root's parent is "", which FindClass does not find, so the walk ends there.
				Class = FindClass(Class->ParentClassPath);
			}
			return false;
		}

		bool IsEngineClass(const FKnownClassDesc& Class)
		{
			// substr clamps to the string's length, so a path shorter than the prefix simply
			// compares unequal.
			return std::string_view(Class.ClassPath).substr(0, EngineScriptPrefix.size()) == EngineScriptPrefix;
		}
	} // namespace

	const std::vector<FKnownClassDesc>& GetKnownClasses()
	{
		// Table order also sets the order of the accepted-class table and of the description.
		static const std::vector<FKnownClassDesc> Classes = {
		    {"/Script/CoreUObject.Object", "Object", "", true},
		    {"/Script/Engine.Texture", "Texture", "/Script/CoreUObject.Object", true},
		    {"/Script/Engine.Texture2D", "Texture2D", "/Script/Engine.Texture", false},
		    {"/Script/Engine.LightMapTexture2D", "LightMapTexture2D", "/Script/Engine.Texture2D", false},
		    {"/Script/Engine.ShadowMapTexture2D", "ShadowMapTexture2D", "/Script/Engine.Texture2D", false},
		    {"/Script/Engine.TextureCube", "TextureCube", "/Script/Engine.Texture", false},
		    {"/Script/Engine.MaterialInterface", "MaterialInterface", "/Script/CoreUObject.Object", true},
		    {"/Script/Engine.Material", "Material", "/Script/Engine.MaterialInterface", false},
		    {"/Script/UnrealEd.PreviewMaterial", "PreviewMaterial", "/Script/Engine.Material", false},
		    {"/Script/Engine.MaterialInstance", "MaterialInstance", "/Script/Engine.MaterialInterface", true},
		    {"/Script/Engine.MaterialInstanceConstant", "MaterialInstanceConstant", "/Script/Engine.MaterialInstance", false},
		    {"/Script/Engine.StaticMesh", "StaticMesh", "/Script/CoreUObject.Object", false},
		};
		return Classes;
	}

	bool IsTextureClass(const std::string& ClassPath)
	{
		return IsSameOrDerivedFrom(ClassPath, "/Script/Engine.Texture2D");
	}

	bool IsMaterialClass(const std::string& ClassPath)
	{
		return IsSameOrDerivedFrom(ClassPath, "/Script/Engine.Material");
	}

	const FAcceptedClass* FindAcceptedClass(std::string_view ClassName)
	{
		// Looked up for every record, so the table is built once with lengths known.
		static const std::vector<FAcceptedClass> Accepted = []
		{
			std::vector<FAcceptedClass> Classes;
			for (const FKnownClassDesc& Class : GetKnownClasses())
			{
				if (!Class.bAbstract)
				{
					// Non-engine classes such as /Script/UnrealEd.PreviewMaterial get an empty
					// ShortName, so they match only by full path. The views point at string
					// literals, which stay valid for the whole program.
					Classes.push_back({Class.ClassPath, IsEngineClass(Class) ? Class.ShortName : "", IsTextureClass(Class.ClassPath), IsMaterialClass(Class.ClassPath)});
				}
			}
			return Classes;
		}();
		for (const FAcceptedClass& Class : Accepted)
		{
			// The emptiness check stops an empty ClassName from matching a class that has no short
			// name.
			if (ClassName == Class.ClassPath || (!Class.ShortName.empty() && ClassName == Class.ShortName))
			{
				return &Class;
			}
		}
		return nullptr;
	}

	const std::string& DescribeAcceptedClasses()
	{
		static const std::string Description = []
		{
			std::string Engine;
			std::string Others;
			for (const FKnownClassDesc& Class : GetKnownClasses())
			{
				if (Class.bAbstract)
				{
					continue;
				}
				// Engine classes are listed by short name and the others by full path, with the
				// others after the engine list: "Texture2D, LightMapTexture2D, ShadowMapTexture2D,
				// TextureCube, Material, MaterialInstanceConstant, StaticMesh,
				// /Script/UnrealEd.PreviewMaterial".
				std::string& List = IsEngineClass(Class) ? Engine : Others;
				// A separator goes in only before the second and later items of each list.
				List += List.empty() ? "" : ", ";
				List += IsEngineClass(Class) ? Class.ShortName : Class.ClassPath;
			}
			return Others.empty() ? Engine : Engine + ", " + Others;
		}();
		return Description;
	}
} // namespace StandInAssetsJson
