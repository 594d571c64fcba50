#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDeviceRedirector.h"

#include <string>
#include <vector>

// Records every message of one log category while it exists.
class FLogCapture : public FOutputDevice
{
public:
	struct FMessage
	{
		ELogVerbosity::Type Verbosity;
		std::string Text;
	};

	explicit FLogCapture(const TCHAR* InCategory);
	virtual ~FLogCapture() override;
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	// The messages at Log verbosity, in UTF-8, in order.
	std::vector<std::string> LogLines() const;
	std::vector<std::string> LinesAt(ELogVerbosity::Type Verbosity) const;

	std::vector<FMessage> Messages;

private:
	FName Category;
};
