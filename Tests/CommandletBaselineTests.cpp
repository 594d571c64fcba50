/*
 * Runs the report commandlet with -Baseline, which points at a JSON export from an earlier run,
 * and checks growth between the two runs. In these tests the exit code from Run is 2 for a refused
 * baseline, 1 when a growth limit is exceeded, and 0 otherwise. A typical test adds content,
 * writes the baseline by running once with -Json=baseline.json, clears the captured log, swaps the
 * content and runs again, so the checks see only the second run. Results are read from the log,
 * from the Errors and Warnings lists, and from the JSON and JUnit files beside the report.
 */
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Containers/StringConv.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"
#include "Support/CommandletFixture.h"
#include "Support/GoldenProject.h"

#include <fstream>

// The commandlet held against a baseline, an earlier run's JSON export: read before anything is
// searched, compared after the budgets, and told alike by the exit code, the log, the report, the
// JSON and the JUnit file.
namespace
{
	// Bytes per megabyte. Every content size is a whole multiple of it, so the MB figures print
	// exactly: 4 + 6 + 2 gives 12.00 MB.
	constexpr int64 BaselineTestMB = 1048576;

	class CommandletBaseline : public FCommandletTest
	{
	protected:
		// The baseline's run: 12.00 MB in three textures.
		static void AddBaselineContent()
		{
			// Reset comes first so that the totals count only these three textures.
			StandIn::FProjectContent::Reset();
			Content::Add({Content::Texture(TEXT("/Game/T_A.T_A"), 4 * BaselineTestMB), Content::Texture(TEXT("/Game/T_B.T_B"), 6 * BaselineTestMB),
			              Content::Texture(TEXT("/Game/T_C.T_C"), 2 * BaselineTestMB)});
		}

		// This run: T_B grew by 2 MB, T_C went and T_D (1 MB) came: 13.00 MB, +1.00 MB, +8.33 %.
		static void AddGrownContent()
		{
			StandIn::FProjectContent::Reset();
			// The percentage is 1/12 = 8.333...%, which prints as 8.33. That is why a limit of
			// 8.33 holds while 8.329 fails.
			Content::Add({Content::Texture(TEXT("/Game/T_A.T_A"), 4 * BaselineTestMB), Content::Texture(TEXT("/Game/T_B.T_B"), 8 * BaselineTestMB),
			              Content::Texture(TEXT("/Game/T_D.T_D"), 1 * BaselineTestMB)});
		}

		// The baseline as the pipeline keeps it: the JSON export of the earlier run, in the project folder.
		void WriteBaselineFromARun()
		{
			// -NoFile leaves out the text report, and baseline.json lands in the project folder.
			// Clearing the messages keeps this run's lines out of the next run's checks.
			ASSERT_EQ(Run("-NoFile -Json=baseline.json"), 0);
			Log->Messages.clear();
		}

		// The absolute path that the baseline's log line is expected to show.
		std::string BaselinePath() const { return (ProjectDir / "baseline.json").string(); }

		// Counts the Texture2D assets the registry lists at the moment of the call. A result of 0
		// after a refused run shows the registry was never searched.
		static int32 NumTexturesListed()
		{
			FARFilter Filter;
			FTopLevelAssetPath ClassPath;
			ClassPath.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Texture2D")));
			Filter.ClassPaths.Add(ClassPath);
			TArray<FAssetData> Assets;
			FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get().GetAssets(Filter, Assets, true);
			return Assets.Num();
		}

		std::vector<std::string> Warnings() const { return Log->LinesAt(ELogVerbosity::Warning); }

		// Counts occurrences, overlapping ones included, because each search restarts one past the
		// last hit: "aaa" holds "aa" twice.
		static size_t Count(const std::string& Text, const std::string& Part)
		{
			size_t Found = 0;
			for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
			{
				++Found;
			}
			return Found;
		}

		// Replaces only the first match of From. If From is missing, that is an expectation
		// failure naming From, and the text comes back unchanged.
		static std::string Replaced(std::string Text, const std::string& From, const std::string& To)
		{
			const size_t At = Text.find(From);
			EXPECT_NE(At, std::string::npos) << From;
			return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
		}

		// Binary mode writes the bytes exactly as given, with no line-ending translation.
		static void Write(const std::filesystem::path& Path, const std::string& Bytes) { std::ofstream(Path, std::ios::binary) << Bytes; }

		// As the JUnit file escapes a line in an attribute.
		static std::string InAttribute(std::string Line)
		{
			// Only '>' is escaped, because the expected growth lines hold '>' but no '<', '&' or
			// quotes. After each replacement the search resumes at the new '&', which is not '>',
			// so it moves on.
			for (size_t At = Line.find('>'); At != std::string::npos; At = Line.find('>', At))
			{
				Line.replace(At, 1, "&gt;");
			}
			return Line;
		}
	};
} // namespace

TEST_F(CommandletBaseline, EachBadBaselineGivesItsOneLineAndExitTwoBeforeAnythingIsSearchedLoadedOrWritten)
{
	// Given a good export to spoil, and a registry that, as in a commandlet, lists nothing until searched
	const std::string Good = GoldenReport("FullReport.json");
	// A folder named like a JSON file, for the case that must be refused as a folder.
	std::filesystem::create_directories(ProjectDir / "folder.json");
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		std::string Problem;
	};
	// The first texture row's byte count in the golden export. Replacing it with 1e300 gives a
	// number that is out of range.
	const std::string FirstBytes = "\"bytes\": 22369621";
	// Each case gives a file name in the project folder, the bytes written to it, and a fragment
	// its error line must contain. twice.json renames one row to a lowercase spelling of the
	// T_Rock_N path, so that two rows name the same texture. huge.json is written empty and then
	// resized.
	const FCase Cases[] = {
	    {"missing.json", "", "no such file"},
	    {"folder.json", "", "a folder, not a file"},
	    {"empty.json", "", "not JSON ("},
	    {"text.json", "QORIN_Report_20260314_150926.txt", "not JSON ("},
	    {"truncated.json", Good.substr(0, Good.size() / 2), "not JSON ("},
	    {"other.json", "{\"name\": \"a package.json\", \"version\": \"1.0.0\"}\n", "not a Kestrane QORIN JSON export"},
	    {"newer.json", Replaced(Good, "\"version\": 2", "\"version\": 3"), "export version 3, newer than the 2 this plugin reads"},
	    {"range.json", Replaced(Good, FirstBytes, "\"bytes\": 1e300"), "number from 0 to"},
	    {"twice.json", Replaced(Good, "/Game/Textures/T_Rock_D.T_Rock_D", "/game/textures/t_rock_n.T_Rock_N"), "two texture rows of "},
	    {"huge.json", "", "larger than the 1024 MB a baseline may be"},
	};
	for (const FCase& Case : Cases)
	{
		// missing.json must not exist and folder.json is already a directory, so neither is
		// written.
		if (Case.Name != std::string("missing.json") && Case.Name != std::string("folder.json"))
		{
			Write(ProjectDir / Case.Name, Case.Bytes);
		}
	}
	// Sparse, and a byte over the limit: its size is refused before anything is read.
	std::filesystem::resize_file(ProjectDir / "huge.json", 1024 * BaselineTestMB + 1);
	StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
	AddGoldenProject();
	// Counted once all the files exist. A refused run must then leave this count unchanged, even
	// though it asked for a report, JSON, CSV and JUnit file.
	const size_t NumFilesBefore = NumFilesIn(ProjectDir);

	for (const FCase& Case : Cases)
	{
		Log->Messages.clear();

		// When the run is held against it, with every output asked for
		const std::string Options = std::string("-Json -Csv -JUnit -MaxGrowthTextureMB=1 -Baseline=") + Case.Name;
		// Every output is requested and a growth limit is set. An exit of 2 with nothing written
		// therefore shows that the baseline is checked before any of them.
		EXPECT_EQ(Run(Options), 2) << Options;

		// Then one line names the file as a full path and what is wrong, and nothing else happened
		const std::vector<std::string> Lines = Errors();
		ASSERT_EQ(Lines.size(), 1u) << Options;
		// The message gives the baseline as an absolute path built from the project folder,
		// although the option named only the file.
		const std::string Prefix = "Bad baseline: " + (ProjectDir / Case.Name).string() + ": ";
		EXPECT_EQ(Lines[0].substr(0, Prefix.size()), Prefix) << Lines[0];
		EXPECT_NE(Lines[0].find(Case.Problem), std::string::npos) << Lines[0];
		// Besides the single error, no report line or warning was logged.
		EXPECT_TRUE(Log->LogLines().empty()) << Options;
		EXPECT_TRUE(Warnings().empty()) << Options;
		EXPECT_EQ(NumTexturesListed(), 0) << Options << ": the registry was searched";
		// No load request for a golden-project texture shows that no asset was loaded.
		EXPECT_EQ(StandIn::FProjectContent::GetLoadRequestCount(TEXT("/Game/Textures/T_Rock_N.T_Rock_N")), 0) << Options;
		EXPECT_EQ(NumFilesIn(ProjectDir), NumFilesBefore) << Options;
	}
}

TEST_F(CommandletBaseline, GrowthUnderAtAndOverEachLimitExitsZeroOrOneWithTheJsonAndTheJUnitFileAgreeingWithTheLines)
{
	// Given the JSON of a run on 12.00 MB, and this run's 13.00 MB: T_B +2.00 MB, T_D new 1.00 MB
	AddBaselineContent();
	WriteBaselineFromARun();
	AddGrownContent();
	struct FCase
	{
		const char* Limits;
		int32 ExitCode;
		std::vector<std::string> Exceeded;
	};
	// Each case gives the limit options, the exit code and the exact error lines in order. The
	// figures are +1.00 MB, +8.33 %, T_B at +2.00 MB and T_D at +1.00 MB. A limit holds while the
	// printed figure equals it, so 1, 8.33 and 2 pass, and 0.99, 8.329 and 1.999 fail.
	const FCase Cases[] = {
	    {"-MaxGrowthTextureMB=1 -MaxGrowthTexturePercent=8.33 -MaxGrowthAssetMB=2", 0, {}},
	    {"-MaxGrowthTextureMB=25 -MaxGrowthTexturePercent=5.0 -MaxGrowthAssetMB=16", 1, {"Growth exceeded: TexturePercent +8.33% > 5.0%"}},
	    {"-MaxGrowthTextureMB=0.99", 1, {"Growth exceeded: TextureMB +1.00 MB > 0.99 MB"}},
	    {"-MaxGrowthTexturePercent=8.329", 1, {"Growth exceeded: TexturePercent +8.33% > 8.329%"}},
	    {"-MaxGrowthAssetMB=1.999", 1, {"Growth exceeded: AssetMB +2.00 MB > 1.999 MB (/Game/T_B.T_B)"}},
	    // A new texture counts whole; every texture over the limit has its line.
	    {"-MaxGrowthAssetMB=0.5", 1, {"Growth exceeded: AssetMB +2.00 MB > 0.5 MB (/Game/T_B.T_B)", "Growth exceeded: AssetMB +1.00 MB > 0.5 MB (/Game/T_D.T_D)"}},
	    {"-MaxGrowthTextureMB=0 -MaxGrowthTexturePercent=0 -MaxGrowthAssetMB=1",
	     1,
	     {"Growth exceeded: TextureMB +1.00 MB > 0 MB", "Growth exceeded: TexturePercent +8.33% > 0%", "Growth exceeded: AssetMB +2.00 MB > 1 MB (/Game/T_B.T_B)"}},
	};
	for (const FCase& Case : Cases)
	{
		Log->Messages.clear();

		// When it is held to the limits
		const std::string Options = std::string("-Json -JUnit -Baseline=baseline.json ") + Case.Limits;
		// Each case reruns against the same baseline.json, and the JSON and JUnit files are
		// rewritten beside the new report.
		EXPECT_EQ(Run(Options), Case.ExitCode) << Options;

		// Then the errors are the exceeded lines, each one a failure of its limit's JUnit case, and the
		// JSON gives each limit the same verdict
		EXPECT_EQ(Errors(), Case.Exceeded) << Options;
		const std::string JUnit = ReadFile(BesideReport(".xml"));
		const std::string Json = ReadFile(BesideReport(".json"));
		// There is one growth test case per -MaxGrowth option given. The tests attribute counts
		// one case more, which lies outside the growth class.
		const size_t NumLimits = Count(Case.Limits, "-MaxGrowth");
		EXPECT_EQ(Count(JUnit, "<testcase classname=\"KestraneQORIN.Growth\""), NumLimits) << JUnit;
		EXPECT_NE(JUnit.find(" tests=\"" + std::to_string(1 + NumLimits) + "\""), std::string::npos) << JUnit;
		EXPECT_NE(JUnit.find(" skipped=\"0\""), std::string::npos) << JUnit;
		size_t NumExceededLimits = 0;
		// For each limit, this collects the expected lines that start with its name and finds its
		// JUnit case. It then checks that a failure is present exactly when lines are expected,
		// that every line appears escaped, and that the JSON verdict matches.
		for (const char* Name : {"TextureMB", "TexturePercent", "AssetMB"})
		{
			std::vector<std::string> Lines;
			for (const std::string& Line : Case.Exceeded)
			{
				// rfind at position 0 is a starts-with test. The trailing space keeps one limit
				// name from matching a longer one.
				if (Line.rfind(std::string("Growth exceeded: ") + Name + " ", 0) == 0)
				{
					Lines.push_back(Line);
				}
			}
			const std::string Start = std::string("<testcase classname=\"KestraneQORIN.Growth\" name=\"") + Name + "\"";
			const size_t At = JUnit.find(Start);
			// A limit not given on the command line has no JUnit case, so its JSON check is
			// skipped as well.
			if (At == std::string::npos)
			{
				continue;
			}
			NumExceededLimits += Lines.empty() ? 0 : 1;
			// The element runs up to the next test case's opening line. For the last case, find
			// returns npos and substr takes the rest of the file.
			const std::string Element = JUnit.substr(At, JUnit.find("\n\t\t<testcase", At + 1) - At);
			EXPECT_EQ(Element.find("<failure message=\"") != std::string::npos, !Lines.empty()) << Element;
			for (const std::string& Line : Lines)
			{
				EXPECT_NE(Element.find(InAttribute(Line)), std::string::npos) << Element;
			}
			// Locates this limit's entry by its name followed by its limit field. The first
			// verdict after that point must be the expected one, so another limit's verdict cannot
			// be read by mistake.
			const size_t LimitAt = Json.find(std::string("\"name\": \"") + Name + "\",\n\t\t\t\t\"limit\"");
			ASSERT_NE(LimitAt, std::string::npos) << Json;
			EXPECT_EQ(Json.find(Lines.empty() ? "\"verdict\": \"held\"" : "\"verdict\": \"exceeded\"", LimitAt), Json.find("\"verdict\": ", LimitAt)) << Name;
		}
		// failures counts limits with at least one exceeded line, not the lines themselves: the
		// 0.5 MB asset case has two lines but only one failure.
		EXPECT_NE(JUnit.find(" failures=\"" + std::to_string(NumExceededLimits) + "\""), std::string::npos) << JUnit;
		// These summary figures depend only on the two contents, so they are the same in every
		// case: 12 to 13 MB, one new, one grown, none shrunk, one removed.
		for (const char* Expected :
		     {"\"totalMB\": 12,", "\"currentTotalMB\": 13,", "\"deltaMB\": 1,", "\"deltaPercent\": 8.33", "\"new\": 1,", "\"grown\": 1,", "\"shrunk\": 0,", "\"removed\": 1,"})
		{
			EXPECT_NE(Json.find(Expected), std::string::npos) << Expected << "\n" << Json;
		}
	}
}

TEST_F(CommandletBaseline, TheGrowthLinesFollowTheBudgetsInTheLogAndTheFooterInTheSavedReport)
{
	// Given the baseline's run, and this run's report without a baseline
	AddBaselineContent();
	WriteBaselineFromARun();
	AddGrownContent();
	// A run without a baseline gives the plain report, kept so that the growth lines can later be
	// checked as pure additions to it.
	ASSERT_EQ(Run(""), 0);
	const std::string MenuReport = ReadFile(ReportPath());
	Log->Messages.clear();

	// When the same run is held against the baseline
	EXPECT_EQ(Run("-Baseline=baseline.json -BudgetTextureMB=100 -MaxGrowthAssetMB=1.5"), 1);

	// Then the log has the budgets' summary, then the comparison, then the report's save
	const std::vector<std::string> Growth = {
	    "Baseline: " + BaselinePath() + " (2026-03-14T15:09:26, " + StringConv::Utf16ToUtf8(FApp::GetProjectName()) + ")",
	    "Growth: texture memory 12.00 MB -> 13.00 MB (+1.00 MB, +8.33%)",
	    "Growth: 1 new, 1 grown, 0 shrunk, 1 removed",
	    "  +2.00 MB | 1024x1024, grown | /Game/T_B.T_B",
	    "  -2.00 MB | removed | /Game/T_C.T_C",
	    "  +1.00 MB | new | /Game/T_D.T_D",
	    "Growth exceeded: AssetMB +2.00 MB > 1.5 MB (/Game/T_B.T_B)",
	};
	std::vector<std::string> Logged;
	for (const FLogCapture::FMessage& Message : Log->Messages)
	{
		// Collection starts at the first line beginning with "Budgets: " and keeps every line
		// after it.
		if (!Logged.empty() || Message.Text.rfind("Budgets: ", 0) == 0)
		{
			Logged.push_back(Message.Text);
		}
	}
	// 13 MB is under the 100 MB budget, so nothing is exceeded there. The exit of 1 comes only
	// from T_B's +2.00 MB over 1.5 MB.
	std::vector<std::string> Expected = {"Budgets: 1 checked, 0 exceeded"};
	Expected.insert(Expected.end(), Growth.begin(), Growth.end());
	// There is one line more than expected, and it must be the save line. Its folder varies, so
	// only its 17-character prefix and its file name with .txt are compared.
	ASSERT_EQ(Logged.size(), Expected.size() + 1);
	EXPECT_EQ(Logged.back().substr(0, 17) + Logged.back().substr(Logged.back().size() - ReportName().size() - 4), "Report saved to: " + ReportName() + ".txt");
	Logged.pop_back();
	EXPECT_EQ(Logged, Expected);
	// Of all the growth lines, only the exceeded one is an error.
	EXPECT_EQ(Errors(), std::vector<std::string>{Growth.back()});
	// And the saved report is the menu's, byte for byte, with the growth lines after its footer
	std::string WithGrowth = MenuReport;
	for (const std::string& Line : Growth)
	{
		WithGrowth += Line + "\n";
	}
	EXPECT_EQ(ReadFile(ReportPath()), WithGrowth);
}

TEST_F(CommandletBaseline, AMissingOptionalBaselineIsOneWarningAndEveryLimitIsSkippedInTheJUnitFileTheJsonAndTheReport)
{
	AddGrownContent();

	// With -BaselineOptional, a missing file is a warning rather than the exit-2 refusal. With no
	// comparison, no limit can fail, so the exit is 0.
	EXPECT_EQ(Run("-Json -JUnit -Baseline=first.json -BaselineOptional -MaxGrowthTextureMB=25 -MaxGrowthTexturePercent=5 -MaxGrowthAssetMB=16"), 0);

	const std::string Line = "Baseline not found, so the growth limits are skipped: " + (ProjectDir / "first.json").string();
	EXPECT_EQ(Warnings(), std::vector<std::string>{Line});
	EXPECT_TRUE(Errors().empty());
	const std::string JUnit = ReadFile(BesideReport(".xml"));
	// tests 4 is the three growth cases plus one other, and all three growth cases are skipped.
	EXPECT_NE(JUnit.find("<testsuite name=\"KestraneQORIN\" tests=\"4\" failures=\"0\" errors=\"0\" skipped=\"3\""), std::string::npos) << JUnit;
	for (const char* Name : {"TextureMB", "TexturePercent", "AssetMB"})
	{
		// The skipped message is the warning line verbatim, and it needs no escaping because it
		// holds no '>'.
		EXPECT_NE(JUnit.find(std::string("<testcase classname=\"KestraneQORIN.Growth\" name=\"") + Name + "\">\n\t\t\t<skipped message=\"" + Line + "\"/>\n\t\t</testcase>"),
		          std::string::npos)
		    << Name << "\n"
		    << JUnit;
	}
	const std::string Json = ReadFile(BesideReport(".json"));
	EXPECT_NE(Json.find("\"compared\": false"), std::string::npos) << Json;
	EXPECT_EQ(Count(Json, "\"verdict\": \"skipped\""), 3u) << Json;
	const std::string Report = ReadFile(ReportPath());
	// The footer with its line feed is 33 characters, and the warning's own line feed brings the
	// total to 34. The check therefore shows the warning is the report's last line, directly after
	// the footer.
	EXPECT_EQ(Report.substr(Report.size() - Line.size() - 34), "========== End Report ==========\n" + Line + "\n");
}

TEST_F(CommandletBaseline, ARunHeldAgainstItsOwnJsonShowsNoGrowthAndNoWarning)
{
	AddGoldenProject();
	// The golden project's own export is the baseline, so every figure is equal.
	ASSERT_EQ(Run("-NoFile -Json=baseline.json"), 0);
	Log->Messages.clear();

	// Limits of 0 hold, because a growth of +0.00 is not above 0.
	EXPECT_EQ(Run("-Json -JUnit -Baseline=baseline.json -MaxGrowthTextureMB=0 -MaxGrowthTexturePercent=0 -MaxGrowthAssetMB=0"), 0);

	EXPECT_TRUE(Errors().empty());
	// front() is streamed only when the expectation fails, which is when at least one warning
	// exists.
	EXPECT_TRUE(Warnings().empty()) << Warnings().front();
	EXPECT_EQ(LogLinesStartingWith("Growth: "),
	          (std::vector<std::string>{"Growth: texture memory 51.92 MB -> 51.92 MB (+0.00 MB, +0.00%)", "Growth: 0 new, 0 grown, 0 shrunk, 0 removed"}));
	const std::string Json = ReadFile(BesideReport(".json"));
	EXPECT_EQ(Count(Json, "\"verdict\": \"held\""), 3u) << Json;
	// An empty change list is written as an empty array rather than left out.
	EXPECT_NE(Json.find("\"changes\": []"), std::string::npos) << Json;
	EXPECT_NE(ReadFile(BesideReport(".xml")).find(" failures=\"0\""), std::string::npos);
}

TEST_F(CommandletBaseline, AnOlderOrDifferentBaselineIsOneWarningEachAndStillCompared)
{
	// Given the baseline's own run, then its JSON told apart in one way each
	AddBaselineContent();
	WriteBaselineFromARun();
	const std::string Own = ReadFile(ProjectDir / "baseline.json");
	// The fields from engineVersion up to settings are removed, and the version is set to 1, to
	// make the file look like a version-1 export.
	const size_t ProvenanceAt = Own.find("\t\"engineVersion\"");
	const size_t SettingsAt = Own.find("\t\"settings\"");
	ASSERT_NE(ProvenanceAt, std::string::npos);
	std::string VersionOne = Replaced(Own, "\"version\": 2", "\"version\": 1");
	// The start is found again in the edited copy, while the length comes from Own. The version
	// edit keeps the text the same length, so the span is the same.
	VersionOne.erase(VersionOne.find("\t\"engineVersion\""), SettingsAt - ProvenanceAt);
	struct FCase
	{
		std::string Json;
		std::string Warning;
	};
	// Each case pairs a changed baseline with the single warning it must cause.
	const FCase Cases[] = {
	    {VersionOne, "Baseline has no engineVersion, rhi, source (an export of version 1), so they are not compared"},
	    {Replaced(Own, "\"engineVersion\": \"5.7.0-0+++UE5+Release-5.7\"", "\"engineVersion\": \"5.6.1-0+++UE5+Release-5.6\""),
	     "Baseline differs from this run: engineVersion 5.6.1-0+++UE5+Release-5.6 in the baseline, 5.7.0-0+++UE5+Release-5.7 in this run"},
	    {Replaced(Own, "\"source\": \"loaded\"", "\"source\": \"registry\""), "Baseline differs from this run: source registry in the baseline, loaded in this run"},
	};
	for (const FCase& Case : Cases)
	{
		Write(ProjectDir / "baseline.json", Case.Json);
		Log->Messages.clear();

		// A growth limit of 0 is set, yet the exit is 0: the contents are equal, and each
		// difference costs only its warning.
		EXPECT_EQ(Run("-NoFile -Baseline=baseline.json -MaxGrowthTextureMB=0"), 0) << Case.Warning;

		EXPECT_EQ(Warnings(), std::vector<std::string>{Case.Warning});
		// The comparison still ran, as its count line shows with all zeros.
		EXPECT_EQ(LogLinesStartingWith("Growth: 0 new"), std::vector<std::string>{"Growth: 0 new, 0 grown, 0 shrunk, 0 removed"});
	}
}
