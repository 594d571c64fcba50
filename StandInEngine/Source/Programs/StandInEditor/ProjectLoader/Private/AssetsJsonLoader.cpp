/*
 * Turns the bytes of an Assets.json file into an FProjectDesc of asset records and texture LOD
 * group settings. ParseAssetsJson strips a byte order mark and validates the whole text first, so
 * FAssetsJsonReader walks it token by token and checks only meaning. Each record is first scanned
 * into Members. Its object path and class are read before any other field, and container values
 * are re-read by seeking the shared lexer back, then forward to the record's end. A failure leaves
 * one message in the caller's error string and Out untouched. LoadAssetsJsonFile reads the file
 * and treats a missing file as an empty project.
 */
#include "AssetsJsonLoader.h"

#include "EngineEnumNames.h"
#include "JsonLexer.h"
#include "JsonValidator.h"
#include "JsonWholeNumber.h"
#include "KnownClasses.h"
#include "ObjectPathSet.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <system_error>

namespace StandInAssetsJson
{
	namespace
	{
		using Json::ETokenKind;
		using Json::FToken;

		// Bounds passed to ReadWholeNumber and ReadWholeNumberOrName. MaxByteCount caps byte
		// amounts at what int64_t holds, even where they are stored unsigned.
		constexpr int64_t MaxInt32 = std::numeric_limits<int32_t>::max();
		constexpr int64_t MinInt32 = std::numeric_limits<int32_t>::min();
		constexpr int64_t MaxByteCount = std::numeric_limits<int64_t>::max();
		constexpr int64_t MaxUInt8 = 255;
		constexpr int64_t MaxBlendMode = 7;
		// A 2D texture's chain is at most 32 mips long here (a side of 2^31 pixels and less).
		constexpr int64_t MaxMipCount = 32;

		// A chain's length from its largest side down to one pixel.
		int64_t FullMipCount(int32_t SizeX, int32_t SizeY)
		{
			// The loop halves the larger side until it reaches one, counting each step. For 1024
			// by 512 that is 1024, 512, ..., 1, so 11 mips. A largest side of 0 or 1 gives 1.
			int32_t Largest = SizeX > SizeY ? SizeX : SizeY;
			int64_t NumMips = 1;
			for (; Largest > 1; Largest >>= 1)
			{
				++NumMips;
			}
			return NumMips;
		}

		// The field identities that ReadRecordField switches on. A key missing from RecordFields
		// gets a null Info rather than Unknown.
		enum class EField : uint8_t
		{
			ObjectPath,
			Class,
			LoadsAs,
			LoadFails,
			Loaded,
			Filtered,
			SizeX,
			SizeY,
			PixelFormat,
			StreamingIndex,
			LODGroup,
			ResourceSize,
			Compiled,
			NumMips,
			NeverStream,
			Virtual,
			PayloadBytes,
			LODBias,
			Tags,
			TwoSided,
			BlendMode,
			Unknown,
		};

		// Which records a field belongs to, judged by the class of the object the package holds.
		enum class EFieldScope : uint8_t
		{
			// AnyClass fields are read for every record. Texture and Material fields are read only
			// when the held class has bIsTexture or bIsMaterial set.
			AnyClass,
			Texture,
			Material,
		};

		struct FFieldInfo
		{
			std::string_view Name;
			EField Field;
			EFieldScope Scope;
		};

		// FindRecordField matches key names exactly, case included. A key not listed here fails as
		// an unknown field once the record's identity has been read.
		constexpr FFieldInfo RecordFields[] = {
		    {"objectPath", EField::ObjectPath, EFieldScope::AnyClass},
		    {"class", EField::Class, EFieldScope::AnyClass},
		    {"loadsAs", EField::LoadsAs, EFieldScope::AnyClass},
		    {"loadFails", EField::LoadFails, EFieldScope::AnyClass},
		    {"loaded", EField::Loaded, EFieldScope::AnyClass},
		    {"filtered", EField::Filtered, EFieldScope::AnyClass},
		    {"sizeX", EField::SizeX, EFieldScope::Texture},
		    {"sizeY", EField::SizeY, EFieldScope::Texture},
		    {"pixelFormat", EField::PixelFormat, EFieldScope::Texture},
		    {"streamingIndex", EField::StreamingIndex, EFieldScope::Texture},
		    {"lodGroup", EField::LODGroup, EFieldScope::Texture},
		    {"resourceSize", EField::ResourceSize, EFieldScope::Texture},
		    {"compiled", EField::Compiled, EFieldScope::Texture},
		    {"numMips", EField::NumMips, EFieldScope::Texture},
		    {"neverStream", EField::NeverStream, EFieldScope::Texture},
		    {"virtual", EField::Virtual, EFieldScope::Texture},
		    {"payloadBytes", EField::PayloadBytes, EFieldScope::Texture},
		    {"lodBias", EField::LODBias, EFieldScope::Texture},
		    {"tags", EField::Tags, EFieldScope::Texture},
		    {"twoSided", EField::TwoSided, EFieldScope::Material},
		    {"blendMode", EField::BlendMode, EFieldScope::Material},
		};

		// A linear search that returns a pointer into the static table, so FMember::Info stays
		// valid for as long as the program runs.
		const FFieldInfo* FindRecordField(std::string_view Name)
		{
			for (const FFieldInfo& Info : RecordFields)
			{
				if (Info.Name == Name)
				{
					return &Info;
				}
			}
			return nullptr;
		}

		// One member of a record object, kept so the record can be checked in a fixed order:
		// the object path first, so that every later message can name the asset.
		struct FMember
		{
			const FFieldInfo* Info = nullptr; // nullptr for an unknown key
			FToken Key;
			FToken Value;               // the value's first token
			// For an object or array this offset lies just after the opening bracket, where
			// ReadTags and ReadResourceSize resume reading.
			size_t AfterValueStart = 0; // where to resume reading a container value
		};

		// The package name is what precedes the '.' that ends the path's last segment.
		bool FindAssetNameDot(std::string_view ObjectPath, size_t& OutDot)
		{
			// Needs a leading '/' and exactly one '.' in the last segment, with text on both sides
			// of it. "/Game/T/Rock.Rock" passes. "/Game/Rock", "/Game/.Rock", "/Game/Rock." and
			// "/Game/A.B.C" are refused.
			if (ObjectPath.empty() || ObjectPath.front() != '/')
			{
				return false;
			}
			// rfind always finds at least the leading '/', so LeafStart is 1 or more.
			const size_t LeafStart = ObjectPath.rfind('/') + 1;
			const std::string_view Leaf = ObjectPath.substr(LeafStart);
			const size_t Dot = Leaf.find('.');
			if (Dot == std::string_view::npos || Dot == 0 || Dot + 1 == Leaf.size() || Leaf.find('.', Dot + 1) != std::string_view::npos)
			{
				return false;
			}
			// OutDot indexes the whole path, not the leaf. For "/Game/T/Rock.Rock", everything
			// before it, "/Game/T/Rock", is the package name.
			OutDot = LeafStart + Dot;
			return true;
		}

		std::string Quote(std::string_view Text)
		{
			// Appended rather than written as "\"" + ... : g++ 12 at -O2 warns falsely (-Wrestrict) on that form.
			std::string Quoted = "\"";
			// Only Text is escaped; the wrapping quotes are added afterwards as they are.
			Quoted += Json::EscapeForMessage(Text);
			Quoted += '"';
			return Quoted;
		}

		std::string WholeNumberRange(int64_t Min, int64_t Max)
		{
			// For example, 0 and 255 give "a whole number from 0 to 255".
			return "a whole number from " + std::to_string(Min) + " to " + std::to_string(Max);
		}

		// Reads the Assets.json schema over text that ValidateJson has accepted, so every syntax
		// fault is already ruled out and only the meaning of the values is checked here.
		class FAssetsJsonReader
		{
		public:
			// Label and Error are held by reference, so the caller's strings must outlive the
			// reader. The lexer starts at the beginning of Text.
			FAssetsJsonReader(std::string_view InText, const std::string& InLabel, std::string& OutError)
			    : Text(InText)
			    , Label(InLabel)
			    , Error(OutError)
			    , Lexer(InText)
			{
			}

			FAssetsJsonReader(const FAssetsJsonReader&) = delete;
			FAssetsJsonReader& operator=(const FAssetsJsonReader&) = delete;

			bool Read(FProjectDesc& Out);

			void Reserve(size_t RecordCount)
			{
				// Storage is reserved ahead, but records are still appended one at a time as they
				// are read.
				Assets.reserve(RecordCount);
				SeenPaths.Reserve(RecordCount);
			}

		private:
			bool ReadAssets();
			bool ReadRecord(const FToken& First);
			bool ScanRecordMembers();
			const FMember* FindMember(EField Field) const;
			bool ReadRecordIdentity(FAssetRecordDesc& Record, const FAcceptedClass*& OutHeldClass);
			bool ReadRequiredString(const FMember* Member, std::string_view FieldName, std::string_view& OutValue);
			bool ReadClass(const FMember* Member, std::string_view FieldName, const FAcceptedClass*& OutClass);
			bool ReadRecordField(const FMember& Member, FAssetRecordDesc& Record);
			bool ReadResourceSize(const FMember& Member, FAssetRecordDesc& Record);
			bool ValidateTextureBuild(const FAssetRecordDesc& Record);
			bool ReadTags(const FMember& Member, FAssetRecordDesc& Record);
			bool ReadTextureLODGroups();
			bool ReadTextureLODGroup(const FToken& First);
			bool ReadResourceAmounts(std::string_view ModeName, FResourceAmountsDesc& Out);
			bool ReadBool(const FToken& Value, std::string_view FieldName, bool& Out);
			bool ReadWholeNumber(const FToken& Value, std::string_view FieldName, int64_t Min, int64_t Max, int64_t& Out);
			bool ReadWholeNumberOrName(const FToken& Value, std::string_view FieldName, int64_t Max, bool (*FindByName)(std::string_view, int32_t&), const char* NameKind,
			                           const char* ExampleName, int64_t& Out);
			bool NextToken(FToken& Out);
			void SkipContainer();
			std::string DescribeValue(const FToken& Value);
			bool FailFile(const std::string& Message);
			bool FailRecord(const std::string& Message);
			bool FailField(std::string_view FieldName, const std::string& Message);

			std::string_view Text;
			const std::string& Label;
			std::string& Error;
			Json::FLexer Lexer;
			// Json::GetStringValue decodes strings into Scratch. A view into it lasts only until
			// the next string is decoded, which is why several methods copy a name before reading
			// on.
			std::string Scratch;
			// Records build up here in file order and are moved into the result only when the
			// whole file succeeds.
			std::vector<FAssetRecordDesc> Assets;
			std::vector<FTextureLODGroupDesc> TextureLODGroups;
			// Finds an earlier record in Assets with the same object path.
			FObjectPathSet SeenPaths;
			Json::FSyntaxError UnexpectedSyntaxError;
			// Reused for each record; ScanRecordMembers clears it before filling it.
			std::vector<FMember> Members;
			// These two let FailRecord name the record being read, adding its path once
			// ReadRecordIdentity has stored it.
			size_t RecordIndex = 0;
			bool bRecordPathKnown = false;
		};

		bool FAssetsJsonReader::Read(FProjectDesc& Out)
		{
			FToken Token;
			if (!NextToken(Token))
			{
				return false;
			}
			// The text is already valid, so this fails only for a top-level array or scalar.
			if (Token.Kind != ETokenKind::ObjectStart)
			{
				return FailFile("expected an object at the top level, found " + DescribeValue(Token));
			}

			bool bSawAssets = false;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ObjectEnd)
				{
					break;
				}
				if (Token.Kind == ETokenKind::Comma)
				{
					continue;
				}
				// Inside a valid object, a token that is neither '}' nor ',' is a key string.
				const std::string_view Key = Json::GetStringValue(Token, Scratch);
				if (Key == "textureLODGroups")
				{
					// The first call consumes the ':' after the key; the second reads the value's
					// first token.
					if (!NextToken(Token) || !NextToken(Token))
					{
						return false;
					}
					if (Token.Kind != ETokenKind::ArrayStart)
					{
						return FailFile("field \"textureLODGroups\": expected an array of texture group settings, found " + DescribeValue(Token));
					}
					// Each occurrence of a top-level key is read in turn, so a repeated key adds
					// its entries to those already read.
					if (!ReadTextureLODGroups())
					{
						return false;
					}
					continue;
				}
				if (Key != "assets")
				{
					return FailFile("field " + Quote(Key) + ": unknown top-level field; the file holds \"assets\" and \"textureLODGroups\"");
				}
				if (!NextToken(Token) || !NextToken(Token))
				{
					return false;
				}
				if (Token.Kind != ETokenKind::ArrayStart)
				{
					return FailFile("field \"assets\": expected an array of asset records, found " + DescribeValue(Token));
				}
				bSawAssets = true;
				if (!ReadAssets())
				{
					return false;
				}
			}
			// An empty "assets" array is accepted; only a missing one fails.
			if (!bSawAssets)
			{
				return FailFile("field \"assets\": required");
			}

			// Out is assigned only here, so a failed read leaves it as the caller had it.
			Out.Assets = std::move(Assets);
			Out.TextureLODGroups = std::move(TextureLODGroups);
			return true;
		}

		bool FAssetsJsonReader::ReadAssets()
		{
			FToken Token;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ArrayEnd)
				{
					return true;
				}
				// Commas between records are skipped, and any other token starts a record.
				if (Token.Kind != ETokenKind::Comma && !ReadRecord(Token))
				{
					return false;
				}
			}
		}

		bool FAssetsJsonReader::ReadRecord(const FToken& First)
		{
			// Set before anything can fail, so even a non-object entry is reported with the index
			// it would have taken.
			RecordIndex = Assets.size();
			bRecordPathKnown = false;
			if (First.Kind != ETokenKind::ObjectStart)
			{
				return FailRecord("expected an object, found " + DescribeValue(First));
			}
			if (!ScanRecordMembers())
			{
				return false;
			}
			// After the scan the lexer sits just past the record's closing brace. ReadTags and
			// ReadResourceSize seek back inside the record, so this offset is restored at the end.
			const size_t RecordEnd = Lexer.GetOffset();

			// The record is appended before its identity is read, because SeenPaths.Insert and
			// FailRecord look it up in Assets at RecordIndex. On failure the partial record stays
			// there, but Read never hands it out.
			FAssetRecordDesc& Record = Assets.emplace_back();
			const FAcceptedClass* HeldClass = nullptr;
			if (!ReadRecordIdentity(Record, HeldClass))
			{
				return false;
			}

			// Scope checks use the held class: the "loadsAs" class when given, otherwise "class".
			// The message says which of the two it was.
			const auto HeldBy = [&]() { return std::string(HeldClass->ClassPath) + (FindMember(EField::LoadsAs) != nullptr ? " (from \"loadsAs\")" : ""); };
			for (const FMember& Member : Members)
			{
				// Members are checked in file order, so an unknown key is reported only if no
				// earlier member failed.
				if (Member.Info == nullptr)
				{
					return FailField(Json::GetStringValue(Member.Key, Scratch), "unknown field");
				}
				switch (Member.Info->Scope)
				{
				case EFieldScope::AnyClass:
					break;
				case EFieldScope::Texture:
					if (!HeldClass->bIsTexture)
					{
						return FailField(Member.Info->Name, "applies only to classes derived from Texture2D, not to " + HeldBy());
					}
					break;
				case EFieldScope::Material:
					if (!HeldClass->bIsMaterial)
					{
						return FailField(Member.Info->Name, "applies only to classes derived from Material, not to " + HeldBy());
					}
					break;
				}
				if (!ReadRecordField(Member, Record))
				{
					return false;
				}
			}
			// These checks span several fields, so they run only after every member has been read.
			if (Record.bLoadFails && Record.bLoaded)
			{
				return FailRecord("\"loadFails\" and \"loaded\" are both true; a loaded package cannot fail to load");
			}
			if (!ValidateTextureBuild(Record))
			{
				return false;
			}

			// Puts the lexer back past the record's closing brace, since reading tags or resource
			// sizes may have left it inside the record.
			Lexer.Seek(RecordEnd);
			return true;
		}

		bool FAssetsJsonReader::ScanRecordMembers()
		{
			Members.clear();
			FToken Token;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ObjectEnd)
				{
					return true;
				}
				if (Token.Kind == ETokenKind::Comma)
				{
					continue;
				}
				FMember Member;
				Member.Key = Token;
				// Keys are looked up here but not yet judged.
				Member.Info = FindRecordField(Json::GetStringValue(Token, Scratch));
				if (!NextToken(Token) || !NextToken(Member.Value))
				{
					return false;
				}
				Member.AfterValueStart = Lexer.GetOffset();
				// Container values are skipped whole so the scan stays at the record's own level.
				// Their contents are read later from AfterValueStart.
				if (Member.Value.Kind == ETokenKind::ObjectStart || Member.Value.Kind == ETokenKind::ArrayStart)
				{
					SkipContainer();
				}
				// A key given twice is kept twice. FindMember returns the first, while the loop in
				// ReadRecord reads both in order.
				Members.push_back(Member);
			}
		}

		const FMember* FAssetsJsonReader::FindMember(EField Field) const
		{
			for (const FMember& Member : Members)
			{
				if (Member.Info != nullptr && Member.Info->Field == Field)
				{
					return &Member;
				}
			}
			return nullptr;
		}

		bool FAssetsJsonReader::ReadRecordIdentity(FAssetRecordDesc& Record, const FAcceptedClass*& OutHeldClass)
		{
			std::string_view ObjectPath;
			// The path is read first so that every later message can carry it.
			if (!ReadRequiredString(FindMember(EField::ObjectPath), "objectPath", ObjectPath))
			{
				return false;
			}
			size_t Dot = 0;
			if (!FindAssetNameDot(ObjectPath, Dot))
			{
				return FailField("objectPath", "malformed object path " + Quote(ObjectPath) + "; expected /Package/Path.AssetName");
			}
			// The path is copied into the record before ReadClass runs, because ObjectPath may
			// point into Scratch, which reading the class string overwrites.
			Record.ObjectPath.assign(ObjectPath);
			Record.PackageName.assign(ObjectPath.substr(0, Dot));
			Record.AssetName.assign(ObjectPath.substr(Dot + 1));
			bRecordPathKnown = true;
			// Insert returns the index of an earlier record with the same path, or NotFound after
			// adding this one.
			if (const size_t Earlier = SeenPaths.Insert(Assets, RecordIndex); Earlier != FObjectPathSet::NotFound)
			{
				return FailRecord("duplicate objectPath (first at asset " + std::to_string(Earlier) + ")");
			}

			const FAcceptedClass* Class = nullptr;
			if (!ReadClass(FindMember(EField::Class), "class", Class))
			{
				return false;
			}
			// Without "loadsAs", the held class is the class itself. With it, the held class
			// changes while ClassPath still records "class".
			OutHeldClass = Class;
			const FMember* LoadsAs = FindMember(EField::LoadsAs);
			if (LoadsAs != nullptr && !ReadClass(LoadsAs, "loadsAs", OutHeldClass))
			{
				return false;
			}
			Record.ClassPath.assign(Class->ClassPath);
			Record.LoadsAsClassPath.assign(OutHeldClass->ClassPath);
			return true;
		}

		bool FAssetsJsonReader::ReadRequiredString(const FMember* Member, std::string_view FieldName, std::string_view& OutValue)
		{
			if (Member == nullptr)
			{
				return FailField(FieldName, "required");
			}
			if (Member->Value.Kind != ETokenKind::String)
			{
				return FailField(FieldName, "expected a string, found " + DescribeValue(Member->Value));
			}
			// The view may point into Scratch and is valid only until the next string is decoded.
			OutValue = Json::GetStringValue(Member->Value, Scratch);
			return true;
		}

		bool FAssetsJsonReader::ReadClass(const FMember* Member, std::string_view FieldName, const FAcceptedClass*& OutClass)
		{
			std::string_view Name;
			if (!ReadRequiredString(Member, FieldName, Name))
			{
				return false;
			}
			// FindAcceptedClass gives nullptr for a name outside the accepted set, and the message
			// then lists that set.
			OutClass = FindAcceptedClass(Name);
			if (OutClass == nullptr)
			{
				return FailField(FieldName, "unknown class " + Quote(Name) + "; known: " + DescribeAcceptedClasses());
			}
			return true;
		}

		bool FAssetsJsonReader::ReadRecordField(const FMember& Member, FAssetRecordDesc& Record)
		{
			const std::string_view Name = Member.Info->Name;
			int64_t Number = 0;
			switch (Member.Info->Field)
			{
			case EField::ObjectPath:
			case EField::Class:
			case EField::LoadsAs:
			case EField::Unknown:
				// Read before the other fields.
				return true;
			case EField::LoadFails:
				return ReadBool(Member.Value, Name, Record.bLoadFails);
			case EField::Loaded:
				return ReadBool(Member.Value, Name, Record.bLoaded);
			case EField::Filtered:
				return ReadBool(Member.Value, Name, Record.bFiltered);
			case EField::Compiled:
				return ReadBool(Member.Value, Name, Record.bCompiled);
			case EField::TwoSided:
				return ReadBool(Member.Value, Name, Record.bTwoSided);
			case EField::NeverStream:
				return ReadBool(Member.Value, Name, Record.bNeverStream);
			case EField::Virtual:
				return ReadBool(Member.Value, Name, Record.bVirtual);
			case EField::NumMips:
			case EField::LODBias:
				// "numMips" takes 1 to 32 and "lodBias" 0 to 31. ValidateTextureBuild later holds
				// the bias below the texture's actual mip count.
				if (!ReadWholeNumber(Member.Value, Name, Member.Info->Field == EField::NumMips ? 1 : 0, Member.Info->Field == EField::NumMips ? MaxMipCount : MaxMipCount - 1,
				                     Number))
				{
					return false;
				}
				(Member.Info->Field == EField::NumMips ? Record.NumMips : Record.LODBias) = static_cast<int32_t>(Number);
				return true;
			case EField::PayloadBytes:
				if (!ReadWholeNumber(Member.Value, Name, 0, MaxByteCount, Number))
				{
					return false;
				}
				Record.PayloadBytes = Number;
				return true;
			case EField::SizeX:
			case EField::SizeY:
				// Sizes may be zero but not negative. The int32 range means every accepted value
				// fits the cast below.
				if (!ReadWholeNumber(Member.Value, Name, 0, MaxInt32, Number))
				{
					return false;
				}
				(Member.Info->Field == EField::SizeX ? Record.SizeX : Record.SizeY) = static_cast<int32_t>(Number);
				return true;
			case EField::StreamingIndex:
				// Any int32 is accepted, including -1, which ValidateTextureBuild treats as no
				// streaming slot.
				if (!ReadWholeNumber(Member.Value, Name, MinInt32, MaxInt32, Number))
				{
					return false;
				}
				Record.StreamingIndex = static_cast<int32_t>(Number);
				return true;
			case EField::PixelFormat:
				// Accepts 0 to 255, or a name that FindPixelFormatByName knows.
				if (!ReadWholeNumberOrName(Member.Value, Name, MaxUInt8, &FindPixelFormatByName, "pixel format", "PF_DXT1", Number))
				{
					return false;
				}
				Record.PixelFormat = static_cast<uint8_t>(Number);
				return true;
			case EField::LODGroup:
				if (!ReadWholeNumberOrName(Member.Value, Name, MaxUInt8, &FindTextureGroupByName, "texture group", "TEXTUREGROUP_UI", Number))
				{
					return false;
				}
				Record.LODGroup = static_cast<uint8_t>(Number);
				return true;
			case EField::BlendMode:
				// Blend modes take 0 to 7 by number.
				if (!ReadWholeNumberOrName(Member.Value, Name, MaxBlendMode, &FindBlendModeByName, "blend mode", "BLEND_Translucent", Number))
				{
					return false;
				}
				Record.BlendMode = static_cast<int32_t>(Number);
				return true;
			case EField::ResourceSize:
				return ReadResourceSize(Member, Record);
			case EField::Tags:
				return ReadTags(Member, Record);
			}
			return true;
		}

		// What a built texture cannot be: a virtual one with a streaming slot or a payload of a
		// texture that is not virtual, or a LOD bias that drops every mip.
		bool FAssetsJsonReader::ValidateTextureBuild(const FAssetRecordDesc& Record)
		{
			// A PayloadBytes of zero or more counts as given, so it fails unless "virtual" is
			// true.
			if (Record.PayloadBytes >= 0 && !Record.bVirtual)
			{
				return FailField("payloadBytes", "applies only to a virtual texture (\"virtual\": true)");
			}
			// Any StreamingIndex other than -1 counts as a streaming slot.
			if (Record.bVirtual && Record.StreamingIndex != -1)
			{
				return FailField("streamingIndex", "a virtual texture is never linked to streaming; leave the field out");
			}
			// With no positive numMips, the full chain from the sizes is used. For 256 by 64 that
			// is 9 mips, so "lodBias" 9 fails with "expected at most 8".
			const int64_t NumMips = Record.NumMips > 0 ? Record.NumMips : FullMipCount(Record.SizeX, Record.SizeY);
			if (Record.LODBias >= NumMips)
			{
				return FailField("lodBias", "drops every one of the texture's " + std::to_string(NumMips) + " mips; expected at most " + std::to_string(NumMips - 1));
			}
			return true;
		}

		bool FAssetsJsonReader::ReadTags(const FMember& Member, FAssetRecordDesc& Record)
		{
			// null marks the record as having no tags, while an empty object marks them given with
			// none.
			if (Member.Value.Kind == ETokenKind::Null)
			{
				Record.TagsKind = FAssetRecordDesc::ETags::None;
				return true;
			}
			if (Member.Value.Kind != ETokenKind::ObjectStart)
			{
				return FailField("tags", "expected an object of tag names and texts, or null, found " + DescribeValue(Member.Value));
			}
			Record.TagsKind = FAssetRecordDesc::ETags::Given;
			// Re-enters the object just after '{'. ReadRecord later seeks back to the record's
			// end.
			Lexer.Seek(Member.AfterValueStart);
			FToken Token;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ObjectEnd)
				{
					return true;
				}
				if (Token.Kind == ETokenKind::Comma)
				{
					continue;
				}
				// The name is copied because decoding the value below overwrites Scratch.
				std::string Name(Json::GetStringValue(Token, Scratch));
				if (!NextToken(Token) || !NextToken(Token))
				{
					return false;
				}
				// A registry record holds text only; what the text says is for its reader to judge.
				if (Token.Kind != ETokenKind::String)
				{
					return FailField("tags." + Name, "expected a string, the text the engine wrote, found " + DescribeValue(Token));
				}
				// Each new name is compared with every earlier tag of this record.
				for (const auto& Earlier : Record.Tags)
				{
					if (Earlier.first == Name)
					{
						return FailField("tags." + Name, "given twice; a record holds one text a tag");
					}
				}
				Record.Tags.emplace_back(std::move(Name), std::string(Json::GetStringValue(Token, Scratch)));
			}
		}

		bool FAssetsJsonReader::ReadTextureLODGroups()
		{
			FToken Token;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ArrayEnd)
				{
					return true;
				}
				if (Token.Kind != ETokenKind::Comma && !ReadTextureLODGroup(Token))
				{
					return false;
				}
			}
		}

		// One group as DefaultDeviceProfiles.ini writes it: {"Group": "TEXTUREGROUP_World",
		// "LODBias": 1, "MaxLODSize": 2048, "MipGenSettings": "TMGS_NoMipmaps", ...}.
		bool FAssetsJsonReader::ReadTextureLODGroup(const FToken& First)
		{
			// The index is the group's position among the groups read so far, as in
			// "textureLODGroups[0].LODBias".
			const std::string Where = "textureLODGroups[" + std::to_string(TextureLODGroups.size()) + "]";
			if (First.Kind != ETokenKind::ObjectStart)
			{
				return FailFile(Where + ": expected an object, found " + DescribeValue(First));
			}
			FTextureLODGroupDesc Desc;
			bool bSawGroup = false;
			FToken Token;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ObjectEnd)
				{
					break;
				}
				if (Token.Kind == ETokenKind::Comma)
				{
					continue;
				}
				// Copied because reading the value may overwrite Scratch, and Field is built from
				// it after that.
				const std::string Key(Json::GetStringValue(Token, Scratch));
				if (!NextToken(Token) || !NextToken(Token))
				{
					return false;
				}
				const std::string Field = Where + "." + Key;
				int64_t Number = 0;
				// Unlike the record fields, these two take only names, never numbers.
				if (Key == "Group" || Key == "MipGenSettings")
				{
					const bool bGroup = Key == "Group";
					int32_t Found = 0;
					// A non-string value and an unknown name give the same message.
					if (Token.Kind != ETokenKind::String || !(bGroup ? FindTextureGroupByName : FindMipGenSettingsByName)(Json::GetStringValue(Token, Scratch), Found))
					{
						return FailFile(Field + ": expected " +
						                (bGroup ? "a texture group name such as \"TEXTUREGROUP_World\"" : "a mip generation name such as \"TMGS_NoMipmaps\"") + ", found " +
						                DescribeValue(Token));
					}
					// A repeated "Group" or other key overwrites the earlier value.
					if (bGroup)
					{
						Desc.Group = static_cast<uint8_t>(Found);
						bSawGroup = true;
					}
					else
					{
						Desc.MipGenSettings = Found;
					}
					continue;
				}
				// Target selects the field of Desc to fill; any other key fails just below.
				int32_t* Target = Key == "LODBias"         ? &Desc.LODBias
				                  : Key == "LODBias_VT"    ? &Desc.LODBias_VT
				                  : Key == "MinLODSize"    ? &Desc.MinLODSize
				                  : Key == "MaxLODSize"    ? &Desc.MaxLODSize
				                  : Key == "MaxLODSize_VT" ? &Desc.MaxLODSize_VT
				                                           : nullptr;
				if (Target == nullptr)
				{
					return FailFile(Field + ": unknown field; a group takes Group, LODBias, LODBias_VT, MinLODSize, MaxLODSize, MaxLODSize_VT and MipGenSettings");
				}
				const bool bBias = Target == &Desc.LODBias || Target == &Desc.LODBias_VT;
				// Biases take -32 to 32, MaxLODSize_VT takes 0 to 16384, and MinLODSize and
				// MaxLODSize take 1 to 16384. Every accepted value fits int32.
				const int64_t Min = bBias ? -32 : (Target == &Desc.MaxLODSize_VT ? 0 : 1);
				const int64_t Max = bBias ? 32 : 16384;
				if (Token.Kind != ETokenKind::Number || !Json::ParseWholeNumber(Token.Raw, Min, Max, Number))
				{
					return FailFile(Field + ": expected " + WholeNumberRange(Min, Max) + ", found " + DescribeValue(Token));
				}
				*Target = static_cast<int32_t>(Number);
			}
			// Only "Group" is required; the other fields keep Desc's own values.
			if (!bSawGroup)
			{
				return FailFile(Where + ": field \"Group\": required");
			}
			TextureLODGroups.push_back(Desc);
			return true;
		}

		bool FAssetsJsonReader::ReadResourceSize(const FMember& Member, FAssetRecordDesc& Record)
		{
			if (Member.Value.Kind != ETokenKind::ObjectStart)
			{
				return FailField("resourceSize", "expected an object, found " + DescribeValue(Member.Value));
			}
			// Reads the object's members from just after its '{'. ReadRecord restores the record's
			// end afterwards.
			Lexer.Seek(Member.AfterValueStart);
			FToken Token;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ObjectEnd)
				{
					return true;
				}
				if (Token.Kind == ETokenKind::Comma)
				{
					continue;
				}
				const std::string_view Mode = Json::GetStringValue(Token, Scratch);
				const bool bIsTotal = Mode == "estimatedTotal";
				// Only "estimatedTotal" and "exclusive" are known, and each fills its own amounts
				// in the record.
				FResourceAmountsDesc* Amounts = bIsTotal ? &Record.EstimatedTotal : Mode == "exclusive" ? &Record.Exclusive : nullptr;
				if (Amounts == nullptr)
				{
					return FailField("resourceSize." + std::string(Mode), "unknown field");
				}
				// Mode points into Scratch, which the next string overwrites.
				const std::string_view ModeName = bIsTotal ? "estimatedTotal" : "exclusive";
				if (!NextToken(Token) || !NextToken(Token))
				{
					return false;
				}
				if (Token.Kind != ETokenKind::ObjectStart)
				{
					return FailField("resourceSize." + std::string(ModeName), "expected an object, found " + DescribeValue(Token));
				}
				if (!ReadResourceAmounts(ModeName, *Amounts))
				{
					return false;
				}
			}
		}

		bool FAssetsJsonReader::ReadResourceAmounts(std::string_view ModeName, FResourceAmountsDesc& Out)
		{
			FToken Token;
			for (;;)
			{
				if (!NextToken(Token))
				{
					return false;
				}
				if (Token.Kind == ETokenKind::ObjectEnd)
				{
					return true;
				}
				if (Token.Kind == ETokenKind::Comma)
				{
					continue;
				}
				const std::string_view Where = Json::GetStringValue(Token, Scratch);
				// Where points into Scratch, so it is used before any further string is decoded.
				uint64_t* Amount = Where == "dedicatedVideo"    ? &Out.DedicatedVideo
				                   : Where == "dedicatedSystem" ? &Out.DedicatedSystem
				                   : Where == "unknown"         ? &Out.Unknown
				                                                : nullptr;
				if (Amount == nullptr)
				{
					return FailField("resourceSize." + std::string(ModeName) + "." + std::string(Where), "unknown field");
				}
				// AmountName comes from a literal because DescribeValue, in the message below, may
				// decode a string value into Scratch, which Where points into.
				const std::string_view AmountName = Amount == &Out.DedicatedVideo ? "dedicatedVideo" : Amount == &Out.DedicatedSystem ? "dedicatedSystem" : "unknown";
				int64_t Number = 0;
				if (!NextToken(Token) || !NextToken(Token))
				{
					return false;
				}
				// Amounts run from 0 to the int64 maximum and are stored unsigned, so
				// "dedicatedVideo": -1 fails with the range in the message.
				if (Token.Kind != ETokenKind::Number || !Json::ParseWholeNumber(Token.Raw, 0, MaxByteCount, Number))
				{
					return FailField("resourceSize." + std::string(ModeName) + "." + std::string(AmountName),
					                 "expected " + WholeNumberRange(0, MaxByteCount) + ", found " + DescribeValue(Token));
				}
				*Amount = static_cast<uint64_t>(Number);
			}
		}

		bool FAssetsJsonReader::ReadBool(const FToken& Value, std::string_view FieldName, bool& Out)
		{
			if (Value.Kind != ETokenKind::True && Value.Kind != ETokenKind::False)
			{
				return FailField(FieldName, "expected true or false, found " + DescribeValue(Value));
			}
			Out = Value.Kind == ETokenKind::True;
			return true;
		}

		bool FAssetsJsonReader::ReadWholeNumber(const FToken& Value, std::string_view FieldName, int64_t Min, int64_t Max, int64_t& Out)
		{
			// For example, "numMips": 40 gives "expected a whole number from 1 to 32, found 40".
			if (Value.Kind != ETokenKind::Number || !Json::ParseWholeNumber(Value.Raw, Min, Max, Out))
			{
				return FailField(FieldName, "expected " + WholeNumberRange(Min, Max) + ", found " + DescribeValue(Value));
			}
			return true;
		}

		bool FAssetsJsonReader::ReadWholeNumberOrName(const FToken& Value, std::string_view FieldName, int64_t Max, bool (*FindByName)(std::string_view, int32_t&),
		                                              const char* NameKind, const char* ExampleName, int64_t& Out)
		{
			// A string is looked up through FindByName, which supplies the value. A number must
			// lie between 0 and Max.
			if (Value.Kind == ETokenKind::String)
			{
				const std::string_view Name = Json::GetStringValue(Value, Scratch);
				int32_t Found = 0;
				if (!FindByName(Name, Found))
				{
					return FailField(FieldName, std::string("unknown ") + NameKind + " " + Quote(Name));
				}
				Out = Found;
				return true;
			}
			if (Value.Kind != ETokenKind::Number || !Json::ParseWholeNumber(Value.Raw, 0, Max, Out))
			{
				return FailField(FieldName, "expected " + WholeNumberRange(0, Max) + " or a " + NameKind + " name such as \"" + ExampleName + "\", found " + DescribeValue(Value));
			}
			return true;
		}

		bool FAssetsJsonReader::NextToken(FToken& Out)
		{
			if (!Lexer.Next(Out, UnexpectedSyntaxError))
			{
				// Unreachable after validation; kept so a fault here is an error rather than undefined reading.
				return FailFile("malformed JSON: " + UnexpectedSyntaxError.Message);
			}
			return true;
		}

		void FAssetsJsonReader::SkipContainer()
		{
			// The text is valid, so counting brackets finds the end; strings come whole from the lexer.
			size_t Depth = 1;
			FToken Token;
			// Depth starts at 1 because the opening bracket has already been consumed. The loop
			// stops just past its matching close, at the end of input, or when the lexer fails.
			while (Depth > 0 && Lexer.Next(Token, UnexpectedSyntaxError) && Token.Kind != ETokenKind::End)
			{
				if (Token.Kind == ETokenKind::ObjectStart || Token.Kind == ETokenKind::ArrayStart)
				{
					++Depth;
				}
				else if (Token.Kind == ETokenKind::ObjectEnd || Token.Kind == ETokenKind::ArrayEnd)
				{
					--Depth;
				}
			}
		}

		std::string FAssetsJsonReader::DescribeValue(const FToken& Value)
		{
			// Objects and arrays are named by kind only, numbers by their raw text, and strings
			// quoted. Quoting a string decodes it into Scratch, so views into Scratch do not
			// survive this call.
			switch (Value.Kind)
			{
			case ETokenKind::ObjectStart:
				return "an object";
			case ETokenKind::ArrayStart:
				return "an array";
			case ETokenKind::Number:
				return Json::EscapeForMessage(Value.Raw);
			case ETokenKind::String:
				return Quote(Json::GetStringValue(Value, Scratch));
			default:
				return Json::DescribeToken(Text, Value);
			}
		}

		bool FAssetsJsonReader::FailFile(const std::string& Message)
		{
			// Error is replaced, not appended to, and every caller returns false straight up the
			// chain, so it holds the first failure.
			Error = Label + ": " + Message;
			return false;
		}

		bool FAssetsJsonReader::FailRecord(const std::string& Message)
		{
			// Gives "asset 3 (/Game/T/Rock.Rock): ..." once the path is known, and "asset 3: ..."
			// before that.
			std::string Asset = "asset " + std::to_string(RecordIndex);
			if (bRecordPathKnown)
			{
				Asset += " (" + Json::EscapeForMessage(Assets[RecordIndex].ObjectPath) + ")";
			}
			return FailFile(Asset + ": " + Message);
		}

		bool FAssetsJsonReader::FailField(std::string_view FieldName, const std::string& Message)
		{
			// Adds the field name inside the record's prefix, as in "asset 3: field \"numMips\":
			// ...".
			return FailRecord("field " + Quote(FieldName) + ": " + Message);
		}
	} // namespace

	bool ParseAssetsJson(std::string_view Bytes, const std::string& FileLabel, FProjectDesc& Out, std::string& OutError)
	{
		// Editors on Windows like to start UTF-8 files with a byte order mark; RFC 8259 lets a reader ignore it.
		constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
		std::string_view Text = Bytes;
		if (Text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
		{
			Text.remove_prefix(ByteOrderMark.size());
		}

		Json::FSyntaxError SyntaxError;
		Json::FJsonShape Shape;
		// The whole text is checked before any record is read, so a syntax fault is reported by
		// line and column. Shape gives the object counts used to reserve storage.
		if (!Json::ValidateJson(Text, SyntaxError, Shape))
		{
			size_t Line = 0;
			size_t Column = 0;
			Json::GetLineAndColumn(Text, SyntaxError.Offset, Line, Column);
			OutError = FileLabel + ":" + std::to_string(Line) + ":" + std::to_string(Column) + ": malformed JSON: " + SyntaxError.Message;
			return false;
		}

		try
		{
			FAssetsJsonReader Reader(Text, FileLabel, OutError);
			// Records are the objects on the third level, {"assets": [{...}]}, so their number is known now
			// and a million of them are stored without the vector moving them as it grows. No valid record
			// is shorter than {"objectPath":"/A.B","class":"Material"}, which bounds what a file of empty
			// objects can make us reserve.
			constexpr size_t ShortestRecordBytes = 40;
			// The byte bound caps the reservation for a file of empty objects: a 4,000-byte file
			// reserves at most 101 records.
			Reader.Reserve(std::min(Shape.ObjectCountByDepth[2], Text.size() / ShortestRecordBytes + 1));
			return Reader.Read(Out);
		}
		catch (const std::bad_alloc&)
		{
			// The reader allocates for every record and string. Running out of memory anywhere
			// inside the try block, Reserve included, ends with this message instead of an
			// exception.
			OutError = FileLabel + ": not enough memory to load the file";
			return false;
		}
	}

	bool LoadAssetsJsonFile(const std::string& Path, FProjectDesc& Out, std::string& OutError, bool& bOutFileFound)
	{
		bOutFileFound = false;
		// Turns an errno value into its standard text.
		const auto Describe = [](int ErrorNumber) { return std::error_code(ErrorNumber, std::generic_category()).message(); };

		// errno is cleared so that the test below sees what fopen set.
		errno = 0;
		// The unique_ptr closes the file on every return path.
		const std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(std::fopen(Path.c_str(), "rb"), &std::fclose);
		if (File == nullptr)
		{
			if (errno == ENOENT)
			{
				// A missing file is not an error: Out becomes an empty project, and bOutFileFound
				// stays false.
				Out = FProjectDesc();
				return true;
			}
			OutError = Path + ": cannot open the file: " + Describe(errno);
			return false;
		}
		bOutFileFound = true;

		// Read in one go when the size is known; the loop also copes with files that have none.
		std::error_code SizeError;
		const uintmax_t SizeHint = std::filesystem::file_size(Path, SizeError);
		std::string Bytes;
		// Asking for one byte more than the size lets a single read come up short and stop the
		// loop, so a 5,000-byte file reads 5,000 of 5,001 bytes at once. With no usable size, 1
		// MiB chunks are read.
		size_t ChunkSize = SizeError || SizeHint >= Bytes.max_size() ? size_t(1) << 20 : static_cast<size_t>(SizeHint) + 1;
		for (;;)
		{
			const size_t OldSize = Bytes.size();
			Bytes.resize(OldSize + ChunkSize);
			const size_t Read = std::fread(Bytes.data() + OldSize, 1, ChunkSize, File.get());
			// Shrinks back to what actually arrived. A short read means end of file or an error,
			// which ferror tells apart after the loop.
			Bytes.resize(OldSize + Read);
			if (Read < ChunkSize)
			{
				break;
			}
			// Once the first chunk comes back full, the file has grown or its size was unknown, so
			// reading goes on in 1 MiB chunks.
			ChunkSize = size_t(1) << 20;
		}
		if (std::ferror(File.get()) != 0)
		{
			OutError = Path + ": cannot read the file: " + Describe(errno);
			return false;
		}
		// The path serves as the label in every message.
		return ParseAssetsJson(Bytes, Path, Out, OutError);
	}
} // namespace StandInAssetsJson
