/*
 * Holds at most one Slate application in a function-local shared pointer.
 * StandIn::InitializeSlateApplication makes an FHeadlessSlateApplication whose renderer counts
 * texture reloads and then runs a hook set through SetTextureReloadHook; ShutdownSlateApplication
 * drops it. A file-level flag, read by IsNormalExecution, marks abnormal execution.
 */
#include "Framework/Application/SlateApplication.h"

#include "StandIn/SlateApplicationLifecycle.h"

#include <mutex>

namespace
{
	// Draws nothing; counts texture reloads and lets a hook look on.
	class FCountingSlateRenderer : public FSlateRenderer
	{
	public:
		virtual void ReloadTextureResources() override
		{
			++ReloadCount;
			FSimpleDelegate Hook;
			{
				std::lock_guard<std::mutex> Lock(HookMutex());
				// The hook is copied under the lock and run outside it, so a hook may itself call
				// SetTextureReloadHook without blocking on the same mutex.
				Hook = ReloadHook();
			}
			Hook.ExecuteIfBound();
		}

		static std::mutex& HookMutex()
		{
			static std::mutex Mutex;
			return Mutex;
		}

		static FSimpleDelegate& ReloadHook()
		{
			static FSimpleDelegate Hook;
			return Hook;
		}

		int32 ReloadCount = 0;
	};

	class FHeadlessSlateApplication : public FSlateApplication
	{
	public:
		FHeadlessSlateApplication() { Renderer = MakeShared<FCountingSlateRenderer>(); }
	};

	bool bAbnormalExecution = false;

	TSharedPtr<FSlateApplication>& CurrentApplication()
	{
		static TSharedPtr<FSlateApplication> Application;
		return Application;
	}
} // namespace

FSlateApplication::FSlateApplication() = default;

FSlateApplication::~FSlateApplication() = default;

bool FSlateApplication::IsInitialized()
{
	return CurrentApplication().IsValid();
}

FSlateApplication& FSlateApplication::Get()
{
	check(IsInitialized());
	return *CurrentApplication();
}

bool FSlateApplication::IsNormalExecution() const
{
	return !bAbnormalExecution;
}

void StandIn::InitializeSlateApplication()
{
	if (!CurrentApplication().IsValid())
	{
		// A second call keeps the first application and its reload count.
		CurrentApplication() = MakeShared<FHeadlessSlateApplication>();
	}
}

void StandIn::ShutdownSlateApplication()
{
	CurrentApplication().Reset();
	bAbnormalExecution = false;
}

void StandIn::SetAbnormalExecution(bool bAbnormal)
{
	bAbnormalExecution = bAbnormal;
}

int32 StandIn::GetTextureReloadCount()
{
	if (!FSlateApplication::IsInitialized())
	{
		return 0;
	}
	// The cast holds because every application made here gets its counting renderer in its
	// constructor; the count starts again at 0 after a shutdown and a new initialize.
	return static_cast<FCountingSlateRenderer*>(FSlateApplication::Get().GetRenderer())->ReloadCount;
}

void StandIn::SetTextureReloadHook(const FSimpleDelegate& Hook)
{
	std::lock_guard<std::mutex> Lock(FCountingSlateRenderer::HookMutex());
	FCountingSlateRenderer::ReloadHook() = Hook;
}
