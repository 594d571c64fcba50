#include "Misc/EngineVersion.h"

FEngineVersion::FEngineVersion(uint16 InMajor, uint16 InMinor, uint16 InPatch, uint32 InChangelist, const FString& InBranch)
    : Major(InMajor)
    , Minor(InMinor)
    , Patch(InPatch)
    , Changelist(InChangelist)
    , Branch(InBranch)
{
}

const FEngineVersion& FEngineVersion::Current()
{
	// A launcher build of 5.7: changelist 0, its branch name with the escaped slashes of the depot path.
	static const FEngineVersion Version(5, 7, 0, 0, FString(TEXT("++UE5+Release-5.7")));
	return Version;
}

FString FEngineVersion::ToString(EVersionComponent LastComponent) const
{
	FString Text = FString::Printf(TEXT("%u"), (uint32)Major);
	if (LastComponent >= EVersionComponent::Minor)
	{
		Text += FString::Printf(TEXT(".%u"), (uint32)Minor);
	}
	if (LastComponent >= EVersionComponent::Patch)
	{
		Text += FString::Printf(TEXT(".%u"), (uint32)Patch);
	}
	if (LastComponent >= EVersionComponent::Changelist)
	{
		// The top bit marks a licensee's changelist; the text leaves it out.
		Text += FString::Printf(TEXT("-%u"), Changelist & 0x7fffffffu);
	}
	if (LastComponent >= EVersionComponent::Branch && Branch.Len() > 0)
	{
		Text += FString::Printf(TEXT("+%s"), *Branch);
	}
	return Text;
}
