// Facts about Core's declarations that the plugin relies on.
#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "HAL/PlatformProcess.h"
#include "Misc/App.h"
#include "Misc/FileHelper.h"
#include "Misc/MessageDialog.h"
#include "Misc/Paths.h"
#include "Misc/SlowTask.h"
#include "Modules/ModuleManager.h"
#include "ProfilingDebugging/ResourceSize.h"

#include <string_view>
#include <type_traits>
#include <utility>

namespace CoreFacts
{
	// Only declared: used in unevaluated operands to try a copy-list-initialisation.
	template <typename T>
	void TakeByValue(T);

	template <typename T>
	concept CopyListInitializableFromEmpty = requires
	{
		TakeByValue<T>({});
	};

	// Picks one overload by its exact type; only a static member converts to a plain function pointer.
	template <typename FunctionType>
	constexpr bool IsStaticFunction(FunctionType*)
	{
		return true;
	}
} // namespace CoreFacts

static_assert(std::is_constructible_v<FResourceSizeEx, EResourceSizeMode::Type> && !std::is_convertible_v<EResourceSizeMode::Type, FResourceSizeEx>,
              "FResourceSizeEx(EResourceSizeMode::Type) exists and is explicit");
static_assert(std::is_default_constructible_v<FResourceSizeEx> && !CoreFacts::CopyListInitializableFromEmpty<FResourceSizeEx>,
              "FResourceSizeEx() is explicit: FResourceSizeEx Size = {}; does not compile");
static_assert(std::is_same_v<decltype(&FResourceSizeEx::GetDedicatedVideoMemoryBytes), SIZE_T (FResourceSizeEx::*)() const>,
              "FResourceSizeEx::GetDedicatedVideoMemoryBytes() is const and returns SIZE_T");
static_assert(std::is_same_v<decltype(&FResourceSizeEx::GetDedicatedSystemMemoryBytes), SIZE_T (FResourceSizeEx::*)() const>,
              "FResourceSizeEx::GetDedicatedSystemMemoryBytes() is const and returns SIZE_T");
static_assert(EResourceSizeMode::Exclusive == 0 && EResourceSizeMode::EstimatedTotal == 1 && std::is_convertible_v<EResourceSizeMode::Type, int>,
              "EResourceSizeMode::Type is an unscoped enum with Exclusive = 0 and EstimatedTotal = 1");

static_assert(CoreFacts::IsStaticFunction<EAppReturnType::Type(EAppMsgType::Type, const FText&)>(&FMessageDialog::Open),
              "FMessageDialog::Open(EAppMsgType::Type, const FText&) is static and returns EAppReturnType::Type");
static_assert(std::is_same_v<decltype(&FPaths::ProjectSavedDir), const FString& (*)()>, "FPaths::ProjectSavedDir() is static and returns const FString&");
static_assert(std::is_same_v<decltype(&FPaths::ProjectDir), FString (*)()>, "FPaths::ProjectDir() is static and returns FString by value");
static_assert(CoreFacts::IsStaticFunction<FString(const FString&)>(&FPaths::ConvertRelativePathToFull),
              "FPaths::ConvertRelativePathToFull(const FString&) is static and returns FString");
static_assert(std::is_same_v<decltype(&FPaths::IsRelative), bool (*)(const FString&)>, "FPaths::IsRelative(const FString&) is static and returns bool");
static_assert(std::is_same_v<decltype(&FPlatformProcess::BaseDir), const TCHAR* (*)()>, "FPlatformProcess::BaseDir() is static and returns const TCHAR*");
static_assert(CoreFacts::IsStaticFunction<bool(FStringView, const TCHAR*, FFileHelper::EEncodingOptions, IFileManager*, uint32)>(&FFileHelper::SaveStringToFile),
              "FFileHelper::SaveStringToFile(FStringView, const TCHAR*, EEncodingOptions, IFileManager*, uint32) is static and returns bool");
static_assert(
    requires(FStringView Text, const TCHAR* Filename) {
	    {
		    FFileHelper::SaveStringToFile(Text, Filename)
		    } -> std::same_as<bool>;
    },
    "FFileHelper::SaveStringToFile defaults its encoding, file manager and write flags");
static_assert(std::is_same_v<decltype(&FSlowTask::MakeDialogDelayed), void (FSlowTask::*)(float, bool, bool)>,
              "FSlowTask::MakeDialogDelayed(float, bool, bool) is a non-const member returning void");
static_assert(
    requires(FSlowTask & Task) { Task.MakeDialogDelayed(1.0f); }, "FSlowTask::MakeDialogDelayed defaults bShowCancelButton and bAllowInPIE");
static_assert(std::is_same_v<decltype(&FModuleManager::LoadModuleChecked<IModuleInterface>), IModuleInterface& (*)(FName)>,
              "FModuleManager::LoadModuleChecked<T>(const FName) is a static template returning T&");
static_assert(
    requires(TArray<int32> & Heap, bool (*Predicate)(const int32&, const int32&)) { Heap.HeapPopDiscard(Predicate); },
    "TArray::HeapPopDiscard(const PREDICATE_CLASS&) takes the predicate alone");

static_assert(std::is_same_v<decltype(&FApp::CanEverRender), bool (*)()>, "FApp::CanEverRender() is static and returns bool");
static_assert(std::is_same_v<decltype(&IsAllowCommandletRendering), bool (*)()>, "IsAllowCommandletRendering() is a free function returning bool");
static_assert(std::u16string_view(LINE_TERMINATOR) == u"\n", "LINE_TERMINATOR is the platform's line end: \"\\n\" on Linux (\"\\r\\n\" on Windows)");
