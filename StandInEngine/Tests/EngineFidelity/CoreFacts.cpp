// Facts about Core's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Containers/EnumAsByte.h"
#include "HAL/PlatformProcess.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/DateTime.h"
#include "Misc/EngineVersion.h"
#include "Misc/FileHelper.h"
#include "Misc/MessageDialog.h"
#include "Misc/Paths.h"
#include "Misc/SlowTask.h"
#include "Modules/ModuleManager.h"
#include "ProfilingDebugging/ResourceSize.h"
#include "String/FormatStringSan.h"

#include <string_view>
#include <type_traits>
#include <utility>

namespace CoreFacts
{
	// Only declared: used in unevaluated operands to try a copy-list-initialisation.
	template <typename T>
	void TakeByValue(T);

	// The concept holds when {} can copy-list-initialise a by-value T parameter. An explicit
	// default constructor makes that ill-formed, so a default-constructible type can still fail
	// it. The call sits in a requires-expression and is never evaluated, so TakeByValue needs no
	// definition.
	template <typename T>
	concept CopyListInitializableFromEmpty = requires
	{
		TakeByValue<T>({});
	};

	// Picks one overload by its exact type; only a static member converts to a plain function pointer.
	template <typename FunctionType>
	constexpr bool IsStaticFunction(FunctionType*)
	{
		// The result is always true; a mismatched type shows up as a compile error at the call,
		// never as false. Because the function type is given explicitly, the argument selects the
		// one overload with exactly that signature.
		return true;
	}
} // namespace CoreFacts

// Constructible yet not implicitly convertible is the trait pattern for an explicit
// single-argument constructor.
static_assert(std::is_constructible_v<FResourceSizeEx, EResourceSizeMode::Type> && !std::is_convertible_v<EResourceSizeMode::Type, FResourceSizeEx>,
              "FResourceSizeEx(EResourceSizeMode::Type) exists and is explicit");
// A default-constructible type that fails copy-list-initialisation from {} must have an explicit
// default constructor.
static_assert(std::is_default_constructible_v<FResourceSizeEx> && !CoreFacts::CopyListInitializableFromEmpty<FResourceSizeEx>,
              "FResourceSizeEx() is explicit: FResourceSizeEx Size = {}; does not compile");
// The pointer-to-member type carries the const qualifier, so a non-const getter would not match.
static_assert(std::is_same_v<decltype(&FResourceSizeEx::GetDedicatedVideoMemoryBytes), SIZE_T (FResourceSizeEx::*)() const>,
              "FResourceSizeEx::GetDedicatedVideoMemoryBytes() is const and returns SIZE_T");
static_assert(std::is_same_v<decltype(&FResourceSizeEx::GetDedicatedSystemMemoryBytes), SIZE_T (FResourceSizeEx::*)() const>,
              "FResourceSizeEx::GetDedicatedSystemMemoryBytes() is const and returns SIZE_T");
// Comparing enumerators with integer literals and converting to int both fail to compile for a
// scoped enum.
static_assert(EResourceSizeMode::Exclusive == 0 && EResourceSizeMode::EstimatedTotal == 1 && std::is_convertible_v<EResourceSizeMode::Type, int>,
              "EResourceSizeMode::Type is an unscoped enum with Exclusive = 0 and EstimatedTotal = 1");

// IsStaticFunction is used here because it selects by type, which still works if Open has other
// overloads. A plain decltype of the address would not compile for an overloaded name.
static_assert(CoreFacts::IsStaticFunction<EAppReturnType::Type(EAppMsgType::Type, const FText&)>(&FMessageDialog::Open),
              "FMessageDialog::Open(EAppMsgType::Type, const FText&) is static and returns EAppReturnType::Type");
// The exact pointer type includes the reference in the return, so returning FString by value would
// fail this match; ProjectDir's check below expects exactly that by-value form.
static_assert(std::is_same_v<decltype(&FPaths::ProjectSavedDir), const FString& (*)()>, "FPaths::ProjectSavedDir() is static and returns const FString&");
static_assert(std::is_same_v<decltype(&FPaths::ProjectDir), FString (*)()>, "FPaths::ProjectDir() is static and returns FString by value");
static_assert(CoreFacts::IsStaticFunction<FString(const FString&)>(&FPaths::ConvertRelativePathToFull),
              "FPaths::ConvertRelativePathToFull(const FString&) is static and returns FString");
static_assert(std::is_same_v<decltype(&FPaths::IsRelative), bool (*)(const FString&)>, "FPaths::IsRelative(const FString&) is static and returns bool");
static_assert(std::is_same_v<decltype(&FPlatformProcess::BaseDir), const TCHAR* (*)()>, "FPlatformProcess::BaseDir() is static and returns const TCHAR*");
// The overload is picked by its full five-parameter type, including the IFileManager pointer.
static_assert(CoreFacts::IsStaticFunction<bool(FStringView, const TCHAR*, FFileHelper::EEncodingOptions, IFileManager*, uint32)>(&FFileHelper::SaveStringToFile),
              "FFileHelper::SaveStringToFile(FStringView, const TCHAR*, EEncodingOptions, IFileManager*, uint32) is static and returns bool");
// The compound requirement checks the call's result type, not just that the call compiles.
static_assert(
    requires(FStringView Text, const TCHAR* Filename) {
	    {
		    FFileHelper::SaveStringToFile(Text, Filename)
		    } -> std::same_as<bool>;
    },
    "FFileHelper::SaveStringToFile defaults its encoding, file manager and write flags");
// The full three-parameter form is matched here; the call below then confirms which trailing
// parameters can be left out.
static_assert(std::is_same_v<decltype(&FSlowTask::MakeDialogDelayed), void (FSlowTask::*)(float, bool, bool)>,
              "FSlowTask::MakeDialogDelayed(float, bool, bool) is a non-const member returning void");
static_assert(
    requires(FSlowTask & Task) { Task.MakeDialogDelayed(1.0f); }, "FSlowTask::MakeDialogDelayed defaults bShowCancelButton and bAllowInPIE");
// Instantiating with IModuleInterface tests the template's shape. The message's const FName
// appears as plain FName because top-level const on a parameter is not part of a function type.
static_assert(std::is_same_v<decltype(&FModuleManager::LoadModuleChecked<IModuleInterface>), IModuleInterface& (*)(FName)>,
              "FModuleManager::LoadModuleChecked<T>(const FName) is a static template returning T&");
// A function pointer stands in for any predicate type, and a single argument shows nothing else is
// required.
static_assert(
    requires(TArray<int32> & Heap, bool (*Predicate)(const int32&, const int32&)) { Heap.HeapPopDiscard(Predicate); },
    "TArray::HeapPopDiscard(const PREDICATE_CLASS&) takes the predicate alone");

static_assert(std::is_same_v<decltype(&FApp::CanEverRender), bool (*)()>, "FApp::CanEverRender() is static and returns bool");
static_assert(std::is_same_v<decltype(&FApp::GetGraphicsRHI), FString (*)()>, "FApp::GetGraphicsRHI() is static and returns FString by value");
static_assert(std::is_same_v<decltype(&FEngineVersion::Current), const FEngineVersion& (*)()>, "FEngineVersion::Current() is static and returns const FEngineVersion&");
static_assert(std::is_same_v<decltype(&FEngineVersion::ToString), FString (FEngineVersion::*)(EVersionComponent) const>,
              "FEngineVersion::ToString(EVersionComponent) is const and returns FString");
static_assert(
    requires(const FEngineVersion& Version) { Version.ToString(); }, "FEngineVersion::ToString defaults its last component (to the branch)");
// decltype of the address needs exactly one IsFinite visible through FMath; a second overload
// there would stop this from compiling.
static_assert(std::is_same_v<decltype(&FMath::IsFinite), bool (*)(double)>, "FMath::IsFinite(double) is static (FGenericPlatformMath's, through FMath) and returns bool");
static_assert(std::is_same_v<decltype(&FCommandLine::Get), const TCHAR* (*)()>, "FCommandLine::Get() is static and returns the whole command line as const TCHAR*");
static_assert(std::is_same_v<decltype(&IsAllowCommandletRendering), bool (*)()>, "IsAllowCommandletRendering() is a free function returning bool");
// Building a u16string_view from the macro compiles only where TCHAR literals are char16_t, and
// the comparison is evaluated at compile time, so a "\r\n" terminator fails the assert.
static_assert(std::u16string_view(LINE_TERMINATOR) == u"\n", "LINE_TERMINATOR is the platform's line end: \"\\n\" on Linux (\"\\r\\n\" on Windows)");

// The engine's compile-time format check (String/FormatStringSan.h): what each directive takes.
namespace CoreFacts
{
	// A scoped enum, an unscoped one and a TEnumAsByte wrapper let the integer directives be tried
	// against each enum form.
	enum class EScoped : uint8
	{
		First,
	};
	enum EUnscoped
	{
		Unscoped_First,
	};

	// The static category gives the UE_LOG call below a category visible only in this file.
	DEFINE_LOG_CATEGORY_STATIC(LogCoreFacts, Log, All);

	// Compiled, never run: extra arguments pass the check in both.
	[[maybe_unused]] FString PrintfWithAnExtraArgument()
	{
		// Two arguments are passed for one %d.
		return FString::Printf(TEXT("%d"), 1, 2);
	}
	[[maybe_unused]] void LogWithAnExtraArgument()
	{
		// %s takes the first literal; the second has no directive to match.
		UE_LOG(LogCoreFacts, Log, TEXT("%s"), TEXT("shown"), TEXT("ignored"));
	}
} // namespace CoreFacts

using UE::Core::Private::FormatStringSan::EStatus;
using UE::Core::Private::FormatStringSan::GetFormatStatus;

// Argument types are passed as template arguments, so no values are needed and the status is
// computed while compiling.
static_assert(GetFormatStatus<int8, uint16, int64, bool>(TEXT("%d %i %u %x")) == EStatus::Ok, "%d, %i, %u and %x take any integer");
// %x is given a const void* here, so integer directives accept pointers as well.
static_assert(GetFormatStatus<CoreFacts::EScoped, CoreFacts::EUnscoped, TEnumAsByte<CoreFacts::EUnscoped>, const void*>(TEXT("%d %d %u %x")) == EStatus::Ok,
              "%d and its kin take enums, TEnumAsByte and pointers");
// Each rejection reports its own EStatus value, so the assert names the exact reason.
static_assert(GetFormatStatus<double>(TEXT("%d")) == EStatus::IntegerDirectiveGivenANonInteger && GetFormatStatus<FString>(TEXT("%u")) == EStatus::IntegerDirectiveGivenANonInteger,
              "%d and its kin reject floating point and class types");
static_assert(GetFormatStatus<const TCHAR*, TCHAR*>(TEXT("%s %s")) == EStatus::Ok, "%s takes a TCHAR pointer");
// TYPE_OF_NULLPTR is the type of nullptr, so a literal null fails %s as well.
static_assert(GetFormatStatus<FString>(TEXT("%s")) == EStatus::StringDirectiveGivenANonTCharPointer &&
                  GetFormatStatus<const ANSICHAR*>(TEXT("%s")) == EStatus::StringDirectiveGivenANonTCharPointer &&
                  GetFormatStatus<TYPE_OF_NULLPTR>(TEXT("%s")) == EStatus::StringDirectiveGivenANonTCharPointer,
              "%s takes nothing but a TCHAR pointer: not an FString, a char pointer or nullptr");
static_assert(GetFormatStatus<const ANSICHAR*>(TEXT("%hs")) == EStatus::Ok && GetFormatStatus<const TCHAR*>(TEXT("%hs")) == EStatus::AnsiStringDirectiveGivenANonCharPointer,
              "%hs takes a char pointer and nothing else");
static_assert(GetFormatStatus<TCHAR>(TEXT("%c")) == EStatus::Ok && GetFormatStatus<int32>(TEXT("%c")) == EStatus::CharDirectiveGivenANonTChar, "%c takes a TCHAR");
static_assert(GetFormatStatus<float, double, double>(TEXT("%f %e %g")) == EStatus::Ok && GetFormatStatus<int32>(TEXT("%f")) == EStatus::FloatDirectiveGivenANonFloat,
              "%f, %e and %g take float or double, not an integer");
static_assert(GetFormatStatus<const void*>(TEXT("%p")) == EStatus::Ok && GetFormatStatus<int64>(TEXT("%p")) == EStatus::PointerDirectiveGivenANonPointer, "%p takes a pointer");
// "%%%d%%" parses as %%, %d, %%, so its one int32 goes to %d.
static_assert(GetFormatStatus<>(TEXT("100%% done")) == EStatus::Ok && GetFormatStatus<int32>(TEXT("%%%d%%")) == EStatus::Ok, "%% takes no argument");
// In "%-08.3f|%+5d|%#x" the double goes to %f, the int32 to %d and the uint32 to %x, with "|" as
// plain text.
static_assert(GetFormatStatus<double, int32, uint32>(TEXT("%-08.3f|%+5d|%#x")) == EStatus::Ok, "flags, width and precision leave the directive's argument as it was");
// For "%*.*f" the order is width int32, precision int32, then the double.
static_assert(GetFormatStatus<int32, const TCHAR*>(TEXT("%*s")) == EStatus::Ok && GetFormatStatus<int32, int32, double>(TEXT("%*.*f")) == EStatus::Ok,
              "a * width or precision takes an integer before the value");
// In "%*d" with one int32, the star takes that int32, which leaves %d with nothing and gives
// MoreDirectivesThanArguments.
static_assert(GetFormatStatus<const TCHAR*>(TEXT("%*s")) == EStatus::StarGivenANonInteger && GetFormatStatus<int32>(TEXT("%*d")) == EStatus::MoreDirectivesThanArguments,
              "a * width wants an integer and counts as an argument");
// I64 is accepted as a length modifier alongside the standard ll, l, h and z.
static_assert(GetFormatStatus<int64, uint64, long, int16, SIZE_T, int64>(TEXT("%lld %llu %ld %hd %zu %I64d")) == EStatus::Ok,
              "length modifiers (ll, l, h, z, I64) leave an integer directive an integer directive");
// In "%dx%d" the first %d takes the int32, x is literal text, and the second %d has no argument.
static_assert(GetFormatStatus<int32>(TEXT("%dx%d")) == EStatus::MoreDirectivesThanArguments && GetFormatStatus<>(TEXT("%s")) == EStatus::MoreDirectivesThanArguments,
              "a directive without its argument is rejected");
static_assert(GetFormatStatus<int32, int32>(TEXT("%d")) == EStatus::Ok, "arguments after the last directive are accepted");
// "50%" ends with a bare %, which counts as an unfinished directive.
static_assert(GetFormatStatus<int32>(TEXT("%y")) == EStatus::UnknownDirective && GetFormatStatus<int32>(TEXT("50%")) == EStatus::UnknownDirective,
              "an unknown or unfinished directive is rejected");
// Because a const TCHAR* does not convert, a format held in a pointer variable cannot be passed
// where a checked format is expected.
static_assert(!std::is_convertible_v<const TCHAR*, UE::Core::TCheckedFormatString<TCHAR, int32>>, "a checked format is a literal array, not a pointer");

// The report's clock: a static Now, and two const ToString forms that the report's time line and
// file name use.
static_assert(std::is_same_v<decltype(&FDateTime::Now), FDateTime (*)()>, "FDateTime::Now is static and returns an FDateTime");
// The static_cast picks the no-argument ToString among its overloads, and the comparison checks
// that it is const.
static_assert(std::is_same_v<decltype(static_cast<FString (FDateTime::*)() const>(&FDateTime::ToString)), FString (FDateTime::*)() const>, "FDateTime::ToString() is const");
// The same cast picks the overload taking a TCHAR format string.
static_assert(std::is_same_v<decltype(static_cast<FString (FDateTime::*)(const TCHAR*) const>(&FDateTime::ToString)), FString (FDateTime::*)(const TCHAR*) const>,
              "FDateTime::ToString(Format) is const and takes a TCHAR format");
// The module lookups the plugin makes by name.
static_assert(std::is_same_v<decltype(&FModuleManager::Get), FModuleManager& (*)()>, "FModuleManager::Get is static");
