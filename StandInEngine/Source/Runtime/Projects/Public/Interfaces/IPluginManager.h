#pragma once

#include "CoreMinimal.h"

// A plugin the engine found: here only where it lives.
class PROJECTS_API IPlugin : public TSharedFromThis<IPlugin>
{
public:
	virtual ~IPlugin();

	// The plugin's folder, the one holding its .uplugin.
	virtual FString GetBaseDir() const = 0;
};

// Knows every plugin of the engine and the project.
class PROJECTS_API IPluginManager
{
public:
	virtual ~IPluginManager();

	static IPluginManager& Get();

	// The plugin of that name, or null when there is none.
	virtual TSharedPtr<IPlugin> FindPlugin(const ANSICHAR* Name) = 0;
};
