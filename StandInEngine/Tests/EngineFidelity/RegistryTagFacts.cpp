// Facts about what a texture's estimate from its registry tags reads: the record's tags, the
// disk-only query, the format and enum names, and the device profile's texture groups.
#include "CoreMinimal.h"
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetDataTagMap.h"
#include "DeviceProfiles/DeviceProfile.h"
#include "DeviceProfiles/DeviceProfileManager.h"
#include "Engine/Texture.h"
#include "Engine/TextureDefines.h"
#include "Engine/TextureLODSettings.h"
#include "PixelFormat.h"
#include "UObject/Class.h"

#include <concepts>
#include <type_traits>

namespace RegistryTagFacts
{
	// Inside a concept, naming an inaccessible or missing member makes the requirement false
	// rather than an error, which the negated assert at the end of the file relies on.
	template <typename T>
	concept CanNameMinResidentMipCountVariable = requires
	{
		T::GMinTextureResidentMipCount;
	};

	// Each names an overload of exactly that type, or does not compile. The 8-argument form is the
	// one every engine from 5.5 has; 5.8 deprecates it, so the caller silences the warning.
	using FNumericCalculateLODBias = int32 (UTextureLODSettings::*)(int32, int32, int32, int32, int32, int32, TextureMipGenSettings, bool) const;
	using FTextureCalculateLODBias = int32 (UTextureLODSettings::*)(const UTexture*, bool) const;
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	constexpr bool bHasNumericCalculateLODBias = requires
	{
		static_cast<FNumericCalculateLODBias>(&UTextureLODSettings::CalculateLODBias);
	};
	// Deprecation warnings apply again from here, including to the UTexture overload named next.
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
	constexpr bool bHasTextureCalculateLODBias = requires
	{
		static_cast<FTextureCalculateLODBias>(&UTextureLODSettings::CalculateLODBias);
	};
} // namespace RegistryTagFacts

// Tags.
static_assert(std::is_same_v<decltype(FAssetData::TagsAndValues), FAssetDataTagMapSharedView>, "FAssetData::TagsAndValues is a public FAssetDataTagMapSharedView");
// GetTagValue is a template, so this instantiates it with FString; the call is unevaluated, so the
// empty FName never looks up a tag.
static_assert(
    requires(const FAssetData& AssetData, FString& Text) {
	    {
		    AssetData.GetTagValue(FName(), Text)
		    } -> std::same_as<bool>;
    },
    "FAssetData::GetTagValue(FName, ValueType&) is a const template returning whether the tag is there; FString is one of its text forms");
// The tag result is pinned twice, by this alias and by FindTag's exact member type below, so code
// may spell it either way.
static_assert(std::is_same_v<FAssetDataTagMapSharedView::FFindTagResult, FAssetTagValueRef>, "FAssetDataTagMapSharedView::FFindTagResult is FAssetTagValueRef");
static_assert(std::is_same_v<decltype(&FAssetDataTagMapSharedView::FindTag), FAssetTagValueRef (FAssetDataTagMapSharedView::*)(FName) const>,
              "FAssetDataTagMapSharedView::FindTag(FName) is const and returns FAssetTagValueRef");
static_assert(std::is_same_v<decltype(&FAssetTagValueRef::IsSet), bool (FAssetTagValueRef::*)() const>, "FAssetTagValueRef::IsSet() is const and returns bool");
static_assert(std::is_same_v<decltype(&FAssetTagValueRef::AsString), FString (FAssetTagValueRef::*)() const>, "FAssetTagValueRef::AsString() is const and returns FString");
// FARFilter() is evaluated in a constant expression here, so the default must be a compile-time
// false; a query that wants only the saved tags must set the flag itself.
static_assert(std::is_same_v<decltype(FARFilter::bIncludeOnlyOnDiskAssets), bool> && !FARFilter().bIncludeOnlyOnDiskAssets,
              "FARFilter::bIncludeOnlyOnDiskAssets is a public bool, false by default (a loaded asset's tags replace the saved ones)");

// Names.
static_assert(std::is_same_v<decltype(&GetPixelFormatFromString), EPixelFormat (*)(const TCHAR*)>,
              "GetPixelFormatFromString(const TCHAR*) is a free function returning EPixelFormat (it takes the identifier, PF_ included)");
// Taking the address pins both parameters, flags included; the call after it, with the flags left
// out, is what shows they have a default.
static_assert(std::is_same_v<decltype(&UEnum::GetValueByNameString), int64 (UEnum::*)(const FString&, EGetByNameFlags) const>,
              "UEnum::GetValueByNameString(const FString&, EGetByNameFlags) is const and returns int64 (INDEX_NONE when no name matches)");
static_assert(
    requires(const UEnum& Enum, const FString& Name) {
	    {
		    Enum.GetValueByNameString(Name)
		    } -> std::same_as<int64>;
    },
    "UEnum::GetValueByNameString defaults its flags");
// decltype leaves each StaticEnum call unevaluated, so only the declared UEnum* result is checked
// for the three enums.
static_assert(std::is_same_v<decltype(StaticEnum<TextureGroup>()), UEnum*> && std::is_same_v<decltype(StaticEnum<TextureMipGenSettings>()), UEnum*> &&
                  std::is_same_v<decltype(StaticEnum<ETexturePowerOfTwoSetting::Type>()), UEnum*>,
              "TextureGroup, TextureMipGenSettings and ETexturePowerOfTwoSetting::Type are reflected enums");
// With Project32 at 65 directly before MAX at 66, a texture group stored as an integer is valid
// from 0 to 65.
static_assert(TEXTUREGROUP_MAX == 66 && TEXTUREGROUP_Project32 == 65 && TEXTUREGROUP_16BitData == 33, "TextureGroup has 32 project groups and TEXTUREGROUP_MAX = 66 (5.8 has 48)");
// MAX at 22 makes stored values 0 to 21 valid; only FromTextureGroup, SimpleAverage and NoMipmaps
// are pinned, so the other entries may move without failing this assert.
static_assert(TMGS_FromTextureGroup == 0 && TMGS_SimpleAverage == 1 && TMGS_NoMipmaps == 13 && TMGS_MAX == 22, "TextureMipGenSettings: FromTextureGroup 0, NoMipmaps 13, MAX 22");
// All six values are pinned, so a stored integer from 0 to 5 maps to the same setting; the
// namespace scopes the names, which are written ETexturePowerOfTwoSetting::None while the type is
// ETexturePowerOfTwoSetting::Type.
static_assert(ETexturePowerOfTwoSetting::None == 0 && ETexturePowerOfTwoSetting::PadToPowerOfTwo == 1 && ETexturePowerOfTwoSetting::PadToSquarePowerOfTwo == 2 &&
                  ETexturePowerOfTwoSetting::StretchToPowerOfTwo == 3 && ETexturePowerOfTwoSetting::StretchToSquarePowerOfTwo == 4 &&
                  ETexturePowerOfTwoSetting::ResizeToSpecificResolution == 5,
              "ETexturePowerOfTwoSetting::Type is a namespaced enum from None = 0 to ResizeToSpecificResolution = 5");

// The active device profile's texture groups.
static_assert(std::is_same_v<decltype(&UDeviceProfileManager::Get), UDeviceProfileManager& (*)(bool)>,
              "UDeviceProfileManager::Get(bool) is static and returns UDeviceProfileManager&");
// The pointer check above cannot show default arguments; calling Get() with none does.
static_assert(
    requires {
	    {
		    UDeviceProfileManager::Get()
		    } -> std::same_as<UDeviceProfileManager&>;
    },
    "UDeviceProfileManager::Get defaults bFromPostCDOContruct");
// The profile and its LOD settings are reached through two calls returning raw pointers, so these
// types alone do not rule out null.
static_assert(std::is_same_v<decltype(&UDeviceProfileManager::GetActiveProfile), UDeviceProfile* (UDeviceProfileManager::*)() const>,
              "UDeviceProfileManager::GetActiveProfile() is const and returns UDeviceProfile*");
static_assert(std::is_same_v<decltype(&UDeviceProfile::GetTextureLODSettings), UTextureLODSettings* (UDeviceProfile::*)() const>,
              "UDeviceProfile::GetTextureLODSettings() is const and returns UTextureLODSettings*");
// A UDeviceProfile* therefore converts implicitly to UTextureLODSettings*.
static_assert(std::is_base_of_v<UTextureLODSettings, UDeviceProfile>, "UDeviceProfile derives from UTextureLODSettings");
// Both CalculateLODBias forms must exist at once; each flag already fails to compile without its
// overload, so these asserts chiefly carry the full signature in their messages.
static_assert(
    RegistryTagFacts::bHasNumericCalculateLODBias,
    "UTextureLODSettings::CalculateLODBias(Width, Height, MaxSize, LODGroup, LODBias, NumCinematicMipLevels, TextureMipGenSettings, bVirtualTexture) is const and returns int32");
static_assert(RegistryTagFacts::bHasTextureCalculateLODBias, "UTextureLODSettings::CalculateLODBias(const UTexture*, bool bIncCinematicMips) is const and returns int32");
// Calling through a const settings object with one argument shows the method is const and its bool
// has a default.
static_assert(
    requires(const UTextureLODSettings& Settings, const UTexture* Texture) {
	    {
		    Settings.CalculateLODBias(Texture)
		    } -> std::same_as<int32>;
    },
    "UTextureLODSettings::CalculateLODBias(const UTexture*) defaults bIncCinematicMips");
// The parameter is a plain int32, so a group read as an integer is passed without a cast to
// TextureGroup.
static_assert(std::is_same_v<decltype(&UTextureLODSettings::GetTextureMipGenSettings), TextureMipGenSettings (UTextureLODSettings::*)(int32) const>,
              "UTextureLODSettings::GetTextureMipGenSettings(int32) is const and returns TextureMipGenSettings");
static_assert(std::is_same_v<decltype(&UTexture::GetStaticMinTextureResidentMipCount), int32 (*)()>, "UTexture::GetStaticMinTextureResidentMipCount() is static and returns int32");
// The concept turns the access error into false, so this compiles while the member is protected
// and fails if it becomes reachable from here.
static_assert(!RegistryTagFacts::CanNameMinResidentMipCountVariable<UTexture>,
              "UTexture::GMinTextureResidentMipCount is protected: read it through GetStaticMinTextureResidentMipCount");
