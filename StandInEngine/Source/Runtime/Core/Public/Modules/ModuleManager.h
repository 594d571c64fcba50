#pragma once

#include "Containers/Array.h"
#include "HAL/Platform.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <mutex>

typedef IModuleInterface* (*FInitializeModuleFunctionPtr)();

// The static registration a module's library makes when it is loaded; destroying it (when the
// library is unloaded) withdraws the registration.
class CORE_API FModuleInitializerEntry
{
public:
	FModuleInitializerEntry(const TCHAR* InName, FInitializeModuleFunctionPtr InFunction, const TCHAR* InName2);
	~FModuleInitializerEntry();
	FModuleInitializerEntry(const FModuleInitializerEntry&) = delete;
	FModuleInitializerEntry& operator=(const FModuleInitializerEntry&) = delete;

	static FInitializeModuleFunctionPtr FindModule(const TCHAR* Name);

	const TCHAR* Name;
	FInitializeModuleFunctionPtr Function;
	const TCHAR* Name2;
	FModuleInitializerEntry* Next = nullptr;
};

enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FileIncompatible,
	CouldNotBeLoadedByOS,
	FailedToInitialize,
};

// Loads modules by name: a module whose library is already loaded is created from its registration;
// otherwise the stand-in looks for its library beside the Core library and loads it first.
class CORE_API FModuleManager
{
public:
	static FModuleManager& Get();

	IModuleInterface* LoadModule(const FName InModuleName);
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason);
	bool IsModuleLoaded(const FName InModuleName) const;
	IModuleInterface* GetModule(const FName InModuleName);
	// Shuts the module down and destroys it; false when it was not loaded.
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);
	// Shuts down and destroys every loaded module, the last loaded first.
	void UnloadModulesAtShutdown();

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName InModuleName)
	{
		IModuleInterface* Module = Get().GetModule(InModuleName);
		return static_cast<TModuleInterface&>(*Module);
	}

private:
	struct FModuleInfo
	{
		FName Name;
		std::unique_ptr<IModuleInterface> Module;
	};
	mutable std::recursive_mutex Mutex;
	TArray<std::shared_ptr<FModuleInfo>> Modules;
};

#define PER_MODULE_BOILERPLATE

// What the engine's macro makes for a modular build: the factory, its static registration, and
// the marker functions that identify the library as an engine module.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                                                                              \
	static IModuleInterface* Initialize##ModuleName##Module()                                                                                                                      \
	{                                                                                                                                                                              \
		return new ModuleImplClass();                                                                                                                                              \
	}                                                                                                                                                                              \
	static FModuleInitializerEntry ModuleName##InitializerEntry(TEXT(#ModuleName), Initialize##ModuleName##Module, TEXT(#ModuleName));                                             \
	extern "C" DLLEXPORT void IMPLEMENT_MODULE_##ModuleName()                                                                                                                      \
	{                                                                                                                                                                              \
	}                                                                                                                                                                              \
	extern "C" DLLEXPORT void ThisIsAnUnrealEngineModule()                                                                                                                         \
	{                                                                                                                                                                              \
	}                                                                                                                                                                              \
	PER_MODULE_BOILERPLATE
