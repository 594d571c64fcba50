/*
 * Finds module factories through a linked list of FModuleInitializerEntry objects, each of which
 * registers itself when constructed, and keeps the modules it creates in FModuleManager's list. A
 * load returns a module that is already listed; otherwise it looks up a factory. If no factory is
 * registered, it opens a library from the Core library's folder and looks again. A module is
 * listed before StartupModule runs and removed before ShutdownModule runs, and
 * UnloadModulesAtShutdown removes modules newest first.
 */
#include "Modules/ModuleManager.h"

#include "Containers/StringConv.h"
#include "Misc/AssertionMacros.h"

#include <dlfcn.h>
#include <string>

namespace
{
	FModuleInitializerEntry*& EntriesHead()
	{
		static FModuleInitializerEntry* Head = nullptr;
		return Head;
	}

	std::mutex& EntriesMutex()
	{
		static std::mutex Mutex;
		return Mutex;
	}

	// Where the stand-in's module libraries are: the folder of the Core library itself.
	std::string LibraryFolder()
	{
		Dl_info Info{};
		// dladdr on an object in this library gives the library file's path. With an empty result,
		// the later dlopen sees a bare file name, which it looks up through the system's search
		// path.
		if (dladdr((void*)&EntriesHead, &Info) == 0 || !Info.dli_fname)
		{
			return std::string();
		}
		const std::string Path(Info.dli_fname);
		const size_t Slash = Path.rfind('/');
		// The trailing slash is kept: "/opt/x/libCore.so" gives "/opt/x/".
		return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
	}

	void TryLoadLibraryFor(const FName& Name)
	{
		const std::string Module = StringConv::Utf16ToUtf8(Name.ToString().GetStdView());
		// The prefixes are tried in order, and the first library that opens ends the search. If
		// neither opens, nothing is reported; the caller's second lookup simply finds no factory.
		for (const char* Prefix : {"libStandIn-", "libUnrealEditor-"})
		{
			const std::string Path = LibraryFolder() + Prefix + Module + ".so";
			if (dlopen(Path.c_str(), RTLD_NOW | RTLD_GLOBAL))
			{
				return;
			}
		}
	}
} // namespace

FModuleInitializerEntry::FModuleInitializerEntry(const TCHAR* InName, FInitializeModuleFunctionPtr InFunction, const TCHAR* InName2)
    : Name(InName)
    , Function(InFunction)
    , Name2(InName2)
{
	std::lock_guard<std::mutex> Lock(EntriesMutex());
	// New entries are pushed onto the head, so the newest entry is found first when two share a
	// name.
	Next = EntriesHead();
	EntriesHead() = this;
}

FModuleInitializerEntry::~FModuleInitializerEntry()
{
	std::lock_guard<std::mutex> Lock(EntriesMutex());
	for (FModuleInitializerEntry** Link = &EntriesHead(); *Link; Link = &(*Link)->Next)
	{
		if (*Link == this)
		{
			*Link = Next;
			break;
		}
	}
}

FInitializeModuleFunctionPtr FModuleInitializerEntry::FindModule(const TCHAR* Name)
{
	std::lock_guard<std::mutex> Lock(EntriesMutex());
	const FName Wanted(Name);
	for (FModuleInitializerEntry* Entry = EntriesHead(); Entry; Entry = Entry->Next)
	{
		if (FName(Entry->Name) == Wanted)
		{
			return Entry->Function;
		}
	}
	return nullptr;
}

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	// The mutex is recursive because LoadModuleWithFailureReason calls GetModule while holding it,
	// and StartupModule may load further modules on the same thread.
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	for (const std::shared_ptr<FModuleInfo>& Info : Modules)
	{
		if (Info->Name == InModuleName)
		{
			return Info->Module.get();
		}
	}
	return nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return const_cast<FModuleManager*>(this)->GetModule(InModuleName) != nullptr;
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	if (IModuleInterface* Existing = GetModule(InModuleName))
	{
		OutFailureReason = EModuleLoadResult::Success;
		return Existing;
	}
	const FString Name = InModuleName.ToString();
	FInitializeModuleFunctionPtr Factory = FModuleInitializerEntry::FindModule(*Name);
	if (!Factory)
	{
		// Static FModuleInitializerEntry objects in the opened library register while dlopen runs,
		// which is why the lookup is repeated.
		TryLoadLibraryFor(InModuleName);
		Factory = FModuleInitializerEntry::FindModule(*Name);
	}
	if (!Factory)
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		return nullptr;
	}
	auto Info = std::make_shared<FModuleInfo>();
	Info->Name = InModuleName;
	// The manager owns whatever the factory returns. A null result is reported as
	// FailedToInitialize and nothing is listed.
	Info->Module.reset(Factory());
	if (!Info->Module)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}
	// Registered before start-up, so a module that loads others during start-up finds itself loaded.
	Modules.Add(Info);
	Info->Module->StartupModule();
	OutFailureReason = EModuleLoadResult::Success;
	return Info->Module.get();
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	EModuleLoadResult Ignored;
	return LoadModuleWithFailureReason(InModuleName, Ignored);
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	if (!Module)
	{
		FDebug::AssertFailed("Module", __FILE__, __LINE__, *(FString(TEXT("Could not load module ")) + InModuleName.ToString()));
	}
	return *Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool /*bIsShutdown*/)
{
	// The module is taken off the list under the lock but shut down outside it, so ShutdownModule
	// can call back into the manager. A second unload of the same name returns false.
	std::shared_ptr<FModuleInfo> Found;
	{
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		for (int32 Index = 0; Index < Modules.Num(); ++Index)
		{
			if (Modules[Index]->Name == InModuleName)
			{
				Found = Modules[Index];
				Modules.RemoveAt(Index);
				break;
			}
		}
	}
	if (!Found)
	{
		return false;
	}
	Found->Module->ShutdownModule();
	Found->Module.reset();
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Each pass reads only the newest name under the lock, then unloads it through UnloadModule.
	// Modules therefore stop in reverse load order, and a module loaded during another module's
	// shutdown is unloaded too.
	for (;;)
	{
		FName Last;
		{
			std::lock_guard<std::recursive_mutex> Lock(Mutex);
			if (Modules.IsEmpty())
			{
				return;
			}
			Last = Modules.Last()->Name;
		}
		UnloadModule(Last, true);
	}
}
