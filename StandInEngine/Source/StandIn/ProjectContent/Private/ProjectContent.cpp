#include "StandIn/ProjectContent.h"

#include "AssetRegistry/AssetData.h"
#include "Containers/StringConv.h"
#include "Engine/StreamableRenderAsset.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "MaterialEditor/PreviewMaterial.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstance.h"
#include "ProjectDescription.h"
#include "StandIn/AssetContentSeam.h"
#include "StandIn/AssetRegistryContent.h"
#include "StandIn/AssetTags.h"
#include "StandIn/DeviceProfileContent.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"

#include <map>
#include <utility>
#include <vector>

namespace
{
	using namespace StandIn;

	// What a record's object is filled with when its package loads; kept flat, so a million
	// records are one array.
	struct FStoredRecord
	{
		FResourceAmounts EstimatedTotal;
		FResourceAmounts Exclusive;
		int64 PayloadBytes;
		int32 SizeX;
		int32 SizeY;
		int32 StreamingIndex;
		int32 BlendMode;
		// Pixel format, LOD group, mip count and LOD bias are narrowed to bytes here and cast back
		// when the object is filled; AddAsset checks that the mip count fits.
		uint8 PixelFormat;
		uint8 LODGroup;
		uint8 NumMips;
		uint8 LODBias;
		bool bTwoSided;
		// A texture's build is done by the time its object is filled.
		bool bCompiledOnLoad;
		bool bNeverStream;
		bool bVirtual;
	};

	// A chain's length from its largest side down to one pixel.
	int32 FullMipCount(int32 SizeX, int32 SizeY)
	{
		// Counts halvings of the largest side. For 1024x512, 1024 halves ten times to reach 1,
		// giving 11 mips; a non-power of two rounds down, so 100 gives 7; sizes of 1 or less give
		// 1.
		int32 Largest = SizeX > SizeY ? SizeX : SizeY;
		int32 NumMips = 1;
		for (; Largest > 1; Largest >>= 1)
		{
			++NumMips;
		}
		return NumMips;
	}

	std::vector<FStoredRecord>& StoredRecords()
	{
		// Indexed by cookie; entries are only appended until Reset, so a cookie stays valid while
		// its object can load.
		static std::vector<FStoredRecord> Records;
		return Records;
	}

	// The package and asset names of an object path, split at its last '.'.
	struct FSplitPath
	{
		FName PackageName;
		FName AssetName;
		// A view into the caller's path string, valid only while that string lives.
		std::u16string_view Package;
	};

	FSplitPath SplitObjectPath(const FString& ObjectPath, EFindName FindType)
	{
		const std::u16string_view Path = ObjectPath.GetStdView();
		// With no dot the whole path is the package and the asset name is None;
		// "/Game/Textures/T_Rock.T_Rock" splits into "/Game/Textures/T_Rock" and "T_Rock".
		const size_t Dot = Path.rfind(u'.');
		FSplitPath Split;
		Split.Package = Path.substr(0, Dot);
		Split.PackageName = FName(FStringView(Split.Package), FindType);
		Split.AssetName = (Dot == std::u16string_view::npos) ? FName() : FName(FStringView(Path.substr(Dot + 1)), FindType);
		return Split;
	}

	// The folder of a package, "/Game/Textures" for "/Game/Textures/T_Rock". Records come folder by
	// folder, so the last folder's name is usually the one wanted again.
	FName PackagePathOf(std::u16string_view Package)
	{
		static std::u16string LastFolder;
		static FName LastName;
		const size_t Slash = Package.rfind(u'/');
		const std::u16string_view Folder = (Slash == std::u16string_view::npos) ? std::u16string_view() : Package.substr(0, Slash);
		// Only a change of folder builds a new FName; consecutive records in one folder reuse the
		// cached one.
		if (Folder != LastFolder)
		{
			LastFolder = Folder;
			LastName = FName(FStringView(Folder));
		}
		return LastName;
	}

	FTopLevelAssetPath SplitClassPath(const FString& ClassPath)
	{
		const std::u16string_view Path = ClassPath.GetStdView();
		const size_t Dot = Path.rfind(u'.');
		FTopLevelAssetPath Result;
		// Without a dot the result stays default; "/Script/Engine.Texture2D" gives package
		// "/Script/Engine" and asset "Texture2D".
		if (Dot != std::u16string_view::npos)
		{
			Result.TrySetPath(FName(FStringView(Path.substr(0, Dot))), FName(FStringView(Path.substr(Dot + 1))));
		}
		return Result;
	}

	// Class paths seen so far, with the registry's path and the compiled-in class; a project uses a
	// dozen classes, so a short list beats hashing a million paths.
	struct FKnownClass
	{
		FString Spelling;
		FTopLevelAssetPath Path;
		UClass* Class;
	};

	UClass* FindCompiledInClass(const FTopLevelAssetPath& Path)
	{
		// Editor classes are content classes too; asking for one keeps its module linked and its
		// classes registered.
		TArray<UClass*> Classes = GetDerivedClasses(UObject::StaticClass());
		Classes.Add(UObject::StaticClass());
		Classes.AddUnique(UPreviewMaterial::StaticClass());
		for (UClass* Class : Classes)
		{
			// A class matches when its own name and its outer's name equal the path's asset and
			// package names; the first match wins.
			if (Class->GetFName() == Path.GetAssetName() && Class->GetOuter()->GetFName() == Path.GetPackageName())
			{
				return Class;
			}
		}
		return nullptr;
	}

	const FKnownClass& ResolveClassPath(const FString& ClassPath)
	{
		static std::vector<FKnownClass> Known;
		for (const FKnownClass& Class : Known)
		{
			// The comparison is case-sensitive, so spellings that differ only in case get separate
			// entries.
			if (Class.Spelling.Equals(ClassPath, ESearchCase::CaseSensitive))
			{
				return Class;
			}
		}
		const FTopLevelAssetPath Path = SplitClassPath(ClassPath);
		// Unresolved paths are cached too, with a null class, so a missing class is searched for
		// only once.
		return Known.emplace_back(FKnownClass{ClassPath, Path, FindCompiledInClass(Path)});
	}

	void PopulateObject(UObject* Object, uint32 Cookie)
	{
		// The cookie is the index that AddAsset gave this record in the stored vector.
		const FStoredRecord& Record = StoredRecords()[Cookie];
		// The checks are independent, so one object can match several: a 2D texture takes its
		// group and streaming flag here and its size and format below.
		if (UTexture* Texture = Cast<UTexture>(Object))
		{
			Texture->LODGroup = (TextureGroup)Record.LODGroup;
			Texture->NeverStream = Record.bNeverStream ? 1 : 0;
		}
		if (UTexture2D* Texture2D = Cast<UTexture2D>(Object))
		{
			StandIn::FAssetContentSeam::LoadTexture2D(*Texture2D,
			                                          {Record.SizeX,
			                                           Record.SizeY,
			                                           (EPixelFormat)Record.PixelFormat,
			                                           {Record.EstimatedTotal.DedicatedVideo, Record.EstimatedTotal.DedicatedSystem, Record.EstimatedTotal.Unknown},
			                                           {Record.Exclusive.DedicatedVideo, Record.Exclusive.DedicatedSystem, Record.Exclusive.Unknown},
			                                           Record.StreamingIndex,
			                                           Record.NumMips,
			                                           Record.bVirtual,
			                                           Record.PayloadBytes,
			                                           Record.LODBias},
			                                          Record.bCompiledOnLoad);
		}
		else if (UStreamableRenderAsset* Asset = Cast<UStreamableRenderAsset>(Object))
		{
			// Streamable assets other than 2D textures only get their streaming index linked.
			StandIn::FAssetContentSeam::LinkStreaming(*Asset, Record.StreamingIndex);
		}
		if (UMaterial* Material = Cast<UMaterial>(Object))
		{
			Material->TwoSided = Record.bTwoSided ? 1 : 0;
			Material->BlendMode = (EBlendMode)Record.BlendMode;
		}
		if (UMaterialInstance* Instance = Cast<UMaterialInstance>(Object))
		{
			// A material instance gets the same two-sided and blend values through the seam rather
			// than by direct field writes.
			StandIn::FAssetContentSeam::SetMaterialInstanceFlags(*Instance, Record.bTwoSided, (EBlendMode)Record.BlendMode);
		}
	}

	// The texture tags the plugin may read, in the names the engine writes them under.
	struct FTextureTagNames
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

	const FTextureTagNames& TagNames()
	{
		// Built once, on first use, and shared by every call that makes tags.
		static const FTextureTagNames Names;
		return Names;
	}

	// What a 2D texture's last save wrote from the record's own fields: its source size, the
	// format it was built in, its group, LOD bias, streaming and virtual settings, and the defaults
	// of the settings a record does not give.
	FAssetDataTagMapSharedView TagsFromFields(const FAssetRecord& Record)
	{
		const FTextureTagNames& Names = TagNames();
		const TArray<FName> TagNameList = {Names.Dimensions,     Names.Format,         Names.LODGroup,      Names.LODBias, Names.NeverStream, Names.VirtualTextureStreaming,
		                                   Names.MipGenSettings, Names.MaxTextureSize, Names.PowerOfTwoMode};
		// Values pair with names by position; a 1024x512 record gives "1024x512" for Dimensions,
		// and the last three settings are fixed defaults.
		const TArray<FString> Values = {FString::Printf(TEXT("%dx%d"), Record.SizeX, Record.SizeY),
		                                FProjectContent::GetFormatTagText((EPixelFormat)Record.PixelFormat),
		                                FString(UTexture::GetTextureGroupString((TextureGroup)Record.LODGroup)),
		                                FString::Printf(TEXT("%d"), (int32)Record.LODBias),
		                                FString(Record.bNeverStream ? TEXT("True") : TEXT("False")),
		                                FString(Record.bVirtual ? TEXT("True") : TEXT("False")),
		                                FString(TEXT("TMGS_FromTextureGroup")),
		                                FString(TEXT("0")),
		                                FString(TEXT("None"))};
		return FAssetTagsSeam::MakeTags(TagNameList, Values);
	}

	FAssetDataTagMapSharedView TagsOfRecord(const FAssetRecord& Record, bool bIsTexture2D)
	{
		switch (Record.TagsKind)
		{
		case FAssetRecord::ETags::FromFields:
			// Tags made from fields apply only to 2D textures; any other class gets an empty tag
			// view.
			return bIsTexture2D ? TagsFromFields(Record) : FAssetDataTagMapSharedView();
		case FAssetRecord::ETags::None:
			return FAssetDataTagMapSharedView();
		case FAssetRecord::ETags::Given:
			break;
		}
		// Given tags pair each name with the value at the same index.
		TArray<FName> Names;
		for (const FString& Name : Record.TagNames)
		{
			Names.Add(FName(*Name));
		}
		return FAssetTagsSeam::MakeTags(Names, Record.TagValues);
	}

	// A loaded texture's tags are its current ones: its format is what it holds now (a compiling
	// texture's placeholder's, none without platform data); the saved ones stand for the rest.
	FAssetDataTagMapSharedView InMemoryTags(const UObject& Object, const FAssetDataTagMapSharedView& OnDisk)
	{
		const UTexture2D* Texture = Cast<UTexture2D>(&Object);
		if (Texture == nullptr)
		{
			// Objects other than 2D textures show their saved tags unchanged.
			return OnDisk;
		}
		// A project holds few distinct saved tag sets and formats, so each pair is made once.
		static std::map<std::pair<const void*, EPixelFormat>, FAssetDataTagMapSharedView> Made;
		FAssetDataTagMapSharedView& Live = Made[{FAssetTagsSeam::GetSharedMap(OnDisk), Texture->GetPixelFormat()}];
		// A new map entry is default-constructed with no shared map; a non-null one means this
		// pair of saved tags and format was made before, so it is returned as is.
		if (FAssetTagsSeam::GetSharedMap(Live) != nullptr)
		{
			return Live;
		}
		TArray<FName> Names;
		TArray<FString> Values;
		FAssetTagsSeam::ReadTags(OnDisk, Names, Values);
		const FName Format = TagNames().Format;
		const FString Current = FProjectContent::GetFormatTagText(Texture->GetPixelFormat());
		// The format tag is overwritten when present and appended when the saved tags lack it;
		// every other tag keeps its saved value.
		const int32 Index = Names.Find(Format);
		if (Index == INDEX_NONE)
		{
			Names.Add(Format);
			Values.Add(Current);
		}
		else
		{
			Values[Index] = Current;
		}
		Live = FAssetTagsSeam::MakeTags(Names, Values);
		return Live;
	}

	void Reserve(size_t NumMore)
	{
		std::vector<FStoredRecord>& Records = StoredRecords();
		// Reserves room for the records already held plus the new ones, in the stored vector, the
		// registry and the package store alike.
		const size_t Total = Records.size() + NumMore;
		Records.reserve(Total);
		FAssetRegistryContent::Reserve((int32)Total);
		FPackageStore::Reserve((int32)Total);
	}
} // namespace

void StandIn::FProjectContent::AddAsset(const FAssetRecord& Record)
{
	const FSplitPath Split = SplitObjectPath(Record.ObjectPath, FNAME_Add);
	const FKnownClass& Listed = ResolveClassPath(Record.ClassPath);
	// An empty loads-as path means the object is created as the listed class. Only the loading
	// class must be compiled in; a listed class that is not leaves Listed.Class null.
	const FKnownClass& LoadsAs = Record.LoadsAsClassPath.IsEmpty() ? Listed : ResolveClassPath(Record.LoadsAsClassPath);
	checkf(LoadsAs.Class != nullptr, TEXT("no compiled-in class %s"), *LoadsAs.Spelling);

	std::vector<FStoredRecord>& Records = StoredRecords();
	// The cookie is the index at which the record below is pushed.
	const uint32 Cookie = (uint32)Records.size();
	// A package resident from the start has been through engine ticks, which finish every build.
	const bool bCompiledOnLoad = Record.bCompiled || Record.PackageState == EPackageState::Loaded;
	// A mip count of zero or less means the full chain. The bias must leave at least one mip, so
	// with 11 mips it may be 0 to 10.
	const int32 NumMips = Record.NumMips > 0 ? Record.NumMips : FullMipCount(Record.SizeX, Record.SizeY);
	checkf(NumMips <= 255 && Record.LODBias >= 0 && Record.LODBias < NumMips, TEXT("%s: a LOD bias of %d leaves none of %d mips"), *Record.ObjectPath, Record.LODBias, NumMips);
	// The initialisers follow FStoredRecord's field order, so adding or reordering a field there
	// means changing this list.
	Records.push_back(FStoredRecord{Record.EstimatedTotal, Record.Exclusive, Record.PayloadBytes, Record.SizeX, Record.SizeY, Record.StreamingIndex, Record.BlendMode,
	                                Record.PixelFormat, Record.LODGroup, (uint8)NumMips, (uint8)Record.LODBias, Record.bTwoSided, bCompiledOnLoad, Record.bNeverStream,
	                                Record.bVirtual});

	FAssetData AssetData(Split.PackageName, PackagePathOf(Split.Package), Split.AssetName, Listed.Path);
	// Tags made from fields need the listed class to be UTexture2D or a subclass of it; a null
	// listed class gets none.
	AssetData.TagsAndValues = TagsOfRecord(Record, Listed.Class != nullptr && Listed.Class->IsChildOf(UTexture2D::StaticClass()));
	// Installed on every add, always with the same function, so the registry has it before any
	// asset is listed.
	FAssetRegistryContent::SetInMemoryTags(&InMemoryTags);
	FAssetRegistryContent::AddAsset(AssetData, Record.bFiltered);
	// The package store keeps PopulateObject and this cookie for filling the object when it loads.
	FPackageStore::AddObject(Split.PackageName, Split.AssetName, LoadsAs.Class, Record.PackageState, &PopulateObject, Cookie);
}

void StandIn::FProjectContent::AddAssets(const StandInAssetsJson::FProjectDesc& Project)
{
	Reserve(Project.Assets.size());
	// One record is reused for every description; the tag lists are reset each time because they
	// are appended to.
	FAssetRecord Record;
	for (const StandInAssetsJson::FAssetRecordDesc& Desc : Project.Assets)
	{
		Record.ObjectPath = FString(StringConv::Utf8ToUtf16(Desc.ObjectPath));
		Record.ClassPath = FString(StringConv::Utf8ToUtf16(Desc.ClassPath));
		Record.LoadsAsClassPath = FString(StringConv::Utf8ToUtf16(Desc.LoadsAsClassPath));
		// A failing load takes precedence over the loaded flag; with neither flag the package
		// waits on disk.
		Record.PackageState = Desc.bLoadFails ? EPackageState::FailsToLoad : (Desc.bLoaded ? EPackageState::Loaded : EPackageState::OnDisk);
		Record.bFiltered = Desc.bFiltered;
		Record.SizeX = Desc.SizeX;
		Record.SizeY = Desc.SizeY;
		Record.PixelFormat = Desc.PixelFormat;
		Record.StreamingIndex = Desc.StreamingIndex;
		Record.LODGroup = Desc.LODGroup;
		Record.EstimatedTotal = {Desc.EstimatedTotal.DedicatedVideo, Desc.EstimatedTotal.DedicatedSystem, Desc.EstimatedTotal.Unknown};
		Record.Exclusive = {Desc.Exclusive.DedicatedVideo, Desc.Exclusive.DedicatedSystem, Desc.Exclusive.Unknown};
		Record.bCompiled = Desc.bCompiled;
		Record.NumMips = Desc.NumMips;
		Record.bNeverStream = Desc.bNeverStream;
		Record.bVirtual = Desc.bVirtual;
		Record.PayloadBytes = Desc.PayloadBytes;
		Record.LODBias = Desc.LODBias;
		Record.bTwoSided = Desc.bTwoSided;
		Record.BlendMode = Desc.BlendMode;
		Record.TagsKind = (FAssetRecord::ETags)Desc.TagsKind;
		Record.TagNames.Reset();
		Record.TagValues.Reset();
		for (const auto& [Name, Value] : Desc.Tags)
		{
			Record.TagNames.Add(FString(StringConv::Utf8ToUtf16(Name)));
			Record.TagValues.Add(FString(StringConv::Utf8ToUtf16(Value)));
		}
		AddAsset(Record);
	}
	for (const StandInAssetsJson::FTextureLODGroupDesc& Desc : Project.TextureLODGroups)
	{
		// Each override starts from the group's current settings; a value of -1 keeps the current
		// one.
		FTextureLODGroup Group = FDeviceProfileContent::GetTextureLODGroup((TextureGroup)Desc.Group);
		const auto Override = [](int32& Setting, int32 Given)
		{
			if (Given != -1)
			{
				Setting = Given;
			}
		};
		Override(Group.LODBias, Desc.LODBias);
		Override(Group.LODBias_VT, Desc.LODBias_VT);
		Override(Group.MinLODSize, Desc.MinLODSize);
		Override(Group.MaxLODSize, Desc.MaxLODSize);
		Override(Group.MaxLODSize_VT, Desc.MaxLODSize_VT);
		// Mip generation is an enum, so it takes its own -1 check instead of the int32 lambda.
		if (Desc.MipGenSettings != -1)
		{
			Group.MipGenSettings = (TextureMipGenSettings)Desc.MipGenSettings;
		}
		FDeviceProfileContent::SetTextureLODGroup(Group);
	}
}

FString StandIn::FProjectContent::GetFormatTagText(EPixelFormat Format)
{
	if (Format == PF_Unknown)
	{
		// PF_Unknown gets the text "unknown"; other formats use their name from the global pixel
		// format table.
		return FString(TEXT("unknown"));
	}
	return FString(GPixelFormats[Format].Name);
}

UObject* StandIn::FProjectContent::FindLoadedObject(const FString& ObjectPath)
{
	// FNAME_Find keeps lookups from adding names, so asking for an unknown path leaves the name
	// table as it was.
	const FSplitPath Split = SplitObjectPath(ObjectPath, FNAME_Find);
	return FPackageStore::FindObject(Split.PackageName, Split.AssetName);
}

int32 StandIn::FProjectContent::GetLoadRequestCount(const FString& ObjectPath)
{
	// Requests are counted for the whole package, so every asset of a package reports the same
	// number.
	return FPackageStore::GetLoadRequestCount(SplitObjectPath(ObjectPath, FNAME_Find).PackageName);
}

void StandIn::FProjectContent::Reset()
{
	FPackageStore::Reset();
	FAssetRegistryContent::Reset();
	FDeviceProfileContent::ResetTextureLODGroups();
	// Swapping with an empty vector frees its memory, which clear would keep; the class, folder
	// and tag caches are not cleared.
	std::vector<FStoredRecord>().swap(StoredRecords());
}
