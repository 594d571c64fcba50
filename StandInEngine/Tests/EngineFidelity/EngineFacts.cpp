// Facts about the Engine module's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/StreamableRenderAsset.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureDefines.h"
#include "Materials/Material.h"
#include "Materials/MaterialInterface.h"
#include "Subsystems/Subsystem.h"
#include "Subsystems/SubsystemCollection.h"

#include <concepts>
#include <type_traits>

namespace EngineFacts
{
	// Accessibility is checked inside the requires-expression, so a protected or private member
	// makes the concept false instead of stopping the build; the asserts below need it false.
	template <typename AssetType>
	concept CanNameStreamingIndex = requires(AssetType& Asset)
	{
		Asset.StreamingIndex;
	};

	// This one is asserted true: LODGroup must stay a member that plain outside code can name on a
	// texture.
	template <typename TextureType>
	concept CanNameLODGroup = requires(TextureType& Texture)
	{
		Texture.LODGroup;
	};

	// The collection is taken as const, so this tests the exact call a plugin would make through a
	// const reference; protected access turns it false.
	template <typename CollectionType>
	concept CanCallGetSubsystemInternal = requires(const CollectionType& Collection, UClass* Class)
	{
		Collection.GetSubsystemInternal(Class);
	};

	// Each compiles only while the member is virtual with this signature.
	struct FTexture2DOverridesGetResourceSizeEx : UTexture2D
	{
		// Declared only, never defined or called, so no body is needed; a const qualifier here
		// would not match the engine's non-const member, and the struct would fail.
		void GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize) override;
	};
	// Both functions are checked in one struct, so either one losing virtual, changing constness
	// or changing its return type stops the build.
	struct FTextureOverridesBuildState : UTexture
	{
		bool IsDefaultTexture() const override;
		void BlockOnAnyAsyncBuild() override;
	};
	// Overriding through UTexture2D proves the function is still virtual when reached from the
	// subclass the plugin holds, not only from UTexture.
	struct FTexture2DOverridesIsCurrentlyVirtualTextured : UTexture2D
	{
		bool IsCurrentlyVirtualTextured() const override;
	};
	// GetCachedLODBias is checked on UStreamableRenderAsset as well as on UTexture, so it must be
	// virtual at both levels.
	struct FStreamableRenderAssetOverridesGetCachedLODBias : UStreamableRenderAsset
	{
		int32 GetCachedLODBias() const override;
	};
	struct FTextureOverridesGetCachedLODBias : UTexture
	{
		int32 GetCachedLODBias() const override;
	};

	// The static member is named through the type, with no object, so a protected static makes
	// this false just as a private instance member would.
	template <typename TextureType>
	concept CanNameMinResidentMipCount = requires
	{
		TextureType::GMinTextureResidentMipCount;
	};
	// This must stay false for FTexturePlatformData, as the last assert in the file requires.
	template <typename DataType>
	concept CanNameStandInPlatformData = requires(DataType& Data)
	{
		Data.StandInNumMips;
	};
	// The same pair is overridden on UMaterial and on UMaterialInterface, so both functions must
	// be virtual in the interface class and not only in the material.
	struct FMaterialOverridesBlendModeAndTwoSided : UMaterial
	{
		EBlendMode GetBlendMode() const override;
		bool IsTwoSided() const override;
	};
	struct FMaterialInterfaceOverridesBlendModeAndTwoSided : UMaterialInterface
	{
		EBlendMode GetBlendMode() const override;
		bool IsTwoSided() const override;
	};
	// All three lifecycle functions must stay virtual with these exact parameters; Initialize
	// takes the collection by non-const reference.
	struct FSubsystemOverridesLifecycle : USubsystem
	{
		bool ShouldCreateSubsystem(UObject* Outer) const override;
		void Initialize(FSubsystemCollectionBase& Collection) override;
		void Deinitialize() override;
	};

	// A subclass reaches the protected lookup, as the engine's typed collections do.
	struct FCollectionReachesGetSubsystemInternal : FSubsystemCollectionBase
	{
		// Inside a subclass the protected member can be named, and its member-pointer type keeps
		// FSubsystemCollectionBase as its class because that is where it is declared, hence the
		// comparison type.
		static_assert(std::is_same_v<decltype(&FCollectionReachesGetSubsystemInternal::GetSubsystemInternal), USubsystem* (FSubsystemCollectionBase::*)(UClass*) const>,
		              "FSubsystemCollectionBase::GetSubsystemInternal(UClass*) is const, returns USubsystem* and is reachable from a subclass");
	};
} // namespace EngineFacts

// Checked on the base and on UTexture2D, so a subclass redeclaring the member in public would also
// fail.
static_assert(!EngineFacts::CanNameStreamingIndex<UStreamableRenderAsset> && !EngineFacts::CanNameStreamingIndex<UTexture2D>,
              "UStreamableRenderAsset::StreamingIndex is protected: the plugin cannot read it");
// GetStreamingIndex is the public way to read the same slot.
static_assert(std::is_same_v<decltype(&UStreamableRenderAsset::GetStreamingIndex), int32 (UStreamableRenderAsset::*)() const>,
              "UStreamableRenderAsset::GetStreamingIndex() is public, const and returns int32");

// decltype on an unparenthesised member gives its declared type, so a plain TextureGroup field
// would fail the second half even while the concept passed.
static_assert(EngineFacts::CanNameLODGroup<UTexture2D> && std::is_same_v<decltype(UTexture::LODGroup), TEnumAsByte<enum TextureGroup>>,
              "UTexture::LODGroup is a public TEnumAsByte<TextureGroup>");
static_assert(TEXTUREGROUP_UI == 16, "TextureGroup TEXTUREGROUP_UI is 16");

static_assert(std::is_same_v<decltype(&UTexture2D::GetSizeX), int32 (UTexture2D::*)() const>, "UTexture2D::GetSizeX() is const and returns int32");
static_assert(std::is_same_v<decltype(&UTexture2D::GetSizeY), int32 (UTexture2D::*)() const>, "UTexture2D::GetSizeY() is const and returns int32");
// A member pointer shows the parameter but not its default, because a default argument is not part
// of a function's type.
static_assert(std::is_same_v<decltype(&UTexture2D::GetPixelFormat), EPixelFormat (UTexture2D::*)(uint32) const>,
              "UTexture2D::GetPixelFormat(uint32) is const and returns EPixelFormat");
// Calling with no arguments in an unevaluated requires-expression is how the default layer index
// is checked.
static_assert(
    requires(const UTexture2D& Texture) {
	    {
		    Texture.GetPixelFormat()
		    } -> std::same_as<EPixelFormat>;
    },
    "UTexture2D::GetPixelFormat defaults its layer index");
static_assert(std::is_same_v<decltype(&UTexture2D::GetResourceSizeEx), void (UTexture2D::*)(FResourceSizeEx&)>,
              "UTexture2D::GetResourceSizeEx(FResourceSizeEx&) is a non-const override returning void");

static_assert(std::is_same_v<decltype(&UTexture::BlockOnAnyAsyncBuild), void (UTexture::*)()>,
              "UTexture::BlockOnAnyAsyncBuild() is a non-const virtual returning void, declared in UTexture (editor builds)");
static_assert(std::is_same_v<decltype(&UTexture::IsDefaultTexture), bool (UTexture::*)() const>, "UTexture::IsDefaultTexture() is a const virtual returning bool (editor builds)");

static_assert(std::is_same_v<decltype(&UMaterial::GetBlendMode), EBlendMode (UMaterial::*)() const>, "UMaterial::GetBlendMode() is const and returns EBlendMode");
static_assert(std::is_same_v<decltype(&UMaterial::IsTwoSided), bool (UMaterial::*)() const>, "UMaterial::IsTwoSided() is const and returns bool");
static_assert(std::is_base_of_v<UMaterialInterface, UMaterial>, "UMaterial derives from UMaterialInterface");
// is_convertible_v to int holds only for an unscoped enum, which lets blend modes be compared with
// integers without a cast.
static_assert(BLEND_Opaque == 0 && BLEND_Translucent == 2 && BLEND_AlphaComposite == 5 && BLEND_MAX == 8 && std::is_convertible_v<EBlendMode, int>,
              "EBlendMode is an unscoped enum with BLEND_Translucent = 2, BLEND_AlphaComposite = 5, BLEND_MAX = 8");
static_assert(BLEND_Additive == 3 && BLEND_Modulate == 4 && BLEND_AlphaHoldout == 6 && BLEND_TranslucentColoredTransmittance == 7,
              "EBlendMode has BLEND_Additive = 3, BLEND_Modulate = 4, BLEND_AlphaHoldout = 6 and Substrate's BLEND_TranslucentColoredTransmittance = 7");
// Because the aliases share their targets' values, a switch over EBlendMode cannot list an alias
// and its target as separate cases.
static_assert(BLEND_TranslucentGreyTransmittance == BLEND_Translucent && BLEND_ColoredTransmittanceOnly == BLEND_Modulate,
              "EBlendMode's aliases: BLEND_TranslucentGreyTransmittance is BLEND_Translucent, BLEND_ColoredTransmittanceOnly is BLEND_Modulate");

static_assert(std::is_base_of_v<USubsystem, UDynamicSubsystem>, "UDynamicSubsystem derives from USubsystem");
// Paired with the subclass struct above: the lookup exists with that signature yet cannot be
// called from outside the class hierarchy.
static_assert(!EngineFacts::CanCallGetSubsystemInternal<FSubsystemCollectionBase>,
              "FSubsystemCollectionBase::GetSubsystemInternal is protected: the plugin goes through GetEditorSubsystem<T>");

// The stand-in's own data on engine assets, which the engine computes from data the stand-in has
// not got, is out of the plugin's reach: it sits behind StandIn/AssetContentSeam.h.
namespace EngineFacts
{
	template <typename T>
	concept CanNameStandInContent = requires(T& Asset)
	{
		Asset.StandInContent;
	};
	template <typename T>
	concept CanNameStandInMeasureCounts = requires(T& Asset)
	{
		Asset.StandInMeasureCounts;
	};
	template <typename T>
	concept CanNameStandInBuildState = requires(T& Asset)
	{
		Asset.StandInBuildState;
	};
	template <typename T>
	concept CanCallStandInPostCompilation = requires(T& Asset)
	{
		Asset.StandInPostCompilation();
	};
} // namespace EngineFacts
// Post-compilation is checked on UTexture too, since the member could sit on either class.
static_assert(!EngineFacts::CanNameStandInBuildState<UTexture2D> && !EngineFacts::CanCallStandInPostCompilation<UTexture2D> &&
                  !EngineFacts::CanCallStandInPostCompilation<UTexture>,
              "UTexture and UTexture2D show no build state the engine's classes do not have (the stand-in's is private)");
static_assert(!EngineFacts::CanNameStandInContent<UTexture2D> && !EngineFacts::CanNameStandInMeasureCounts<UTexture2D>,
              "UTexture2D shows no data the engine's class does not have (the stand-in's content is private)");

static_assert(std::is_same_v<decltype(&UTexture::IsCurrentlyVirtualTextured), bool (UTexture::*)() const>,
              "UTexture::IsCurrentlyVirtualTextured() is a public const virtual returning bool, in every build");
static_assert(std::is_same_v<decltype(&UTexture2D::GetNumMips), int32 (UTexture2D::*)() const>, "UTexture2D::GetNumMips() is const and returns int32");
// GetPlatformData is overloaded on constness, so each form is picked by casting to its exact
// member-pointer type; taking its address without a cast would be ambiguous.
static_assert(std::is_same_v<decltype(static_cast<FTexturePlatformData* (UTexture2D::*)()>(&UTexture2D::GetPlatformData)), FTexturePlatformData* (UTexture2D::*)()> &&
                  std::is_same_v<decltype(static_cast<const FTexturePlatformData* (UTexture2D::*)() const>(&UTexture2D::GetPlatformData)),
                                 const FTexturePlatformData* (UTexture2D::*)() const>,
              "UTexture2D::GetPlatformData() has a non-const form returning FTexturePlatformData* and a const one returning const FTexturePlatformData*");
// The returned size is int64, so keeping it in int64 avoids cutting a large payload down to int32.
static_assert(std::is_same_v<decltype(&FTexturePlatformData::GetPayloadSize), int64 (FTexturePlatformData::*)(int32) const>,
              "FTexturePlatformData::GetPayloadSize(int32 MipBias) is const and returns int64");
static_assert(std::is_same_v<decltype(&UTexture::GetCachedLODBias), int32 (UTexture::*)() const> &&
                  std::is_same_v<decltype(&UStreamableRenderAsset::GetCachedLODBias), int32 (UStreamableRenderAsset::*)() const>,
              "GetCachedLODBias() is a const virtual of UStreamableRenderAsset returning int32, which UTexture overrides");
// decltype on a bit-field member gives its declared type, uint8, although only one bit is stored.
static_assert(std::is_same_v<decltype(UStreamableRenderAsset::NeverStream), uint8>, "UStreamableRenderAsset::NeverStream is a public uint8 (a one-bit field)");
// The address of a static member function is a plain function pointer, not a member pointer, hence
// the int32 (*)() type.
static_assert(std::is_same_v<decltype(&UTexture::GetStaticMinTextureResidentMipCount), int32 (*)()>,
              "UTexture::GetStaticMinTextureResidentMipCount() is a public static returning int32");
static_assert(!EngineFacts::CanNameMinResidentMipCount<UTexture>, "UTexture::GMinTextureResidentMipCount is protected: read it through GetStaticMinTextureResidentMipCount()");
static_assert(!EngineFacts::CanNameStandInPlatformData<FTexturePlatformData>, "FTexturePlatformData shows no data the engine's struct does not have (the stand-in's is private)");
