// A report started while the asset registry is still discovering the project: one warning in the
// log, before the first report line and never in the report, and the figures of what the registry
// has found so far.
#include "AssetRegistry/AssetRegistryModule.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"
#include "Support/ContentFixture.h"

#include <functional>

namespace
{
	const std::string DiscoveryWarning = "The asset registry is still discovering assets; this report may be incomplete.";

	class RegistryDiscovery : public FContentTest
	{
	protected:
		void SetUp() override
		{
			FContentTest::SetUp();
			Subsystem->bWriteReportToFile = false;
			StandIn::FAssetRegistryContent::BeginDiscovery();
			// Discovery has found the first two of the four.
			Content::Add({
			    Content::Texture(TEXT("/Game/T/T_A.T_A"), 2 * 1048576),
			    Content::Material(TEXT("/Game/M/M_A.M_A"), BLEND_Translucent),
			    Content::Texture(TEXT("/Game/T/T_B.T_B"), 2 * 1048576),
			    Content::Material(TEXT("/Game/M/M_B.M_B"), BLEND_Translucent),
			});
		}

		// Where the warnings fall among the log's messages: how many come before the first report line
		// and how many there are in all.
		struct FWarningPlace
		{
			int32 NumBeforeFirstLine = 0;
			int32 NumInAll = 0;
		};
		FWarningPlace DiscoveryWarnings() const
		{
			FWarningPlace Place;
			bool bReportStarted = false;
			for (const FLogCapture::FMessage& Message : Log->Messages)
			{
				bReportStarted = bReportStarted || Message.Verbosity == ELogVerbosity::Log;
				if (Message.Verbosity == ELogVerbosity::Warning && Message.Text == DiscoveryWarning)
				{
					++Place.NumInAll;
					Place.NumBeforeFirstLine += bReportStarted ? 0 : 1;
				}
			}
			return Place;
		}
	};
} // namespace

TEST_F(RegistryDiscovery, EachScanningOperationWarnsOnceBeforeItsFirstLineAndReportsWhatWasFound)
{
	struct FCase
	{
		const char* Name;
		std::function<void(UKestraneQORINSubsystem&)> Run;
		int32 NumWarnings;
		const char* TexturesLine;
		const char* MaterialsLine;
	};
	const FCase Cases[] = {
	    {"full report", [](UKestraneQORINSubsystem& S) { S.RunFullOptimizationReport(); }, 1, "Total textures scanned: 1", "Materials scanned: 1"},
	    {"texture audit", [](UKestraneQORINSubsystem& S) { S.RunTextureAudit(); }, 1, "Total textures scanned: 1", "<none>"},
	    {"material audit", [](UKestraneQORINSubsystem& S) { S.RunShaderMaterialAudit(); }, 1, "<none>", "Materials scanned: 1"},
	    {"the bottleneck summary scans nothing", [](UKestraneQORINSubsystem& S) { S.RunBottleneckReport(); }, 0, "<none>", "<none>"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Log->Messages.clear();
		Subsystem->ReportBuffer.Empty();

		Case.Run(*Subsystem);

		EXPECT_EQ(DiscoveryWarnings().NumInAll, Case.NumWarnings);
		EXPECT_EQ(DiscoveryWarnings().NumBeforeFirstLine, Case.NumWarnings);
		EXPECT_EQ(ReportText().find(DiscoveryWarning), std::string::npos);
		EXPECT_EQ(LineStartingWith("Total textures scanned"), Case.TexturesLine);
		EXPECT_EQ(LineStartingWith("Materials scanned"), Case.MaterialsLine);
	}
}

TEST_F(RegistryDiscovery, OnceTheGatherIsCompleteNothingWarnsAndEverythingIsReported)
{
	FModuleManager::LoadModuleChecked<FAssetRegistryModule>("AssetRegistry").Get().SearchAllAssets(true);

	Subsystem->RunFullOptimizationReport();

	EXPECT_EQ(DiscoveryWarnings().NumInAll, 0);
	EXPECT_EQ(LineStartingWith("Total textures scanned"), "Total textures scanned: 2");
	EXPECT_EQ(LineStartingWith("Materials scanned"), "Materials scanned: 2");
}
