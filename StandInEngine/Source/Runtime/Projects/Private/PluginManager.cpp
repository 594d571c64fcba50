/*
 * Keeps one process-wide list of plugins, each a name and a base folder, behind
 * IPluginManager::Get. StandIn::RegisterPlugin and UnregisterPlugin change the list and FindPlugin
 * reads it, each under the same mutex, so calls from several threads never see a half-changed
 * list.
 */
#include "Interfaces/IPluginManager.h"
#include "StandIn/PluginRegistry.h"

#include <mutex>

namespace
{
	class FStandInPlugin : public IPlugin
	{
	public:
		FStandInPlugin(const FString& InName, const FString& InBaseDir)
		    : Name(InName)
		    , BaseDir(InBaseDir)
		{
		}

		virtual FString GetBaseDir() const override { return BaseDir; }

		const FString Name;
		const FString BaseDir;
	};

	class FStandInPluginManager : public IPluginManager
	{
	public:
		virtual TSharedPtr<IPlugin> FindPlugin(const ANSICHAR* Name) override
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			const FString Wanted(Name);
			for (const TSharedRef<FStandInPlugin>& Plugin : Plugins)
			{
				// Plugin names compare without regard to case, as FString does.
				if (Plugin->Name == Wanted)
				{
					// The returned pointer shares ownership, so a plugin found here stays usable
					// after Unregister drops it from the list.
					return Plugin;
				}
			}
			return nullptr;
		}

		void Register(const FString& Name, const FString& BaseDir)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			// Removing first lets a repeated name, in any letter case, replace the earlier entry,
			// so the list holds at most one plugin per name.
			RemoveLocked(Name);
			Plugins.Add(MakeShared<FStandInPlugin>(Name, BaseDir));
		}

		void Unregister(const FString& Name)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			RemoveLocked(Name);
		}

	private:
		void RemoveLocked(const FString& Name)
		{
			Plugins.RemoveAll([&Name](const TSharedRef<FStandInPlugin>& Plugin) { return Plugin->Name == Name; });
		}

		std::mutex Mutex;
		TArray<TSharedRef<FStandInPlugin>> Plugins;
	};

	FStandInPluginManager& Manager()
	{
		static FStandInPluginManager Instance;
		return Instance;
	}
} // namespace

IPlugin::~IPlugin() = default;

IPluginManager::~IPluginManager() = default;

IPluginManager& IPluginManager::Get()
{
	return Manager();
}

void StandIn::RegisterPlugin(const FString& Name, const FString& BaseDir)
{
	Manager().Register(Name, BaseDir);
}

void StandIn::UnregisterPlugin(const FString& Name)
{
	Manager().Unregister(Name);
}
