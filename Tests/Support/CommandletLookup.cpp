/*
 * Returns the first class derived from UCommandlet whose name matches exactly, or null when none
 * does.
 */
#include "Support/CommandletLookup.h"

#include "Commandlets/Commandlet.h"
#include "UObject/Class.h"

UClass* FindCommandletClass(const TCHAR* ClassName)
{
	for (UClass* Class : StandIn::GetDerivedClasses(UCommandlet::StaticClass()))
	{
		if (Class->GetName() == ClassName)
		{
			return Class;
		}
	}
	return nullptr;
}
