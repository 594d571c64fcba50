#pragma once

#include "Misc/OutputDevice.h"

#include <mutex>
#include <vector>

// Hands every log message to each attached output device, in the order they were attached.
class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	void AddOutputDevice(FOutputDevice* OutputDevice);
	void RemoveOutputDevice(FOutputDevice* OutputDevice);
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;

	static FOutputDeviceRedirector* Get();

private:
	mutable std::recursive_mutex Mutex;
	std::vector<FOutputDevice*> OutputDevices;
};

extern CORE_API FOutputDeviceRedirector* GLog;
