/*
 * Finds the plugins a project can use and loads their modules stage by stage. MountProjectPlugins
 * gathers .uplugin files from the project's Plugins folder and from the extra search folders. It
 * reads each file into an FMountedPlugin that keeps only the modules that load in an editor, then
 * lets the .uproject's Plugins list turn plugins on or off. It registers the plugins and keeps the
 * list in Mounted(). LoadPluginModules must come after a successful mount: it walks that list and
 * loads the modules of enabled plugins for the requested stage.
 */
#include "Containers/StringConv.h"
#include "CoreGlobals.h"
#include "DescriptorJson.h"
#include "Modules/ModuleManager.h"
#include "StandIn/PluginRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
	using StandInDescriptorJson::FJsonNode;
	using StandInDescriptorJson::SameName;

	// One module that will load: ReadPlugin drops entries whose type or phase never loads before
	// one is made.
	struct FPluginModule
	{
		std::string Name;
		std::string Type;
		StandIn::EPluginLoadStage Stage = StandIn::EPluginLoadStage::BeforeEngineInit;
	};

	struct FMountedPlugin
	{
		// Taken from the descriptor's file name, not its contents; duplicates and the project's
		// list are matched on it.
		std::string Name;
		std::filesystem::path BaseDir;
		bool bEnabled = true;
		std::vector<FPluginModule> Modules;
	};

	// What the last MountProjectPlugins found, in order.
	std::vector<FMountedPlugin>& Mounted()
	{
		// Function-local, so it exists on first use; only a successful mount replaces it.
		static std::vector<FMountedPlugin> Plugins;
		return Plugins;
	}

	bool ReadDescriptor(const std::filesystem::path& File, FJsonNode& Out, std::string& OutError)
	{
		std::ifstream In(File, std::ios::binary);
		std::ostringstream Bytes;
		Bytes << In.rdbuf();
		std::string Error;
		// Three failures share one message: an unreadable file, a parse error, or valid JSON whose
		// top level is not an object, which is the case that leaves Error empty.
		if (!In || !StandInDescriptorJson::ParseJson(Bytes.str(), Out, Error) || Out.Kind != FJsonNode::EKind::Object)
		{
			OutError = File.string() + ": " + (!In ? "cannot be read" : Error.empty() ? "not a JSON object" : Error);
			return false;
		}
		return true;
	}

	// The phases before PostEngineInit all load before the engine starts; "None" never loads.
	bool ReadStage(const std::string& Phase, bool& bOutLoads, StandIn::EPluginLoadStage& OutStage)
	{
		static const char* const BeforeEngineInit[] = {"EarliestPossible", "PostConfigInit", "PostSplashScreen", "PreEarlyLoadingScreen",
		                                               "PreLoadingScreen", "PreDefault",     "Default",          "PostDefault"};
		// Returns false only for a phase it does not know; for example "Default" loads before
		// engine init, "PostEngineInit" loads after it, and "None" is known but never loads.
		bOutLoads = !SameName(Phase, "None");
		OutStage = SameName(Phase, "PostEngineInit") ? StandIn::EPluginLoadStage::PostEngineInit : StandIn::EPluginLoadStage::BeforeEngineInit;
		return !bOutLoads || OutStage == StandIn::EPluginLoadStage::PostEngineInit ||
		       std::any_of(std::begin(BeforeEngineInit), std::end(BeforeEngineInit), [&Phase](const char* Known) { return SameName(Phase, Known); });
	}

	// Whether a module of this type loads in an editor (or an editor's commandlet) at all.
	bool ReadType(const std::string& Type, bool& bOutLoads)
	{
		static const char* const Loaded[] = {"Runtime", "RuntimeNoCommandlet", "RuntimeAndProgram", "UncookedOnly", "Developer",  "DeveloperTool",
		                                     "Editor",  "EditorNoCommandlet",  "EditorAndProgram",  "ServerOnly",   "ClientOnly", "ClientOnlyNoCommandlet"};
		static const char* const NotLoaded[] = {"CookedOnly", "Program"};
		// The return value says whether the type is known; "CookedOnly" returns true with
		// bOutLoads false, and an unlisted type returns false.
		bOutLoads = std::any_of(std::begin(Loaded), std::end(Loaded), [&Type](const char* Known) { return SameName(Type, Known); });
		return bOutLoads || std::any_of(std::begin(NotLoaded), std::end(NotLoaded), [&Type](const char* Known) { return SameName(Type, Known); });
	}

	bool ReadPlugin(const std::filesystem::path& File, FMountedPlugin& Out, std::string& OutError)
	{
		FJsonNode Descriptor;
		if (!ReadDescriptor(File, Descriptor, OutError))
		{
			return false;
		}
		Out.Name = File.stem().string();
		Out.BaseDir = File.parent_path();
		// A project plugin whose descriptor says nothing is enabled.
		const FJsonNode* EnabledByDefault = Descriptor.Find("EnabledByDefault");
		// Only an explicit false disables the plugin; a value of another kind counts as enabled.
		Out.bEnabled = !EnabledByDefault || EnabledByDefault->Kind != FJsonNode::EKind::Bool || EnabledByDefault->bValue;
		const FJsonNode* Modules = Descriptor.Find("Modules");
		// A missing or non-array "Modules" gives no modules, and the plugin still mounts.
		for (const FJsonNode& Module : Modules && Modules->Kind == FJsonNode::EKind::Array ? Modules->Items : std::vector<FJsonNode>())
		{
			const FJsonNode* Name = Module.Find("Name");
			const FJsonNode* Type = Module.Find("Type");
			const FJsonNode* Phase = Module.Find("LoadingPhase");
			if (!Name || Name->Kind != FJsonNode::EKind::String || !Type || Type->Kind != FJsonNode::EKind::String)
			{
				OutError = File.string() + ": a module needs a \"Name\" and a \"Type\"";
				return false;
			}
			FPluginModule Entry{Name->Text, Type->Text};
			bool bTypeLoads = false;
			bool bPhaseLoads = false;
			// A missing or non-string "LoadingPhase" counts as "Default".
			const std::string PhaseName = Phase && Phase->Kind == FJsonNode::EKind::String ? Phase->Text : "Default";
			const bool bTypeKnown = ReadType(Type->Text, bTypeLoads);
			// The type is checked first, so the message names the type when both are wrong; the
			// phase is read only for a known type.
			if (!bTypeKnown || !ReadStage(PhaseName, bPhaseLoads, Entry.Stage))
			{
				OutError = File.string() + ": module \"" + Name->Text + "\": unknown " + (bTypeKnown ? "LoadingPhase \"" + PhaseName : "Type \"" + Type->Text) + "\"";
				return false;
			}
			// Modules that are known but never load are left out without an error.
			if (bTypeLoads && bPhaseLoads)
			{
				Out.Modules.push_back(Entry);
			}
		}
		return true;
	}

	// Every .uplugin below Dir, folders in name order; a folder that holds one is a plugin and is
	// not searched further, as the engine searches.
	void FindDescriptors(const std::filesystem::path& Dir, std::vector<std::filesystem::path>& Out)
	{
		// Errors go to an error_code, so a missing or unreadable folder adds nothing instead of
		// throwing.
		std::error_code Error;
		std::vector<std::filesystem::path> Entries;
		for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Dir, Error))
		{
			Entries.push_back(Entry.path());
		}
		// Sorting makes the result independent of the order in which the file system lists
		// entries.
		std::sort(Entries.begin(), Entries.end());
		for (const std::filesystem::path& Entry : Entries)
		{
			if (Entry.extension() == ".uplugin" && std::filesystem::is_regular_file(Entry, Error))
			{
				Out.push_back(Entry);
				// Only the first .uplugin in sorted order counts, and the folder's subfolders are
				// not searched.
				return;
			}
		}
		for (const std::filesystem::path& Entry : Entries)
		{
			if (std::filesystem::is_directory(Entry, Error))
			{
				FindDescriptors(Entry, Out);
			}
		}
	}

	std::string ToUtf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	FString ToTChar(const std::string& Text)
	{
		return FString(StringConv::Utf8ToUtf16(Text));
	}

	// The .uproject's "Plugins" list decides over a descriptor: false with OutError for a plugin it
	// enables that was not found.
	bool ApplyProjectPluginList(const FJsonNode& Project, const std::string& ProjectFile, std::vector<FMountedPlugin>& Plugins, std::string& OutError)
	{
		// Without a "Plugins" array nothing changes; references apply in order, so a later one for
		// the same name overrides an earlier one.
		const FJsonNode* List = Project.Find("Plugins");
		for (const FJsonNode& Reference : List && List->Kind == FJsonNode::EKind::Array ? List->Items : std::vector<FJsonNode>())
		{
			const FJsonNode* Name = Reference.Find("Name");
			const FJsonNode* Enabled = Reference.Find("Enabled");
			if (!Name || Name->Kind != FJsonNode::EKind::String)
			{
				OutError = ProjectFile + ": a plugin reference needs a \"Name\"";
				return false;
			}
			// Only a literal true enables; a missing or non-bool "Enabled" disables a plugin that
			// was found.
			const bool bEnabled = Enabled && Enabled->Kind == FJsonNode::EKind::Bool && Enabled->bValue;
			auto Found = std::find_if(Plugins.begin(), Plugins.end(), [Name](const FMountedPlugin& Plugin) { return SameName(Plugin.Name, Name->Text); });
			if (Found != Plugins.end())
			{
				Found->bEnabled = bEnabled;
			}
			else if (bEnabled)
			{
				// A reference to a plugin that was not found fails only when it enables that
				// plugin; disabling an absent one is ignored.
				OutError = ProjectFile + ": the project needs the plugin \"" + Name->Text + "\", which was not found";
				return false;
			}
		}
		return true;
	}
} // namespace

bool StandIn::MountProjectPlugins(const FString& ProjectFile, const TArray<FString>& SearchDirs, FString& OutError)
{
	const std::filesystem::path Project(ToUtf8(ProjectFile));
	std::vector<std::filesystem::path> Descriptors;
	// The project's own Plugins folder is searched before SearchDirs, which follow in their given
	// order; a project file with no parent path uses the current folder.
	FindDescriptors((Project.has_parent_path() ? Project.parent_path() : std::filesystem::path(".")) / "Plugins", Descriptors);
	for (const FString& Dir : SearchDirs)
	{
		FindDescriptors(std::filesystem::path(ToUtf8(Dir)), Descriptors);
	}

	std::string Error;
	FJsonNode ProjectDescriptor;
	std::vector<FMountedPlugin> Plugins;
	// The project is read before any plugin, and the first failure ends the loop with Error kept
	// for the message below.
	bool bRead = ReadDescriptor(Project, ProjectDescriptor, Error);
	for (size_t Index = 0; bRead && Index < Descriptors.size(); ++Index)
	{
		FMountedPlugin Plugin;
		bRead = ReadPlugin(Descriptors[Index], Plugin, Error);
		// Names match ignoring case and the first one found wins: with Plugins/Foo/Foo.uplugin and
		// a search folder's foo/foo.uplugin, only the project's copy is kept.
		const bool bKnown = std::any_of(Plugins.begin(), Plugins.end(), [&Plugin](const FMountedPlugin& Other) { return SameName(Other.Name, Plugin.Name); });
		if (bRead && !bKnown)
		{
			std::error_code Ignored;
			// The error code is not consulted; when absolute succeeds, the stored base directory
			// is an absolute path in lexically normal form.
			Plugin.BaseDir = std::filesystem::absolute(Plugin.BaseDir, Ignored).lexically_normal();
			Plugins.push_back(std::move(Plugin));
		}
	}
	// On any failure nothing is registered and Mounted() keeps its previous list.
	if (!bRead || !ApplyProjectPluginList(ProjectDescriptor, Project.string(), Plugins, Error))
	{
		OutError = ToTChar(Error);
		return false;
	}
	for (const FMountedPlugin& Plugin : Plugins)
	{
		// Every mounted plugin registers, disabled ones too; bEnabled matters only when modules
		// load.
		RegisterPlugin(ToTChar(Plugin.Name), ToTChar(Plugin.BaseDir.string()));
	}
	Mounted() = std::move(Plugins);
	return true;
}

bool StandIn::LoadPluginModules(EPluginLoadStage Stage, FString& OutError)
{
	for (const FMountedPlugin& Plugin : Mounted())
	{
		// A disabled plugin walks an empty list, so none of its modules load.
		for (const FPluginModule& Module : Plugin.bEnabled ? Plugin.Modules : std::vector<FPluginModule>())
		{
			// "NoCommandlet" has 12 characters; comparing the type's last 12 skips, for example,
			// "EditorNoCommandlet" in a commandlet, and the size check keeps substr inside the
			// string.
			const bool bSkippedInCommandlet = IsRunningCommandlet() && Module.Type.size() > 12 && SameName(Module.Type.substr(Module.Type.size() - 12), "NoCommandlet");
			if (Module.Stage != Stage || bSkippedInCommandlet)
			{
				continue;
			}
			// The first failure stops the walk; modules loaded before it stay loaded, and later
			// ones are not tried.
			if (!FModuleManager::Get().LoadModule(FName(*ToTChar(Module.Name))))
			{
				OutError = ToTChar("the module \"" + Module.Name + "\" of the plugin \"" + Plugin.Name + "\" could not be loaded");
				return false;
			}
		}
	}
	return true;
}
