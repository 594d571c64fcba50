/*
 * Stores the RHI name that SetGraphicsRHI sets and GetGraphicsRHI returns.
 */
#include "Misc/App.h"

#include "Templates/UnrealTemplate.h"

namespace
{
	FString GStandInGraphicsRHI;
}

FString FApp::GetGraphicsRHI()
{
	return GStandInGraphicsRHI;
}

void FApp::SetGraphicsRHI(FString RHIString)
{
	GStandInGraphicsRHI = MoveTemp(RHIString);
}
