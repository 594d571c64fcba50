// Facts about how the engine names its enums' values for output: pixel formats, texture groups and
// reflected enums.
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/Texture.h"
#include "Materials/Material.h"
#include "PixelFormat.h"
#include "UObject/Class.h"

#include <type_traits>

namespace EnumNameFacts
{
	// Called through the type with no object, so the concept is true only for a static member that
	// accepts BLEND_Opaque; UMaterial must not have one.
	template <typename T>
	concept HasBlendModeString = requires
	{
		T::GetBlendModeString(BLEND_Opaque);
	};
} // namespace EnumNameFacts

static_assert(std::is_same_v<decltype(&GetPixelFormatString), const TCHAR* (*)(EPixelFormat)>, "GetPixelFormatString(EPixelFormat) is a free function returning const TCHAR*");
static_assert(std::is_same_v<decltype(&UTexture::GetTextureGroupString), const TCHAR* (*)(TextureGroup)>,
              "UTexture::GetTextureGroupString(TextureGroup) is static and returns const TCHAR*");
static_assert(!EnumNameFacts::HasBlendModeString<UMaterial>,
              "UMaterial::GetBlendModeString is not exported by the engine (a plugin call does not link), so the stand-in does not declare it");
// StaticEnum gives the reflected enum, whose GetNameStringByValue takes the blend mode's value as
// int64 and returns its name as an FString, in place of the unexported material helper.
static_assert(std::is_same_v<decltype(StaticEnum<EBlendMode>()), UEnum*>, "StaticEnum<EBlendMode>() returns UEnum*");
static_assert(std::is_same_v<decltype(std::declval<const UEnum&>().GetNameStringByValue(int64(0))), FString>, "UEnum::GetNameStringByValue(int64) is const and returns FString");
