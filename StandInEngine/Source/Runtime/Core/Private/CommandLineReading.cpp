#include "StandIn/CommandLineReading.h"

namespace
{
	// Readings live in function-local statics of several libraries; a library that unloads takes
	// its readings out of the list as they are destroyed.
	StandIn::FCommandLineReading* GFirstReading = nullptr;
} // namespace

StandIn::FCommandLineReading::FCommandLineReading(FReadFn InRead)
    : Read(InRead)
    , bValue(InRead())
    , Next(GFirstReading)
{
	if (Next != nullptr)
	{
		Next->Previous = this;
	}
	GFirstReading = this;
}

StandIn::FCommandLineReading::~FCommandLineReading()
{
	if (Previous != nullptr)
	{
		Previous->Next = Next;
	}
	else
	{
		GFirstReading = Next;
	}
	if (Next != nullptr)
	{
		Next->Previous = Previous;
	}
}

void StandIn::FCommandLineReading::RereadAll()
{
	for (FCommandLineReading* Reading = GFirstReading; Reading != nullptr; Reading = Reading->Next)
	{
		Reading->bValue = Reading->Read();
	}
}
