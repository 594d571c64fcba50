#pragma once

#include "CoreTypes.h"
#include "GenericPlatform/GenericPlatformMisc.h"
#include "Internationalization/Text.h"

// Modal message boxes. The stand-in has no window to show one in: it records what it was asked to
// show (StandIn/MessageDialogRecord.h) and answers Ok at once, so nothing ever waits for a click.
struct FMessageDialog
{
	static CORE_API EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message);
};
