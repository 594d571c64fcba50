// Facts about the engine's commandlet declarations: UCommandlet, the commandlet globals, FApp, the
// asset registry's full search and the project folder.
#include "CoreMinimal.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Commandlets/Commandlet.h"
#include "CoreGlobals.h"
#include "Misc/App.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <concepts>
#include <type_traits>

namespace CommandletFacts
{
	// A plugin commandlet as the engine lets one be written: derived in another module, with a
	// default constructor of its own that sets the flags, and Main and CreateCustomEngine overridden.
	struct FPluginCommandlet : UCommandlet
	{
		// The flags are set by assignment in the body because a derived class's initialiser list
		// can name only its direct bases and its own members, not fields declared in UCommandlet.
		// Since no base initialiser is named, this constructor also only compiles if UCommandlet's
		// own default construction is reachable from a derived class.
		FPluginCommandlet()
		{
			IsEditor = true;
			LogToConsole = true;
			ShowErrorCount = false;
			UseCommandletResultAsExitCode = true;
		}
		// Returning the parameter string's length gives the override an int32 body; only the
		// signature matters, since nothing here calls Main.
		virtual int32 Main(const FString& Params) override { return Params.Len(); }
		virtual void CreateCustomEngine(const FString& /*Params*/) override {}
	};

	// HasFlagAddress holds only when the expression &T::UseCommandletResultAsExitCode is
	// well-formed. Taking the address of a bit-field is ill-formed, so for a bit-field member the
	// concept is false instead of causing a compile error.
	template <typename T>
	concept HasFlagAddress = requires
	{
		&T::UseCommandletResultAsExitCode;
	};

	// Only SearchAllAssets is overridden, so the override keyword confirms that one member's
	// virtual signature, and the rest of the interface is left unimplemented.
	struct FRegistryOverride : IAssetRegistry
	{
		virtual void SearchAllAssets(bool /*bSynchronousSearch*/) override {}
	};
} // namespace CommandletFacts

static_assert(std::is_base_of_v<UObject, UCommandlet>, "UCommandlet derives from UObject");
// The check applies to the derived struct, so it passes only if that struct's constructor, which
// sets the four flags, is well-formed.
static_assert(std::is_default_constructible_v<CommandletFacts::FPluginCommandlet>, "UCommandlet can be derived from, with a default constructor in the derived class");
// Main is called on a declval reference inside decltype, which is unevaluated, so no object exists
// and only the return type is compared.
static_assert(std::is_same_v<decltype(std::declval<UCommandlet&>().Main(std::declval<const FString&>())), int32>, "UCommandlet::Main(const FString&) returns int32");
// The override specifiers in the plugin commandlet are what show that Main and CreateCustomEngine
// are virtual; this trait adds that deleting through a UCommandlet pointer reaches the derived
// destructor.
static_assert(std::has_virtual_destructor_v<UCommandlet>, "UCommandlet is polymorphic (Main and CreateCustomEngine are virtual)");
// The static_cast to a plain function-pointer type compiles only for a static member with exactly
// this parameter list and a void return. A non-static member would give a pointer-to-member, which
// does not convert.
static_assert(
    requires { static_cast<void (*)(const TCHAR*, TArray<FString>&, TArray<FString>&)>(&UCommandlet::ParseCommandLine); },
    "UCommandlet::ParseCommandLine(CmdLine, Tokens, Switches) is static and returns void");
// decltype on a qualified data-member name yields the member's declared type without needing an
// object.
static_assert(std::is_same_v<decltype(UCommandlet::HelpDescription), FString> && std::is_same_v<decltype(UCommandlet::HelpUsage), FString> &&
                  std::is_same_v<decltype(UCommandlet::HelpWebLink), FString>,
              "UCommandlet's HelpDescription, HelpUsage and HelpWebLink are FString");
static_assert(std::is_same_v<decltype(UCommandlet::HelpParamNames), TArray<FString>> && std::is_same_v<decltype(UCommandlet::HelpParamDescriptions), TArray<FString>>,
              "UCommandlet's HelpParamNames and HelpParamDescriptions are TArray<FString>");
// decltype reports the declared uint32 even for a bit-field and cannot see the width, so the
// concept failing is what shows these members are bit-fields.
static_assert(std::is_same_v<decltype(UCommandlet::UseCommandletResultAsExitCode), uint32> && !CommandletFacts::HasFlagAddress<UCommandlet>,
              "UCommandlet's flags (UseCommandletResultAsExitCode and the rest) are uint32 bit-fields, so their address cannot be taken");
// Each assignment is only checked for being well-formed, and none runs. A private or const flag
// would make the requirement false.
static_assert(
    requires(UCommandlet & Commandlet) {
	    Commandlet.IsServer = true;
	    Commandlet.IsClient = true;
	    Commandlet.IsEditor = true;
	    Commandlet.LogToConsole = true;
	    Commandlet.ShowErrorCount = false;
	    Commandlet.ShowProgress = false;
	    Commandlet.FastExit = true;
	    Commandlet.UseCommandletResultAsExitCode = true;
    },
    "UCommandlet's eight flags are public and assignable");

static_assert(std::is_same_v<decltype(IsRunningCommandlet()), bool>, "IsRunningCommandlet() returns bool");
// decltype on an unparenthesised variable name gives its declared type, so a const bool or a bool&
// would fail the match.
static_assert(std::is_same_v<decltype(PRIVATE_GIsRunningCommandlet), bool>, "PRIVATE_GIsRunningCommandlet is a bool variable");
// Comparing the address's exact type also requires GetProjectName to have a single overload, since
// decltype of an overloaded name's address does not compile.
static_assert(std::is_same_v<decltype(&FApp::GetProjectName), const TCHAR* (*)()>, "FApp::GetProjectName is static and returns const TCHAR*");
static_assert(std::is_same_v<decltype(&FPaths::ProjectDir), FString (*)()>, "FPaths::ProjectDir is static and returns FString by value");

// The static_cast chooses among any LoadFileToString overloads by exact type, including the two
// enum and flag parameters.
static_assert(
    requires { static_cast<bool (*)(FString&, const TCHAR*, FFileHelper::EHashOptions, uint32)>(&FFileHelper::LoadFileToString); },
    "FFileHelper::LoadFileToString(Result, Filename, EHashOptions VerifyFlags, uint32 ReadFlags) is static and returns bool");
// Passing only two arguments compiles only if the trailing parameters have defaults. The TEXT
// literal stands in for a filename.
static_assert(
    requires(FString & Text) { FFileHelper::LoadFileToString(Text, TEXT("f.txt")); }, "FFileHelper::LoadFileToString defaults VerifyFlags and ReadFlags");

static_assert(std::is_same_v<decltype(std::declval<IAssetRegistry&>().SearchAllAssets(true)), void>, "IAssetRegistry::SearchAllAssets(bool bSynchronousSearch) returns void");
// An override struct that still cannot be instantiated shows the interface keeps other pure
// virtuals beyond SearchAllAssets.
static_assert(std::is_abstract_v<CommandletFacts::FRegistryOverride>, "IAssetRegistry::SearchAllAssets is virtual (overridable), and the interface stays abstract");
