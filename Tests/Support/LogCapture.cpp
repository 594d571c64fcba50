/*
 * Adds the capture to GLog when it is constructed and removes it when it is destroyed, so it
 * receives output only while it exists. Serialize keeps only the messages of its category,
 * converted to UTF-8. The line queries filter those messages by exact verbosity.
 */
#include "Support/LogCapture.h"

#include "Containers/StringConv.h"

FLogCapture::FLogCapture(const TCHAR* InCategory)
    : Category(InCategory)
{
	GLog->AddOutputDevice(this);
}

FLogCapture::~FLogCapture()
{
	GLog->RemoveOutputDevice(this);
}

void FLogCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& InCategory)
{
	if (InCategory == Category)
	{
		Messages.push_back({Verbosity, StringConv::Utf16ToUtf8(V)});
	}
}

std::vector<std::string> FLogCapture::LogLines() const
{
	return LinesAt(ELogVerbosity::Log);
}

std::vector<std::string> FLogCapture::LinesAt(ELogVerbosity::Type Verbosity) const
{
	std::vector<std::string> Lines;
	for (const FMessage& Message : Messages)
	{
		// The match is exact, so asking for Log leaves out warnings and errors.
		if (Message.Verbosity == Verbosity)
		{
			Lines.push_back(Message.Text);
		}
	}
	return Lines;
}
