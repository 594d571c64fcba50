#pragma once

// Stand-in only: making and destroying the Slate application, which the engine's launch code does,
// and watching its renderer.
#include "Framework/Application/SlateApplication.h"

namespace StandIn
{
	// Creates the application, with a renderer that counts texture reloads. Does nothing when one exists.
	SLATE_API void InitializeSlateApplication();
	SLATE_API void ShutdownSlateApplication();

	// Makes IsNormalExecution answer false, as while the editor is stopped at a script breakpoint,
	// until set back. Shutting the application down sets it back.
	SLATE_API void SetAbnormalExecution(bool bAbnormal);

	// How often the current application's renderer reloaded its textures; 0 without an application.
	SLATE_API int32 GetTextureReloadCount();
	// Runs at every texture reload, so a test can see what was in place at that moment.
	SLATE_API void SetTextureReloadHook(const FSimpleDelegate& Hook);
} // namespace StandIn
