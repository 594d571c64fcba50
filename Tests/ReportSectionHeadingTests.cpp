#include "Containers/StringConv.h"
#include "Misc/OutputDeviceRedirector.h"
#include "StandIn/ProjectContent.h"
#include "Support/ContentFixture.h"

#include <map>

// A long scan shows which section it belongs to: each section's heading reaches the log before its
// scan loads anything.
namespace
{
	// At each heading, how many loads of the two records the scans have asked for so far.
	class FLoadsAtHeading : public FOutputDevice
	{
	public:
		FLoadsAtHeading() { GLog->AddOutputDevice(this); }
		virtual ~FLoadsAtHeading() override { GLog->RemoveOutputDevice(this); }
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type /*Verbosity*/, const FName& /*Category*/) override
		{
			const std::string Line = StringConv::Utf16ToUtf8(V);
			if (Line.rfind("--- ", 0) == 0 || Line.rfind("Total textures scanned", 0) == 0 || Line.rfind("Materials scanned", 0) == 0)
			{
				Loads[Line] = {StandIn::FProjectContent::GetLoadRequestCount(TEXT("/Game/T_Rock.T_Rock")),
				               StandIn::FProjectContent::GetLoadRequestCount(TEXT("/Game/M_Rock.M_Rock"))};
			}
		}
		std::map<std::string, std::pair<int32, int32>> Loads;
	};
} // namespace

using ReportSectionHeadings = FContentTest;

TEST_F(ReportSectionHeadings, ReachTheLogBeforeTheirScansLoadAnything)
{
	Content::Add({Content::Texture(TEXT("/Game/T_Rock.T_Rock"), 2097152), Content::Material(TEXT("/Game/M_Rock.M_Rock"), BLEND_Opaque)});
	FLoadsAtHeading Headings;

	Subsystem->RunFullOptimizationReport();

	const std::map<std::string, std::pair<int32, int32>> Expected = {
	    {"--- Texture Audit ---", {0, 0}},
	    {"Total textures scanned: 1", {1, 0}},
	    {"--- Shader / Material Audit ---", {1, 0}},
	    {"Materials scanned: 1", {1, 1}},
	    {"--- Bottleneck & Solvable Problems Summary ---", {1, 1}},
	};
	EXPECT_EQ(Headings.Loads, Expected);
}
