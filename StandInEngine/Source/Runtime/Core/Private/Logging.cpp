/*
 * Routes log lines from FMsg through the global redirector GLog to each registered output device,
 * counting the lines GLog passes on. Categories register in a name-keyed registry when constructed
 * and leave it when destroyed, so FindLogCategory can look them up. Their verbosity is clamped to
 * what was compiled in. Verbosity names map both ways through one table indexed by verbosity
 * value.
 */
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"
#include "StandIn/LogCategories.h"
#include "StandIn/MessageDialogRecord.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

namespace
{
	struct FCategoryRegistry
	{
		std::mutex Mutex;
		std::unordered_map<uint32, FLogCategoryBase*> ByName;

		// A function-local static, so categories built during static initialization in other files
		// find it already constructed.
		static FCategoryRegistry& Get()
		{
			static FCategoryRegistry Registry;
			return Registry;
		}
	};

	std::atomic<int64> LogLineCount{0};

	const TCHAR* const VerbosityNames[] = {u"NoLogging", u"Fatal", u"Error", u"Warning", u"Display", u"Log", u"Verbose", u"VeryVerbose"};
} // namespace

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// Flag bits are masked off first; values past the table give 'UnknownVerbosity'.
	const uint8 Index = Verbosity & ELogVerbosity::VerbosityMask;
	return Index < ELogVerbosity::NumVerbosity ? VerbosityNames[Index] : u"UnknownVerbosity";
}

bool ParseLogVerbosityFromString(const TCHAR* Name, ELogVerbosity::Type& OutVerbosity)
{
	for (uint8 Index = 0; Index < ELogVerbosity::NumVerbosity; ++Index)
	{
		// Matching ignores case, so 'warning' gives Warning; 'NoLogging' is accepted too.
		if (FString(Name).Equals(FString(VerbosityNames[Index]), ESearchCase::IgnoreCase))
		{
			OutVerbosity = (ELogVerbosity::Type)Index;
			return true;
		}
	}
	return false;
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
    : Verbosity(InDefaultVerbosity)
    , DefaultVerbosity(InDefaultVerbosity)
    , CompileTimeVerbosity(InCompileTimeVerbosity)
    , CategoryName(InCategoryName)
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	// A second category with the same name replaces the first here. The destructor erases only its
	// own entry, so destroying the older one leaves the newer one mapped.
	Registry.ByName[CategoryName.GetComparisonIndex()] = this;
}

FLogCategoryBase::~FLogCategoryBase()
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	const auto It = Registry.ByName.find(CategoryName.GetComparisonIndex());
	if (It != Registry.ByName.end() && It->second == this)
	{
		Registry.ByName.erase(It);
	}
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	// A category never logs above what was compiled in.
	Verbosity = (ELogVerbosity::Type)std::min<uint8>(NewVerbosity & ELogVerbosity::VerbosityMask, CompileTimeVerbosity);
}

FLogCategoryBase* StandIn::FindLogCategory(const FName& CategoryName)
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	const auto It = Registry.ByName.find(CategoryName.GetComparisonIndex());
	return It == Registry.ByName.end() ? nullptr : It->second;
}

void FMsg::LogString(const ANSICHAR* /*File*/, int32 /*Line*/, const FLogCategoryName& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	GLog->Serialize(*Message, Verbosity, Category);
}

FString FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message)
{
	FString Line;
	if (!Category.IsNone())
	{
		Line += Category.ToString();
		Line += TEXT(": ");
	}
	// Plain Log lines carry no verbosity word: a line in category X reads 'X: Warning: text' at
	// Warning and 'X: text' at Log.
	if ((Verbosity & ELogVerbosity::VerbosityMask) != ELogVerbosity::Log)
	{
		Line += ToString(Verbosity);
		Line += TEXT(": ");
	}
	Line += Message;
	return Line;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	// Null devices and devices already present are ignored.
	if (OutputDevice && std::find(OutputDevices.begin(), OutputDevices.end(), OutputDevice) == OutputDevices.end())
	{
		OutputDevices.push_back(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	OutputDevices.erase(std::remove(OutputDevices.begin(), OutputDevices.end(), OutputDevice), OutputDevices.end());
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// The recursive mutex lets a device on the same thread log again from inside its Serialize.
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	if (this == GLog)
	{
		// Only lines through GLog are counted, not those of other redirectors.
		++LogLineCount;
	}
	for (FOutputDevice* Device : OutputDevices)
	{
		Device->Serialize(V, Verbosity, Category);
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	for (FOutputDevice* Device : OutputDevices)
	{
		Device->Flush();
	}
}

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector Singleton;
	return &Singleton;
}

FOutputDeviceRedirector* GLog = FOutputDeviceRedirector::Get();

int64 StandIn::GetLogLineCount()
{
	return LogLineCount;
}
