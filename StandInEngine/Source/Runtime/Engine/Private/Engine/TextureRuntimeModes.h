#pragma once

// The engine's run-time modes a texture's build and streaming depend on, each read from the
// command line once, when the engine first needs it.
namespace StandIn
{
	// Whether a texture streaming manager exists: only with a renderer that streams (the null RHI
	// does not) and with r.TextureStreaming on, which -NoTextureStreaming turns off.
	bool HasTextureStreamingManager();

	// Whether a loaded texture builds its platform data asynchronously: on, as the editor's
	// settings have it, unless -asynctexturecompilation= gives any value but 1, on, 2 or paused.
	bool IsAsyncTextureCompilationEnabled();
} // namespace StandIn
