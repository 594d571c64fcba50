#include "Support/GoldenProject.h"

#include "Engine/EngineTypes.h"
#include "Engine/TextureDefines.h"
#include "PixelFormat.h"

#include <fstream>
#include <sstream>

namespace
{
	// Engine, plugin and game content of every kind the audits meet, in the registry's order.
	const StandIn::FAssetRecord MixedProject[] = {
	    {.ObjectPath = TEXT("/Engine/EngineResources/DefaultTexture.DefaultTexture"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .PackageState = StandIn::EPackageState::Loaded,
	     .SizeX = 256,
	     .SizeY = 256,
	     .PixelFormat = PF_B8G8R8A8,
	     .StreamingIndex = -1,
	     .LODGroup = TEXTUREGROUP_World,
	     .EstimatedTotal = {262144, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Maps/Harbor_BuiltData.HQ_Lightmap0_1"),
	     .ClassPath = TEXT("/Script/Engine.LightMapTexture2D"),
	     .SizeX = 2048,
	     .SizeY = 2048,
	     .PixelFormat = PF_DXT1,
	     .StreamingIndex = -1,
	     .LODGroup = TEXTUREGROUP_Lightmap,
	     .EstimatedTotal = {2796203, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Maps/Harbor_BuiltData.ShadowMapTexture2D_0"),
	     .ClassPath = TEXT("/Script/Engine.ShadowMapTexture2D"),
	     .SizeX = 1024,
	     .SizeY = 1024,
	     .PixelFormat = PF_G8,
	     .StreamingIndex = -1,
	     .LODGroup = TEXTUREGROUP_Shadowmap,
	     .EstimatedTotal = {1048576, 0, 0}},
	    {.ObjectPath = TEXT("/SomePlugin/Textures/T_PluginLogo.T_PluginLogo"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .SizeX = 1024,
	     .SizeY = 512,
	     .PixelFormat = PF_B8G8R8A8,
	     .StreamingIndex = -1,
	     .LODGroup = TEXTUREGROUP_UI,
	     .EstimatedTotal = {2097152, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Textures/T_Rock_D.T_Rock_D"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .SizeX = 4096,
	     .SizeY = 4096,
	     .PixelFormat = PF_DXT1,
	     .StreamingIndex = 3,
	     .LODGroup = TEXTUREGROUP_World,
	     .EstimatedTotal = {11184811, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Textures/T_Rock_N.T_Rock_N"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .SizeX = 4096,
	     .SizeY = 4096,
	     .PixelFormat = PF_BC5,
	     .StreamingIndex = 4,
	     .LODGroup = TEXTUREGROUP_WorldNormalMap,
	     .EstimatedTotal = {16777216, 5592405, 1048576}},
	    // Gives no estimate until its resource is built.
	    {.ObjectPath = TEXT("/Game/Textures/T_Unbuilt.T_Unbuilt"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .SizeX = 1024,
	     .SizeY = 1024,
	     .PixelFormat = PF_B8G8R8A8,
	     .StreamingIndex = 5,
	     .LODGroup = TEXTUREGROUP_World,
	     .EstimatedTotal = {0, 0, 9999},
	     .Exclusive = {4194304, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Textures/T_Broken.T_Broken"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .PackageState = StandIn::EPackageState::FailsToLoad,
	     .SizeX = 2048,
	     .SizeY = 2048,
	     .PixelFormat = PF_DXT1,
	     .StreamingIndex = -1,
	     .EstimatedTotal = {8388608, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Textures/T_Impostor.T_Impostor"), .ClassPath = TEXT("/Script/Engine.Texture2D"), .LoadsAsClassPath = TEXT("/Script/Engine.StaticMesh")},
	    {.ObjectPath = TEXT("/Game/Textures/T_Sky_Cube.T_Sky_Cube"), .ClassPath = TEXT("/Script/Engine.TextureCube"), .StreamingIndex = -1},
	    {.ObjectPath = TEXT("/Game/Textures/Ünïcødé/T_Façade_D.T_Façade_D"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .SizeX = 2048,
	     .SizeY = 2048,
	     .PixelFormat = PF_DXT5,
	     .StreamingIndex = 6,
	     .LODGroup = TEXTUREGROUP_World,
	     .EstimatedTotal = {5592405, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Textures/T_Emoji_😀.T_Emoji_😀"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .SizeX = 2048,
	     .SizeY = 1024,
	     .PixelFormat = PF_BC7,
	     .StreamingIndex = 7,
	     .LODGroup = TEXTUREGROUP_Effects,
	     .EstimatedTotal = {2796203, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Textures/T_100%_Grey.T_100%_Grey"),
	     .ClassPath = TEXT("/Script/Engine.Texture2D"),
	     .SizeX = 1024,
	     .SizeY = 1024,
	     .PixelFormat = PF_G16,
	     .StreamingIndex = 8,
	     .LODGroup = TEXTUREGROUP_World,
	     .EstimatedTotal = {2097152, 0, 0}},
	    {.ObjectPath = TEXT("/Game/Meshes/SM_Rock.SM_Rock"), .ClassPath = TEXT("/Script/Engine.StaticMesh"), .StreamingIndex = 9},
	    {.ObjectPath = TEXT("/Engine/EngineMaterials/WorldGridMaterial.WorldGridMaterial"),
	     .ClassPath = TEXT("/Script/Engine.Material"),
	     .PackageState = StandIn::EPackageState::Loaded,
	     .BlendMode = BLEND_Opaque},
	    {.ObjectPath = TEXT("/Engine/EngineMaterials/M_Decal.M_Decal"), .ClassPath = TEXT("/Script/Engine.Material"), .BlendMode = BLEND_Masked},
	    {.ObjectPath = TEXT("/Game/Materials/M_Glass.M_Glass"), .ClassPath = TEXT("/Script/Engine.Material"), .BlendMode = BLEND_Translucent},
	    {.ObjectPath = TEXT("/Game/Materials/M_Sparks.M_Sparks"), .ClassPath = TEXT("/Script/Engine.Material"), .BlendMode = BLEND_Additive},
	    {.ObjectPath = TEXT("/Game/Materials/M_Tint.M_Tint"), .ClassPath = TEXT("/Script/Engine.Material"), .BlendMode = BLEND_Modulate},
	    {.ObjectPath = TEXT("/Game/Materials/M_Composite.M_Composite"), .ClassPath = TEXT("/Script/Engine.Material"), .BlendMode = BLEND_AlphaComposite},
	    {.ObjectPath = TEXT("/Game/Materials/M_Holdout.M_Holdout"), .ClassPath = TEXT("/Script/Engine.Material"), .BlendMode = BLEND_AlphaHoldout},
	    {.ObjectPath = TEXT("/Game/Materials/M_Stained.M_Stained"), .ClassPath = TEXT("/Script/Engine.Material"), .BlendMode = BLEND_TranslucentColoredTransmittance},
	    {.ObjectPath = TEXT("/Game/Materials/M_Foliage.M_Foliage"), .ClassPath = TEXT("/Script/Engine.Material"), .bTwoSided = true, .BlendMode = BLEND_Masked},
	    {.ObjectPath = TEXT("/Game/Materials/M_Hair.M_Hair"), .ClassPath = TEXT("/Script/Engine.Material"), .bTwoSided = true, .BlendMode = BLEND_Translucent},
	    {.ObjectPath = TEXT("/SomePlugin/Materials/M_PluginPreview.M_PluginPreview"),
	     .ClassPath = TEXT("/Script/UnrealEd.PreviewMaterial"),
	     .bTwoSided = true,
	     .BlendMode = BLEND_Opaque},
	    {.ObjectPath = TEXT("/Game/Materials/MI_Glass_Tinted.MI_Glass_Tinted"),
	     .ClassPath = TEXT("/Script/Engine.MaterialInstanceConstant"),
	     .bTwoSided = true,
	     .BlendMode = BLEND_Translucent},
	    {.ObjectPath = TEXT("/Game/Materials/M_Missing.M_Missing"),
	     .ClassPath = TEXT("/Script/Engine.Material"),
	     .PackageState = StandIn::EPackageState::FailsToLoad,
	     .BlendMode = BLEND_Translucent},
	    {.ObjectPath = TEXT("/Game/Materials/M_Replaced.M_Replaced"),
	     .ClassPath = TEXT("/Script/Engine.Material"),
	     .LoadsAsClassPath = TEXT("/Script/Engine.MaterialInstanceConstant"),
	     .bTwoSided = true},
	};
} // namespace

void AddGoldenProject()
{
	for (const StandIn::FAssetRecord& Record : MixedProject)
	{
		StandIn::FProjectContent::AddAsset(Record);
	}
}

std::string GoldenReport(const char* Name)
{
	std::ifstream In(std::string(KQ_TESTS_DIR) + "/Golden/" + Name, std::ios::binary);
	std::ostringstream Text;
	Text << In.rdbuf();
	return Text.str();
}
