#pragma once

#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

typedef FName FLogCategoryName;

// A log category with a verbosity that can change at run time. Every category is known to the
// stand-in's category registry by name while it exists.
struct CORE_API FLogCategoryBase
{
	FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity);
	~FLogCategoryBase();
	FLogCategoryBase(const FLogCategoryBase&) = delete;
	FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

	bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const { return (VerbosityLevel & ELogVerbosity::VerbosityMask) > Verbosity; }
	ELogVerbosity::Type GetVerbosity() const { return (ELogVerbosity::Type)Verbosity; }
	void SetVerbosity(ELogVerbosity::Type NewVerbosity);
	const FLogCategoryName& GetCategoryName() const { return CategoryName; }

protected:
	ELogVerbosity::Type Verbosity;
	uint8 DefaultVerbosity;
	const ELogVerbosity::Type CompileTimeVerbosity;
	FLogCategoryName CategoryName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	explicit FLogCategory(const TCHAR* InCategoryName)
	    : FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
