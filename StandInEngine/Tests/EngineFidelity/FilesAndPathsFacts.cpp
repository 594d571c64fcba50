// Facts about the Core declarations the commandlet's exports use for paths, files and timing, and
// the CoreUObject ones it reads its settings' ranges through.
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformTime.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <concepts>
#include <type_traits>

namespace FilesAndPathsFacts
{
	// Compiles only while IFileManager::Move is virtual with this signature.
	class FMoveOverride : public IFileManager
	{
	public:
		// Redeclared as pure, so the class stays abstract and needs no body; the override
		// specifier stops the build if Move stops being virtual or changes a parameter.
		virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool Attributes, bool bDoNotRetryOrError) override = 0;
	};

	// Compiles only while IFileManager::GetStatData is virtual with this signature.
	class FGetStatDataOverride : public IFileManager
	{
	public:
		// Pure for the same reason; this also pins the return as FFileStatData by value.
		virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) override = 0;
	};
} // namespace FilesAndPathsFacts

static_assert(std::is_same_v<decltype(&FPaths::GetPath), FString (*)(const FString&)>, "FPaths::GetPath(const FString&) is static and returns FString");
static_assert(std::is_same_v<decltype(&FPaths::GetCleanFilename), FString (*)(const FString&)>, "FPaths::GetCleanFilename(const FString&) is static and returns FString");
static_assert(std::is_same_v<decltype(&FPaths::ChangeExtension), FString (*)(const FString&, const FString&)>,
              "FPaths::ChangeExtension(const FString&, const FString&) is static and returns FString");
// The pointer type shows all three parameters but not their defaults; the next assert checks that
// a call with the path alone compiles.
static_assert(std::is_same_v<decltype(&FPaths::CreateTempFilename), FString (*)(const TCHAR*, const TCHAR*, const TCHAR*)>,
              "FPaths::CreateTempFilename(const TCHAR* Path, const TCHAR* Prefix, const TCHAR* Extension) is static and returns FString");
static_assert(
    requires(const TCHAR* Path) {
	    {
		    FPaths::CreateTempFilename(Path)
		    } -> std::same_as<FString>;
    },
    "FPaths::CreateTempFilename defaults its prefix and extension");
// ConvertRelativePathToFull is overloaded, so each overload is chosen by casting to its exact
// pointer type; if either overload is gone the cast is ill-formed and the build stops.
static_assert(std::is_same_v<decltype(static_cast<FString (*)(const FString&)>(&FPaths::ConvertRelativePathToFull)), FString (*)(const FString&)> &&
                  std::is_same_v<decltype(static_cast<FString (*)(FString&&)>(&FPaths::ConvertRelativePathToFull)), FString (*)(FString&&)>,
              "FPaths::ConvertRelativePathToFull is static, for a const FString& and an FString&&, and returns FString");

// is_abstract_v needs the complete class, so asking it forces the override declaration above to be
// checked.
static_assert(std::is_abstract_v<FilesAndPathsFacts::FMoveOverride> &&
                  std::is_same_v<decltype(&IFileManager::Move), bool (IFileManager::*)(const TCHAR*, const TCHAR*, bool, bool, bool, bool)>,
              "IFileManager::Move(Dest, Src, Replace, EvenIfReadOnly, Attributes, bDoNotRetryOrError) is a virtual non-const member returning bool");
// Never evaluated, so passing one path as both source and destination moves no file; it only
// checks that four trailing defaults exist.
static_assert(
    requires(IFileManager & FileManager, const TCHAR* Path) {
	    {
		    FileManager.Move(Path, Path)
		    } -> std::same_as<bool>;
    },
    "IFileManager::Move defaults everything after Src (Replace to true)");

static_assert(std::is_same_v<decltype(&FPlatformTime::Seconds), double (*)()>, "FPlatformTime::Seconds() is static and returns double");

// Both macros are compared as values, so a build defining one as 1 and the other as 0 stops here.
static_assert(WITH_METADATA == WITH_EDITORONLY_DATA, "Fields' metadata exists where editor-only data does");
static_assert(std::is_same_v<decltype(&UStruct::FindPropertyByName), FProperty* (UStruct::*)(FName) const>, "UStruct::FindPropertyByName(FName) is const and returns FProperty*");
static_assert(
    requires(const FProperty& Property) {
	    {
		    Property.HasMetaData(TEXT("ClampMin"))
		    } -> std::same_as<bool>;
	    {
		    Property.GetMetaData(TEXT("ClampMin"))
		    } -> std::same_as<const FString&>;
    },
    "FField::HasMetaData and GetMetaData(const TCHAR*) are const; GetMetaData returns const FString&");

static_assert(std::is_abstract_v<FilesAndPathsFacts::FGetStatDataOverride> && std::is_same_v<decltype(&IFileManager::GetStatData), FFileStatData (IFileManager::*)(const TCHAR*)>,
              "IFileManager::GetStatData(const TCHAR* FilenameOrDirectory) is a virtual non-const member returning FFileStatData by value");
// A compound requirement tests decltype((expression)), a const reference to the field here, so
// convertible_to is used rather than same_as; it also accepts bit-field storage types other than
// bool.
static_assert(
    requires(const FFileStatData& Stat) {
	    {
		    Stat.bIsValid
		    } -> std::convertible_to<bool>;
	    {
		    Stat.bIsDirectory
		    } -> std::convertible_to<bool>;
	    {
		    Stat.FileSize
		    } -> std::convertible_to<int64>;
    } && std::is_default_constructible_v<FFileStatData>,
    "FFileStatData has the public fields bIsValid, bIsDirectory (bit-fields in the engine) and FileSize, and a default constructor (not valid)");
