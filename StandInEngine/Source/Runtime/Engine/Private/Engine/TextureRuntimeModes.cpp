/*
 * Answers the two run-time mode questions the texture code asks. Each command-line test is held in
 * a function-local static made on the first call, while the renderer check runs again on every
 * call.
 */
#include "Engine/TextureRuntimeModes.h"

#include "CoreMinimal.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "StandIn/CommandLineReading.h"

bool StandIn::HasTextureStreamingManager()
{
	static const FCommandLineReading bNoTextureStreaming([]() { return FParse::Param(FCommandLine::Get(), TEXT("NoTextureStreaming")); });
	// Both conditions must hold; a renderer alone is not enough once -NoTextureStreaming is given.
	return FApp::CanEverRender() && !bNoTextureStreaming.Get();
}

bool StandIn::IsAsyncTextureCompilationEnabled()
{
	static const FCommandLineReading bEnabled(
	    []()
	    {
		    FString Value;
		    if (!FParse::Value(FCommandLine::Get(), TEXT("-asynctexturecompilation="), Value))
		    {
			    // No switch given: asynchronous compilation stays on.
			    return true;
		    }
		    // 2 (paused) still builds asynchronously; it only waits longer to start.
		    return Value == TEXT("1") || Value == TEXT("on") || Value == TEXT("2") || Value == TEXT("paused");
	    });
	return bEnabled.Get();
}
