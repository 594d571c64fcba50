// A module of the tests' own with a commandlet that reports what it finds in the process: how the
// editor's commandlet mode set things up, before and after a registry search.
#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Commandlets/Commandlet.h"
#include "CoreGlobals.h"
#include "Editor.h"
#include "EditorSubsystem.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "LevelEditor.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/CString.h"
#include "Misc/Parse.h"
#include "Modules/ModuleManager.h"
#include "Toolkits/AssetEditorToolkit.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY_STATIC(LogCommandletProbe, Log, All);
// The module's own start-up lines, apart from what the commandlet reports.
DEFINE_LOG_CATEGORY_STATIC(LogModuleProbe, Log, All);

namespace
{
	// How often the Level Editor ran one of this module's menu or toolbar extensions.
	int32 GMenuExtensionsRun = 0;

	int32 CountTextures()
	{
		FTopLevelAssetPath TexturePath;
		TexturePath.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Texture2D")));
		FARFilter Filter;
		Filter.ClassPaths.Add(TexturePath);
		Filter.bRecursiveClasses = true;
		TArray<FAssetData> Assets;
		FModuleManager::LoadModuleChecked<FAssetRegistryModule>("AssetRegistry").Get().GetAssets(Filter, Assets);
		return Assets.Num();
	}

	const TCHAR* YesNo(bool bValue)
	{
		return bValue ? TEXT("yes") : TEXT("no");
	}
} // namespace

class UProbeCommandlet : public UCommandlet
{
public:
	typedef UCommandlet Super;
	typedef UProbeCommandlet ThisClass;
	static UClass* StaticClass();
	UProbeCommandlet() = default;

	virtual int32 Main(const FString& Params) override
	{
		TArray<FString> Tokens;
		TArray<FString> Switches;
		ParseCommandLine(*Params, Tokens, Switches);

		UE_LOG(LogCommandletProbe, Display, TEXT("Params: %s"), *Params);
		for (const FString& Token : Tokens)
		{
			UE_LOG(LogCommandletProbe, Display, TEXT("Token: %s"), *Token);
		}
		for (const FString& Switch : Switches)
		{
			UE_LOG(LogCommandletProbe, Display, TEXT("Switch: %s"), *Switch);
		}
		UE_LOG(LogCommandletProbe, Display, TEXT("Project: %s"), FApp::GetProjectName());
		UE_LOG(LogCommandletProbe, Display, TEXT("Running a commandlet: %s"), YesNo(IsRunningCommandlet()));
		UE_LOG(LogCommandletProbe, Display, TEXT("Slate application: %s"), YesNo(FSlateApplication::IsInitialized()));
		UE_LOG(LogCommandletProbe, Display, TEXT("Editor subsystems: %d"), GEditor ? GEditor->GetEditorSubsystemArrayCopy<UEditorSubsystem>().Num() : -1);
		UE_LOG(LogCommandletProbe, Display, TEXT("Menu extensions run: %d"), GMenuExtensionsRun);
		UE_LOG(LogCommandletProbe, Display, TEXT("Textures before search: %d"), CountTextures());
		if (Switches.Contains(FString(TEXT("Search"))))
		{
			FModuleManager::LoadModuleChecked<FAssetRegistryModule>("AssetRegistry").Get().SearchAllAssets(true);
			UE_LOG(LogCommandletProbe, Display, TEXT("Textures after search: %d"), CountTextures());
		}
		if (Switches.Contains(FString(TEXT("LogError"))))
		{
			UE_LOG(LogCommandletProbe, Error, TEXT("Probe error"));
		}
		FString Result;
		FParse::Value(*Params, TEXT("Result="), Result);
		return (int32)FCString::Atoi64(*Result);
	}
};

UClass* UProbeCommandlet::StaticClass()
{
	static UClass* Class = new UClass(
	    TEXT("ProbeCommandlet"), UCommandlet::StaticClass(), TEXT("/Script/CommandletProbe"), CLASS_Native, CASTCLASS_None, +[]() -> UObject* { return new UProbeCommandlet(); });
	return Class;
}
static FRegisterCompiledInClass Z_Register_UProbeCommandlet(&UProbeCommandlet::StaticClass);

// The same probe with the flags a pipeline commandlet sets the other way: no editor, no error
// summary, and the result as the exit code whatever was logged.
class UQuietProbeCommandlet : public UProbeCommandlet
{
public:
	typedef UProbeCommandlet Super;
	typedef UQuietProbeCommandlet ThisClass;
	static UClass* StaticClass();
	UQuietProbeCommandlet()
	{
		IsEditor = false;
		ShowErrorCount = false;
		UseCommandletResultAsExitCode = true;
	}
};

UClass* UQuietProbeCommandlet::StaticClass()
{
	static UClass* Class = new UClass(
	    TEXT("QuietProbeCommandlet"), UProbeCommandlet::StaticClass(), TEXT("/Script/CommandletProbe"), CLASS_Native, CASTCLASS_None,
	    +[]() -> UObject* { return new UQuietProbeCommandlet(); });
	return Class;
}
static FRegisterCompiledInClass Z_Register_UQuietProbeCommandlet(&UQuietProbeCommandlet::StaticClass);

// Extends the Level Editor's menus and toolbar where the plugin does, so a build of them shows.
class FCommandletProbeModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		// What the engine's launch code left for a module starting up, in either of the editor's modes.
		UE_LOG(LogModuleProbe, Display, TEXT("Command line: [%s]"), FCommandLine::Get());
		UE_LOG(LogModuleProbe, Display, TEXT("Can ever render: %s"), YesNo(FApp::CanEverRender()));
		CommandList = MakeShareable(new FUICommandList);
		Extender = MakeShareable(new FExtender);
		for (const TCHAR* Hook : {TEXT("WindowLayout"), TEXT("LevelEditorTabs")})
		{
			Extender->AddMenuExtension(Hook, EExtensionHook::After, CommandList, FMenuExtensionDelegate::CreateLambda([](FMenuBuilder&) { ++GMenuExtensionsRun; }));
		}
		for (const TCHAR* Hook : {TEXT("Play"), TEXT("Settings"), TEXT("File")})
		{
			Extender->AddToolBarExtension(Hook, EExtensionHook::After, CommandList, FToolBarExtensionDelegate::CreateLambda([](FToolBarBuilder&) { ++GMenuExtensionsRun; }));
		}
		FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>("LevelEditor");
		LevelEditor.GetMenuExtensibilityManager()->AddExtender(Extender);
		LevelEditor.GetToolBarExtensibilityManager()->AddExtender(Extender);
	}

	virtual void ShutdownModule() override
	{
		if (FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>("LevelEditor"))
		{
			LevelEditor->GetToolBarExtensibilityManager()->RemoveExtender(Extender);
			LevelEditor->GetMenuExtensibilityManager()->RemoveExtender(Extender);
		}
	}

private:
	TSharedPtr<FUICommandList> CommandList;
	TSharedPtr<FExtender> Extender;
};

IMPLEMENT_MODULE(FCommandletProbeModule, CommandletProbe)
