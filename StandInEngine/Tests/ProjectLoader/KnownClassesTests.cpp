/*
 * Tests the Assets.json loader's table of known classes: the texture and material queries by full
 * class path, and the table's order, uniqueness and short names. The order test walks
 * GetKnownClasses once, keeping a set of the paths seen so far. A parent listed after its child, a
 * duplicate or a second root is then reported at the class concerned, through SCOPED_TRACE.
 */
#include "AssetsJsonLoader.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
	using namespace StandInAssetsJson;

	TEST(KnownClasses, TextureAndMaterialQueriesFollowTheHierarchy)
	{
		struct FCase
		{
			const char* ClassPath;
			bool bIsTexture;
			bool bIsMaterial;
		};
		// Among these, only Texture2D and its listed subclasses count as textures, so TextureCube,
		// Texture and Texture2DArray do not. Only Material and PreviewMaterial count as materials,
		// not instances or interfaces.
		const FCase Cases[] = {
		    {"/Script/Engine.Texture2D", true, false},          {"/Script/Engine.LightMapTexture2D", true, false},
		    {"/Script/Engine.ShadowMapTexture2D", true, false}, {"/Script/Engine.TextureCube", false, false},
		    {"/Script/Engine.Texture", false, false},           {"/Script/Engine.Material", false, true},
		    {"/Script/UnrealEd.PreviewMaterial", false, true},  {"/Script/Engine.MaterialInstanceConstant", false, false},
		    {"/Script/Engine.MaterialInterface", false, false}, {"/Script/Engine.StaticMesh", false, false},
		    {"/Script/CoreUObject.Object", false, false},       {"Texture2D", false, false}, // short names are for Assets.json only
		    {"/Script/Engine.Texture2DArray", false, false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.ClassPath);
			EXPECT_EQ(IsTextureClass(Case.ClassPath), Case.bIsTexture);
			EXPECT_EQ(IsMaterialClass(Case.ClassPath), Case.bIsMaterial);
		}
	}

	TEST(KnownClasses, EveryParentIsListedBeforeItsChildren)
	{
		// Given the class table
		std::set<std::string> Seen;
		size_t RootCount = 0;

		// When it is walked in order
		for (const FKnownClassDesc& Class : GetKnownClasses())
		{
			SCOPED_TRACE(Class.ClassPath);
			// Then each class's parent came earlier, so the editor can build its class objects in one pass
			const std::string Parent = Class.ParentClassPath;
			if (Parent.empty())
			{
				++RootCount;
			}
			else
			{
				EXPECT_EQ(Seen.count(Parent), 1u);
			}
			EXPECT_TRUE(Seen.insert(Class.ClassPath).second) << "listed twice";
			// The short name must be the text after the last dot, such as Texture2D for
			// /Script/Engine.Texture2D.
			EXPECT_EQ(std::string(Class.ClassPath).substr(std::string(Class.ClassPath).rfind('.') + 1), Class.ShortName);
		}
		EXPECT_EQ(RootCount, 1u);
	}
} // namespace
