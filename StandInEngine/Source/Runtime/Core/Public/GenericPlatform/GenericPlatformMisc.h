#pragma once

#include "CoreTypes.h"

// The buttons a message box offers.
namespace EAppMsgType
{
	enum Type
	{
		Ok,
		YesNo,
		OkCancel,
		YesNoCancel,
		CancelRetryContinue,
		YesNoYesAllNoAll,
		YesNoYesAllNoAllCancel,
		YesNoYesAll,
	};
} // namespace EAppMsgType

// The button a message box was closed with.
namespace EAppReturnType
{
	enum Type
	{
		No,
		Yes,
		YesAll,
		NoAll,
		Cancel,
		Ok,
		Retry,
		Continue,
	};
} // namespace EAppReturnType

// How a message box presents itself.
enum class EAppMsgCategory
{
	Warning,
	Error,
	Success,
	Info,
};
