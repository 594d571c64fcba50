#include "RegistryTextureEstimate.h"

#include "AssetRegistry/AssetData.h"
#include "DeviceProfiles/DeviceProfile.h"
#include "DeviceProfiles/DeviceProfileManager.h"
#include "Engine/Texture.h"
#include "Engine/TextureLODSettings.h"
#include "ReportMegabytes.h"
#include "UObject/Class.h"

namespace
{
	// The largest side a texture that is not virtual is built at; larger sources are halved.
	constexpr int32 RegistryLargestBuiltSide = 16384;
	// A source side the estimate takes at all; larger texts are not a texture's.
	constexpr int64 RegistryLargestSourceSide = 1 << 20;
	// A LOD bias beyond this many mips is no bias a texture can have.
	constexpr int64 RegistryLargestLODBias = 64;

	// The registry's tag names, made once.
	struct FRegistryTextureTagNames
	{
		FName Dimensions{TEXT("Dimensions")};
		FName Format{TEXT("Format")};
		FName LODGroup{TEXT("LODGroup")};
		FName LODBias{TEXT("LODBias")};
		FName NeverStream{TEXT("NeverStream")};
		FName VirtualTextureStreaming{TEXT("VirtualTextureStreaming")};
		FName MipGenSettings{TEXT("MipGenSettings")};
		FName MaxTextureSize{TEXT("MaxTextureSize")};
		FName PowerOfTwoMode{TEXT("PowerOfTwoMode")};
	};

	// Whether two texts are the same, character for character, ASCII letters ignoring case when
	// asked; a million records compare a few texts each, so without FString's general compare.
	bool AreRegistryTextsEqual(const TCHAR* A, const TCHAR* B, bool bIgnoreCase)
	{
		for (;; ++A, ++B)
		{
			TCHAR CharA = *A;
			TCHAR CharB = *B;
			if (bIgnoreCase)
			{
				CharA = (CharA >= TEXT('A') && CharA <= TEXT('Z')) ? (TCHAR)(CharA + (TEXT('a') - TEXT('A'))) : CharA;
				CharB = (CharB >= TEXT('A') && CharB <= TEXT('Z')) ? (TCHAR)(CharB + (TEXT('a') - TEXT('A'))) : CharB;
			}
			if (CharA != CharB)
			{
				return false;
			}
			if (CharA == TEXT('\0'))
			{
				return true;
			}
		}
	}

	// The last few texts one tag had and what they read as: a project's records share a handful
	// of formats, groups and settings, so most records need no lookup by name.
	struct FRegistryRecentTexts
	{
		static constexpr int32 Capacity = 8;
		FString Texts[Capacity];
		int64 Values[Capacity] = {};
		int32 Num = 0;
		int32 Next = 0;

		const int64* Find(const FString& Text) const
		{
			for (int32 Index = 0; Index < Num; ++Index)
			{
				if (Texts[Index].Len() == Text.Len() && AreRegistryTextsEqual(*Texts[Index], *Text, false))
				{
					return &Values[Index];
				}
			}
			return nullptr;
		}

		void Add(const FString& Text, int64 Value)
		{
			Texts[Next] = Text;
			Values[Next] = Value;
			Next = (Next + 1) % Capacity;
			Num = Num < Capacity ? Num + 1 : Capacity;
		}
	};

	struct FRegistryTagLookups
	{
		// Each tag's text, read into one string the run keeps, so reading makes no allocation.
		FString Text;
		FRegistryRecentTexts Formats;
		FRegistryRecentTexts Groups;
		FRegistryRecentTexts MipGenSettings;
		FRegistryRecentTexts PowerOfTwoModes;
	};

	// Reads the whole number at Text[Index], optionally signed, up to Stop (a character, or 0 for
	// the text's end); false unless there is at least one digit, every character is a digit and
	// the value stays within MaxMagnitude.
	bool ParseRegistryWholeNumber(const TCHAR*& Text, TCHAR Stop, bool bSigned, int64 MaxMagnitude, int64& OutValue)
	{
		bool bNegative = false;
		if (bSigned && (*Text == TEXT('-') || *Text == TEXT('+')))
		{
			bNegative = *Text == TEXT('-');
			++Text;
		}
		int64 Value = 0;
		int32 NumDigits = 0;
		for (; *Text != Stop; ++Text)
		{
			if (*Text < TEXT('0') || *Text > TEXT('9'))
			{
				return false;
			}
			Value = Value * 10 + (*Text - TEXT('0'));
			++NumDigits;
			if (Value > MaxMagnitude)
			{
				return false;
			}
		}
		OutValue = bNegative ? -Value : Value;
		return NumDigits > 0;
	}

	bool ParseRegistryInteger(const FString& Text, bool bSigned, int64 MaxMagnitude, int64& OutValue)
	{
		const TCHAR* Chars = *Text;
		return ParseRegistryWholeNumber(Chars, TEXT('\0'), bSigned, MaxMagnitude, OutValue);
	}

	// "%dx%d", as the engine writes a source size; both sides above 0.
	bool ParseRegistryDimensions(const FString& Text, int32& OutX, int32& OutY)
	{
		const TCHAR* Chars = *Text;
		int64 X = 0;
		int64 Y = 0;
		if (!ParseRegistryWholeNumber(Chars, TEXT('x'), false, RegistryLargestSourceSide, X))
		{
			return false;
		}
		++Chars;
		if (!ParseRegistryWholeNumber(Chars, TEXT('\0'), false, RegistryLargestSourceSide, Y) || X <= 0 || Y <= 0)
		{
			return false;
		}
		OutX = (int32)X;
		OutY = (int32)Y;
		return true;
	}

	// A flag property's export text.
	bool ParseRegistryBool(const FString& Text, bool& OutValue)
	{
		const bool bTrue = AreRegistryTextsEqual(*Text, TEXT("True"), true);
		if (bTrue || AreRegistryTextsEqual(*Text, TEXT("False"), true))
		{
			OutValue = bTrue;
			return true;
		}
		return false;
	}

	// The value of an enum tag's name, below Count; false for a name the enum does not have.
	bool ParseRegistryEnum(UEnum* Enum, const FString& Text, int64 Count, FRegistryRecentTexts& Recent, int64& OutValue)
	{
		const int64* Known = Recent.Find(Text);
		const int64 Value = Known ? *Known : Enum->GetValueByNameString(Text);
		if (Known == nullptr)
		{
			Recent.Add(Text, Value);
		}
		if (Value == INDEX_NONE || Value < 0 || Value >= Count)
		{
			return false;
		}
		OutValue = Value;
		return true;
	}

	// The format a Format tag names: mostly its short name, without the identifier's PF_, and
	// "unknown" for a texture saved without platform data.
	EPixelFormat ParseRegistryFormat(const FString& Text, FRegistryRecentTexts& Recent)
	{
		if (const int64* Known = Recent.Find(Text))
		{
			return (EPixelFormat)*Known;
		}
		const FString Identifier = Text.StartsWith(TEXT("PF_"), ESearchCase::CaseSensitive) ? Text : FString(TEXT("PF_")) + Text;
		const EPixelFormat PixelFormat = GetPixelFormatFromString(*Identifier);
		Recent.Add(Text, (int64)PixelFormat);
		return PixelFormat;
	}

	int32 RegistryNextPowerOfTwo(int32 Side)
	{
		int32 PowerOfTwo = 1;
		while (PowerOfTwo < Side && PowerOfTwo < (1 << 30))
		{
			PowerOfTwo *= 2;
		}
		return PowerOfTwo;
	}

	// The full chain's length: one mip per halving of the larger side, down to one pixel.
	int32 RegistryFullMipCount(int32 SizeX, int32 SizeY)
	{
		int32 Largest = SizeX > SizeY ? SizeX : SizeY;
		int32 NumMips = 1;
		while (Largest > 1)
		{
			Largest /= 2;
			++NumMips;
		}
		return NumMips;
	}
} // namespace

namespace
{
	bool EstimateRegistryTexture(const FAssetData& AssetData, const UTextureLODSettings& LODSettings, FRegistryTagLookups& Lookups, FKestraneQORINTextureTagEstimate& Out)
	{
		static const FRegistryTextureTagNames Names;

		// The two tags a measure cannot do without.
		FString& Text = Lookups.Text;
		int32 SourceX = 0;
		int32 SourceY = 0;
		if (!AssetData.GetTagValue(Names.Dimensions, Text) || !ParseRegistryDimensions(Text, SourceX, SourceY))
		{
			return false;
		}
		if (!AssetData.GetTagValue(Names.Format, Text))
		{
			return false;
		}
		const EPixelFormat PixelFormat = ParseRegistryFormat(Text, Lookups.Formats);
		if (PixelFormat == PF_Unknown || GPixelFormats[PixelFormat].BlockSizeX <= 0 || GPixelFormats[PixelFormat].BlockSizeY <= 0 || GPixelFormats[PixelFormat].BlockBytes <= 0)
		{
			return false;
		}

		// Every other tag may be missing (a save before it existed): the property's default stands in.
		int64 Value = 0;
		TextureGroup LODGroup = TEXTUREGROUP_World;
		if (AssetData.GetTagValue(Names.LODGroup, Text))
		{
			if (!ParseRegistryEnum(StaticEnum<TextureGroup>(), Text, TEXTUREGROUP_MAX, Lookups.Groups, Value))
			{
				return false;
			}
			LODGroup = (TextureGroup)Value;
		}
		int32 LODBias = 0;
		if (AssetData.GetTagValue(Names.LODBias, Text))
		{
			if (!ParseRegistryInteger(Text, true, RegistryLargestLODBias, Value))
			{
				return false;
			}
			LODBias = (int32)Value;
		}
		bool bNeverStream = false;
		if (AssetData.GetTagValue(Names.NeverStream, Text) && !ParseRegistryBool(Text, bNeverStream))
		{
			return false;
		}
		bool bVirtual = false;
		if (AssetData.GetTagValue(Names.VirtualTextureStreaming, Text) && !ParseRegistryBool(Text, bVirtual))
		{
			return false;
		}
		TextureMipGenSettings MipGenSettings = TMGS_FromTextureGroup;
		if (AssetData.GetTagValue(Names.MipGenSettings, Text))
		{
			if (!ParseRegistryEnum(StaticEnum<TextureMipGenSettings>(), Text, TMGS_MAX, Lookups.MipGenSettings, Value))
			{
				return false;
			}
			MipGenSettings = (TextureMipGenSettings)Value;
		}
		int32 MaxTextureSize = 0;
		if (AssetData.GetTagValue(Names.MaxTextureSize, Text))
		{
			if (!ParseRegistryInteger(Text, false, RegistryLargestSourceSide, Value))
			{
				return false;
			}
			MaxTextureSize = (int32)Value;
		}
		ETexturePowerOfTwoSetting::Type PowerOfTwoMode = ETexturePowerOfTwoSetting::None;
		if (AssetData.GetTagValue(Names.PowerOfTwoMode, Text))
		{
			// The specific resolution a texture is resized to is no tag, so its size is not known.
			if (!ParseRegistryEnum(StaticEnum<ETexturePowerOfTwoSetting::Type>(), Text, ETexturePowerOfTwoSetting::ResizeToSpecificResolution, Lookups.PowerOfTwoModes, Value))
			{
				return false;
			}
			PowerOfTwoMode = (ETexturePowerOfTwoSetting::Type)Value;
		}

		// The built size: the power-of-two setting first, then the size limits, halving both sides.
		int32 SizeX = SourceX;
		int32 SizeY = SourceY;
		switch (PowerOfTwoMode)
		{
		case ETexturePowerOfTwoSetting::PadToPowerOfTwo:
		case ETexturePowerOfTwoSetting::StretchToPowerOfTwo:
			SizeX = RegistryNextPowerOfTwo(SizeX);
			SizeY = RegistryNextPowerOfTwo(SizeY);
			break;
		case ETexturePowerOfTwoSetting::PadToSquarePowerOfTwo:
		case ETexturePowerOfTwoSetting::StretchToSquarePowerOfTwo:
			SizeX = RegistryNextPowerOfTwo(SizeX > SizeY ? SizeX : SizeY);
			SizeY = SizeX;
			break;
		default:
			break;
		}
		const auto Halve = [&SizeX, &SizeY](int32 Limit)
		{
			while (SizeX > Limit || SizeY > Limit)
			{
				SizeX = SizeX > 1 ? SizeX / 2 : 1;
				SizeY = SizeY > 1 ? SizeY / 2 : 1;
			}
		};
		if (MaxTextureSize > 0)
		{
			Halve(MaxTextureSize);
		}
		if (!bVirtual)
		{
			Halve(RegistryLargestBuiltSide);
		}

		// The group's own setting stands for a texture that takes it from its group.
		const TextureMipGenSettings BuiltMipGen = MipGenSettings == TMGS_FromTextureGroup ? LODSettings.GetTextureMipGenSettings(LODGroup) : MipGenSettings;
		const int32 NumMips = BuiltMipGen == TMGS_NoMipmaps ? 1 : RegistryFullMipCount(SizeX, SizeY);
		// The form every engine from 5.5 has; 5.8 deprecates it for one that adds a minimum size.
		PRAGMA_DISABLE_DEPRECATION_WARNINGS
		const int32 LODBiasMips = LODSettings.CalculateLODBias(SizeX, SizeY, MaxTextureSize, LODGroup, LODBias, 0, MipGenSettings, bVirtual);
		PRAGMA_ENABLE_DEPRECATION_WARNINGS
		const int32 NumMipsAllowed = NumMips - LODBiasMips > 1 ? NumMips - LODBiasMips : 1;
		const int32 FirstMip = NumMips - NumMipsAllowed;
		const int32 TopX = (SizeX >> FirstMip) > 1 ? (SizeX >> FirstMip) : 1;
		const int32 TopY = (SizeY >> FirstMip) > 1 ? (SizeY >> FirstMip) : 1;

		Out.SizeX = SizeX;
		Out.SizeY = SizeY;
		Out.PixelFormat = PixelFormat;
		Out.LODGroup = LODGroup;
		Out.NumMips = NumMips;
		Out.NumMipsAllowed = NumMipsAllowed;
		Out.Bytes = (int64)GPixelFormats[PixelFormat].Get2DTextureSizeInBytes((uint32)TopX, (uint32)TopY, (uint32)NumMipsAllowed);
		Out.bVirtual = bVirtual;
		// The engine's test of whether a texture's mips can stream, from its settings; a virtual
		// texture's tiles go through the virtual texture system instead. The power-of-two test is of
		// the sides as built, as the loading audit reads them.
		const bool bPowerOfTwo = KestraneQORIN::IsPowerOfTwoSide(Out.SizeX) && KestraneQORIN::IsPowerOfTwoSide(Out.SizeY);
		Out.NotStreamingReason =
		    bVirtual ? EKestraneQORINNotStreamingReason::None : KestraneQORIN::FindNotStreamingSettingReason(bNeverStream, LODGroup, NumMips, bPowerOfTwo, NumMipsAllowed);
		Out.bStreaming = !bVirtual && Out.NotStreamingReason == EKestraneQORINNotStreamingReason::None;
		return true;
	}
} // namespace

bool KestraneQORIN::EstimateTextureFromTags(const FAssetData& AssetData, const UTextureLODSettings& LODSettings, FKestraneQORINTextureTagEstimate& Out)
{
	FRegistryTagLookups Lookups;
	return EstimateRegistryTexture(AssetData, LODSettings, Lookups, Out);
}

FKestraneQORINTextureAuditResult KestraneQORIN::EstimateTexturesFromRegistry(float MinSizeMB, int32 MaxEntries, EKestraneQORINAuditRows Rows)
{
	FKestraneQORINTextureAuditResult Result;
	Result.Source = EKestraneQORINTextureSource::Registry;
	Result.MinSizeMB = MinSizeMB;
	Result.MaxEntries = MaxEntries;

	const UTextureLODSettings& LODSettings = *UDeviceProfileManager::Get().GetActiveProfile()->GetTextureLODSettings();

	// As the loading audit compares and orders them.
	const float ThresholdBytes = MinSizeMB * (float)KestraneQORIN::BytesPerMB;
	FKestraneQORINTextureRowKeeper Kept(Result.Rows, MaxEntries, Rows);

	TArray<FAssetData> Assets;
	KestraneQORIN::ListAssetsOfClass(TEXT("Texture2D"), true, Assets);
	Result.NumScanned = Assets.Num();

	FKestraneQORINTextureTagEstimate Figures;
	FRegistryTagLookups Lookups;
	auto MakeRow = [&Figures](const FAssetData& AssetData)
	{
		FKestraneQORINTextureRow Row;
		Row.Path = AssetData.GetSoftObjectPath().ToString();
		Row.Bytes = Figures.Bytes;
		Row.SizeX = Figures.SizeX;
		Row.SizeY = Figures.SizeY;
		Row.PixelFormat = Figures.PixelFormat;
		Row.LODGroup = Figures.LODGroup;
		Row.bStreaming = Figures.bStreaming;
		Row.NotStreamingReason = Figures.NotStreamingReason;
		return Row;
	};
	for (const FAssetData& AssetData : Assets)
	{
		if (!EstimateRegistryTexture(AssetData, LODSettings, Lookups, Figures))
		{
			++Result.NumWithoutUsableTags;
			continue;
		}
		// Counted apart, as the loading audit counts a virtual texture, at the estimate as its size
		// at full residency.
		if (Figures.bVirtual)
		{
			++Result.NumVirtual;
			Result.VirtualFullResidencyBytes += Figures.Bytes;
			if (Rows == EKestraneQORINAuditRows::All)
			{
				FKestraneQORINTextureRow& Row = Result.VirtualRows.Emplace_GetRef();
				Row = MakeRow(AssetData);
				// Through the virtual texture system, as the loading audit lists one.
				Row.bStreaming = true;
				Row.bVirtual = true;
				Row.LODBias = Figures.NumMips - Figures.NumMipsAllowed;
			}
			continue;
		}
		const int64 Bytes = Figures.Bytes;
		Result.TotalBytes += Bytes;
		if (Bytes > Result.LargestBytes)
		{
			Result.LargestBytes = Bytes;
		}
		if (!Figures.bStreaming && Figures.LODGroup != TEXTUREGROUP_UI)
		{
			++Result.NumNonStreamingNonUI;
		}
		if ((float)Bytes < ThresholdBytes)
		{
			continue;
		}
		++Result.NumAtThreshold;
		if (Kept.CanKeep(Bytes, AssetData))
		{
			Kept.Keep(MakeRow(AssetData));
		}
	}
	Kept.Finish();
	Result.VirtualRows.Sort([](const FKestraneQORINTextureRow& A, const FKestraneQORINTextureRow& B) { return FKestraneQORINTextureRowKeeper::ComesFirst(A, B); });
	return Result;
}
