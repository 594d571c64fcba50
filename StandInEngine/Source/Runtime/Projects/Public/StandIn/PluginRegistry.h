#pragma once

// Stand-in only: which plugins exist and where. The stand-in editor finds a project's plugins as
// the engine does (MountProjectPlugins); tests may say where one lives instead (RegisterPlugin).
#include "CoreMinimal.h"

namespace StandIn
{
	// From now on FindPlugin(Name) finds a plugin whose base folder is BaseDir (replacing one of
	// the same name).
	PROJECTS_API void RegisterPlugin(const FString& Name, const FString& BaseDir);
	// From now on FindPlugin(Name) finds nothing.
	PROJECTS_API void UnregisterPlugin(const FString& Name);

	// When a plugin's module loads, as its descriptor's "LoadingPhase" puts it: every phase up to
	// PostDefault before the engine starts, PostEngineInit after.
	enum class EPluginLoadStage
	{
		BeforeEngineInit,
		PostEngineInit,
	};

	// Finds the plugins a project opens with, as the engine does: every .uplugin under
	// <ProjectDir>/Plugins/, then under each of SearchDirs, in that order (a folder holding a
	// .uplugin is not searched further; the first plugin of a name wins). They are all project
	// plugins: enabled as the .uproject's "Plugins" list says, else as the descriptor's
	// "EnabledByDefault" says, else enabled. Every plugin found is registered. False with one line
	// in OutError when a descriptor cannot be read or the project enables a plugin not found.
	PROJECTS_API bool MountProjectPlugins(const FString& ProjectFile, const TArray<FString>& SearchDirs, FString& OutError);

	// Loads the modules of the enabled plugins that load at Stage, in the order found (a commandlet
	// skips the *NoCommandlet types). False with one line in OutError naming the first module that
	// did not load.
	PROJECTS_API bool LoadPluginModules(EPluginLoadStage Stage, FString& OutError);
} // namespace StandIn
