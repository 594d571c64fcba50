/*
 * Drives the commandlet's option parsing through the fixture's Run and checks three outcomes. A
 * refused command line exits with 2 and one error line before the asset registry is searched or
 * any file is written. Engine switches pass untouched, and -help prints the usage and exits with
 * 0. The no-search check depends on a registry that defers its gather until searched, so refusal
 * tests set up with AddUnsearchedGoldenProject. Further tests cover case-blind names, clamping
 * against reflected metadata, and a report name fixed at the first clock read.
 */
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Containers/StringConv.h"
#include "Modules/ModuleManager.h"
#include "StandIn/AssetRegistryContent.h"
#include "StandIn/LocalClock.h"
#include "Support/CommandletFixture.h"
#include "Support/GoldenProject.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

// The commandlet's command line: read against one option table, refused whole before anything is
// searched or written, or shown with -help.
namespace
{
	class CommandletOptions : public FCommandletTest
	{
	protected:
		// The golden project on a registry that, as in a commandlet, lists nothing until searched.
		void AddUnsearchedGoldenProject()
		{
			// This must come before AddGoldenProject, so the project's assets are held back until
			// a search asks for them. A listing of zero then proves that no search ran.
			StandIn::FAssetRegistryContent::DeferGatherUntilSearch();
			AddGoldenProject();
		}

		// Counts the Texture2D assets the registry lists at the time of the call. With deferred
		// gathering this stays 0 until the commandlet searches, which is how a refused run is told
		// apart from one that got past the option checks.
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

		std::string ReportLine(const std::string& Prefix) const { return FirstLineStartingWith(ReadFile(ReportPath()), Prefix); }
	};
} // namespace

TEST_F(CommandletOptions, ABadArgumentOrOptionEndsTheRunWithOneLineNamingItBeforeAnythingIsSearchedOrWritten)
{
	// Named is matched as a substring of the single error line. Most cases pin only the offending
	// switch and its colon, and a few pin the reason too.
	struct FCase
	{
		std::string Options;
		std::string Named;
	};
	// A path in the project folder, so that Out/Sub/../x.csv given as a relative path lands on the
	// same file. This shows that relative outputs resolve against the project folder before being
	// compared.
	const std::string Absolute = (ProjectDir / "Out" / "x.csv").string();
	// The 400 nines overflow to an infinite value and are refused. 2147483648 is one past the
	// largest int32, so a count just out of range is refused too. A bare -Json writes beside the
	// report with .json, which is why it clashes with a -JUnit of that name.
	const FCase Cases[] = {
	    // Not switches: a forgotten dash, a path after a space instead of '='.
	    {"BudgetTextureMB=100", "Bad argument BudgetTextureMB=100:"},
	    {"-Json out.json", "Bad argument out.json:"},
	    // Typos of ours: within two letters, or the start of one.
	    {"-Jason", "-Jason:"},
	    {"-NoFiles", "-NoFiles:"},
	    {"-MinSize=5", "-MinSize=5:"},
	    {"-Csvv", "-Csvv:"},
	    {"-JUnt=x.xml", "-JUnt=x.xml:"},
	    {"-hlep", "-hlep:"},
	    {"-BudgetTextures=3", "-BudgetTextures=3:"},
	    {"-Budget=3", "-Budget=3:"},
	    {"-BudgetFoo=3", "-BudgetFoo=3:"},
	    {"-MaxGrowthFoo=3 -Baseline=b.json", "-MaxGrowthFoo=3: no such growth limit (MaxGrowthTextureMB, MaxGrowthTexturePercent, MaxGrowthAssetMB)"},
	    // Given twice, whatever the case.
	    {"-MaxEntries=5 -maxentries=6", "-maxentries=6:"},
	    {"-Json -Json=Out/R.json", "-Json=Out/R.json:"},
	    // Numbers: plain decimals, ASCII digits, finite; counts whole; budgets in their range.
	    {"-MinSizeMB=abc", "-MinSizeMB=abc:"},
	    {"-MinSizeMB=1.5MB", "-MinSizeMB=1.5MB:"},
	    {"-MinSizeMB", "-MinSizeMB:"},
	    {"-MinSizeMB=1e3", "-MinSizeMB=1e3:"},
	    {"-MinSizeMB=1.2.3", "-MinSizeMB=1.2.3:"},
	    {"-MinSizeMB=.", "-MinSizeMB=.:"},
	    {"-MinSizeMB=+", "-MinSizeMB=+:"},
	    {"-MinSizeMB=1\xC2\xB2", "-MinSizeMB=1\xC2\xB2:"},
	    {"-MinSizeMB=inf", "-MinSizeMB=inf:"},
	    {"-BudgetTextureMB=" + std::string(400, '9'), std::string(400, '9') + ":"},
	    {"-MaxEntries=1.5", "-MaxEntries=1.5:"},
	    {"-MaxEntries=", "-MaxEntries=:"},
	    {"-BudgetLargeTextures=2.5", "-BudgetLargeTextures=2.5:"},
	    {"-BudgetNonStreaming=2147483648", "-BudgetNonStreaming=2147483648:"},
	    {"-BudgetTextureMB=-1", "-BudgetTextureMB=-1: the value cannot be negative"},
	    {"-BudgetExpensiveMaterials=-2", "-BudgetExpensiveMaterials=-2: the value cannot be negative"},
	    {"-BudgetLargestTextureMB", "-BudgetLargestTextureMB:"},
	    {"-Json=", "-Json=:"},
	    {"-Csv=", "-Csv=:"},
	    {"-JUnit=", "-JUnit=:"},
	    {"-NoFile=1", "-NoFile=1:"},
	    // Two outputs that are one file, compared as full paths without regard to case.
	    {"-Json=out.dat -Csv=out.dat", "-Json=out.dat and -Csv=out.dat would write one file"},
	    {"-Json=Out/A.json -JUnit=out/./a.JSON", "-Json=Out/A.json and -JUnit=out/./a.JSON would write one file"},
	    {"-Csv=" + Absolute + " -JUnit=Out/Sub/../x.csv", "-Csv=" + Absolute + " and -JUnit=Out/Sub/../x.csv would write one file"},
	    {"-Json=" + ReportName() + ".txt", "the text report and -Json=" + ReportName() + ".txt would write one file"},
	    {"-Json -JUnit=" + ReportName() + ".json", "-Json and -JUnit=" + ReportName() + ".json would write one file"},
	    // The first bad switch in command-line order is the one named.
	    {"-Json -MaxEntries=x -MinSizeMB=y", "-MaxEntries=x:"},
	};
	// Set up once for the whole table. Every case must be refused before the search, so the
	// registry stays unsearched across the loop and the no-search check keeps its meaning for each
	// case.
	AddUnsearchedGoldenProject();
	for (const FCase& Case : Cases)
	{
		// Messages pile up across runs in the one fixture. Clearing them lets Errors() and
		// LogLines() see only the current case.
		Log->Messages.clear();

		// Exit code 2 is the one the help gives for a bad option.
		EXPECT_EQ(Run(Case.Options), 2) << Case.Options;

		const std::vector<std::string> Lines = Errors();
		// ASSERT stops the test at the first case that does not produce exactly one error line, so
		// Lines[0] is never read from an empty vector.
		ASSERT_EQ(Lines.size(), 1u) << Case.Options;
		EXPECT_NE(Lines[0].find(Case.Named), std::string::npos) << Lines[0];
		// LogLines stays empty, so the refusal comes before any report output reaches the log.
		EXPECT_TRUE(Log->LogLines().empty()) << Case.Options;
		EXPECT_EQ(NumTexturesListed(), 0) << Case.Options << ": the registry was searched";
		EXPECT_EQ(NumFilesIn(ProjectDir), 0u) << Case.Options;
	}
}

TEST_F(CommandletOptions, TheEnginesOwnSwitchesAndABareCommandletTokenPass)
{
	// A typical build-machine line, including the bare commandlet token at its front. None of it
	// may be taken as a bad argument, and the report must still match the golden one byte for
	// byte.
	const std::string Options = "KestraneQORINCommandlet -unattended -AllowCommandletRendering -stdout -FullStdOutLogOutput -log -abslog=Run.log -NoLogTimes "
	                            "-UTF8Output -ini:Engine:[Core.Log]:LogKestraneQORIN=Verbose -warp -AllowCPUDevices -AllowSoftwareRendering -NoTextureStreaming "
	                            "-asynctexturecompilation=off -buildmachine -CrashForUAT -nosplash -nopause -ddc=NoShared -NoShaderCompile -vulkan -d3d12 -sm6";
	AddUnsearchedGoldenProject();

	EXPECT_EQ(Run(Options), 0);

	EXPECT_TRUE(Errors().empty()) << Errors()[0];
	EXPECT_EQ(ReadFile(ReportPath()), GoldenReport("FullReport.txt"));
}

TEST_F(CommandletOptions, ACiUsersLikelySlipsAreRefusedWithTheRightSpellingWhileTheEnginesSwitchesPass)
{
	// Given the slips a pipeline script makes, each with the one line it must get
	struct FSlip
	{
		std::string Options;
		std::string Line;
	};
	// Each slip is compared with its whole line, not a substring. The hint spells the right option
	// with F for a decimal value, N for a whole count, [=PATH] for an optional path, and nothing
	// for a switch that takes no value. An engine switch such as -abslog is still refused when it
	// holds a quote.
	const FSlip Slips[] = {
	    // A budget spelt as the JSON and the JUnit file name it.
	    {"-NonStreaming=0", "Bad option -NonStreaming=0: a budget's option starts with Budget; did you mean -BudgetNonStreaming=N?"},
	    {"-TextureMB=1", "Bad option -TextureMB=1: a budget's option starts with Budget; did you mean -BudgetTextureMB=F?"},
	    {"-LargestTextureMB=9", "Bad option -LargestTextureMB=9: a budget's option starts with Budget; did you mean -BudgetLargestTextureMB=F?"},
	    {"-largetextures=3", "Bad option -largetextures=3: a budget's option starts with Budget; did you mean -BudgetLargeTextures=N?"},
	    {"-ExpensiveMaterials=0", "Bad option -ExpensiveMaterials=0: a budget's option starts with Budget; did you mean -BudgetExpensiveMaterials=N?"},
	    {"-BudgetTextures=3", "Bad option -BudgetTextures=3: no such budget (BudgetTextureMB, BudgetLargestTextureMB, BudgetLargeTextures, BudgetNonStreaming, "
	                          "BudgetExpensiveMaterials)"},
	    // One of ours and more.
	    {"-JUnitXml=r.xml", "Bad option -JUnitXml=r.xml: not an option of this commandlet; did you mean -JUnit[=PATH]?"},
	    {"-JsonPath=r.json", "Bad option -JsonPath=r.json: not an option of this commandlet; did you mean -Json[=PATH]?"},
	    {"-CsvFile=r.csv", "Bad option -CsvFile=r.csv: not an option of this commandlet; did you mean -Csv[=PATH]?"},
	    {"-MaxEntriesX=5", "Bad option -MaxEntriesX=5: not an option of this commandlet; did you mean -MaxEntries=N?"},
	    {"-BaselineOptionalX -Baseline=b.json", "Bad option -BaselineOptionalX: not an option of this commandlet; did you mean -BaselineOptional?"},
	    // The start of one of ours, three letters and more short of it.
	    {"-MaxEnt=5", "Bad option -MaxEnt=5: not an option of this commandlet; did you mean -MaxEntries=N?"},
	    // Within three letters of a long name, within two of a short one, in any case.
	    {"-MaxEntry=5", "Bad option -MaxEntry=5: not an option of this commandlet; did you mean -MaxEntries=N?"},
	    {"-FromRegistery", "Bad option -FromRegistery: not an option of this commandlet; did you mean -FromRegistry?"},
	    {"-nofiles", "Bad option -nofiles: not an option of this commandlet; did you mean -NoFile?"},
	    {"-JSONN", "Bad option -JSONN: not an option of this commandlet; did you mean -Json[=PATH]?"},
	    // A quote inside a value: the engine's command line joined the rest of the line into it.
	    {"-Json=dir/q\"x.json -BudgetTextureMB=1",
	     "Bad option -Json=dir/q\"x.json -BudgetTextureMB=1: the value holds a quote (\"), so the engine read the rest of the line up to the next quote as this value; drop "
	     "the quote, or quote the whole value, as in -Json=\"...\""},
	    {"-abslog=a\"b.log -BudgetTextureMB=1", "Bad option -abslog=a\"b.log -BudgetTextureMB=1: it holds a quote (\"), so the engine read the rest of the line up to "
	                                            "the next quote as this switch; drop the quote, or quote the whole value"},
	    // Nothing takes a negative number, -0 included.
	    {"-MaxEntries=-1", "Bad option -MaxEntries=-1: the value cannot be negative, such as -MaxEntries=5"},
	    {"-MinSizeMB=-3", "Bad option -MinSizeMB=-3: the value cannot be negative, such as -MinSizeMB=2.5"},
	    {"-BudgetTextureMB=-0", "Bad option -BudgetTextureMB=-0: the value cannot be negative, such as -BudgetTextureMB=2.5"},
	    {"-Baseline=b.json -MaxGrowthTexturePercent=-0", "Bad option -MaxGrowthTexturePercent=-0: the value cannot be negative, such as -MaxGrowthTexturePercent=5"},
	    // The baseline's options.
	    {"-Baseline", "Bad option -Baseline: it needs a path, as in -Baseline=PATH"},
	    {"-Baseline=", "Bad option -Baseline=: it needs a path, as in -Baseline=PATH"},
	    {"-Baseline=b.json -MaxGrowthTextureMB=x", "Bad option -MaxGrowthTextureMB=x: the value must be a plain decimal number of megabytes, such as -MaxGrowthTextureMB=2.5"},
	    {"-Baseline=b.json -MaxGrowthTexturePercent=5%", "Bad option -MaxGrowthTexturePercent=5%: the value must be a plain decimal number of percent, such as "
	                                                     "-MaxGrowthTexturePercent=5"},
	    {"-MaxGrowthAssetMB=2 -MaxGrowthTextureMB=1", "Bad option -MaxGrowthAssetMB=2: a growth limit needs -Baseline=PATH, the JSON export of an earlier run"},
	    {"-BaselineOptional", "Bad option -BaselineOptional: it needs -Baseline=PATH, the JSON export of an earlier run"},
	    {"-BaselineOptional=1 -Baseline=b.json", "Bad option -BaselineOptional=1: it takes no value"},
	    {"-FromRegistry=1", "Bad option -FromRegistry=1: it takes no value"},
	    {"-Baseline=a.json -Baseline=b.json", "Bad option -Baseline=b.json: given twice"},
	};
	// And the engine's own switches, with and without values, that must pass untouched
	const char* const EngineSwitches[] = {"-stdout",
	                                      "-FullStdOutLogOutput",
	                                      "-NoShaderCompile",
	                                      "-log",
	                                      "-abslog=Run.log",
	                                      "-abslog=\"Logs/Run one.log\"",
	                                      "-ddc=NoShared",
	                                      "-unattended",
	                                      "-nullrhi",
	                                      "-AllowCommandletRendering",
	                                      "-NoTextureStreaming",
	                                      "-asynctexturecompilation=off",
	                                      "-NoLogTimes",
	                                      "-UTF8Output",
	                                      "-ini:Engine:[Core.Log]:LogKestraneQORIN=Verbose",
	                                      "-warp",
	                                      "-AllowCPUDevices",
	                                      "-AllowSoftwareRendering",
	                                      "-buildmachine",
	                                      "-CrashForUAT",
	                                      "-nosplash",
	                                      "-nopause",
	                                      "-vulkan",
	                                      "-d3d12",
	                                      "-sm6",
	                                      "-basedir=/opt/UE",
	                                      "-userdir=/tmp/u",
	                                      "-DeviceProfile=WindowsEditor",
	                                      "-Messaging",
	                                      "-nosound",
	                                      "-nop4",
	                                      "-installed",
	                                      "-Multiprocess",
	                                      "-Deterministic",
	                                      "-ForceLogFlush",
	                                      "-NoVerifyGC",
	                                      "-nologo",
	                                      "-LogCmds=\"LogTemp Verbose\"",
	                                      "-ExecCmds=\"stat none\"",
	                                      "-testexit=Done",
	                                      "-NoLoadStartupPackages",
	                                      "-nullrhi=1"};
	AddUnsearchedGoldenProject();

	for (const FSlip& Slip : Slips)
	{
		Log->Messages.clear();

		// When
		EXPECT_EQ(Run(Slip.Options), 2) << Slip.Options;

		// Then one line, and nothing searched or written
		EXPECT_EQ(Errors(), std::vector<std::string>{Slip.Line}) << Slip.Options;
		// No listed textures and no files confirm that each slip was caught before the search and
		// before any output.
		EXPECT_EQ(NumTexturesListed(), 0) << Slip.Options;
		EXPECT_EQ(NumFilesIn(ProjectDir), 0u) << Slip.Options;
	}
	// Each engine switch runs alone beside -NoFile, so a refusal could only come from that switch.
	for (const char* EngineSwitch : EngineSwitches)
	{
		Log->Messages.clear();
		// Clears the Saved folder so each switch's run starts without what the run before it left
		// there.
		std::filesystem::remove_all(ProjectDir / "Saved");

		// Exit 0 and no errors are all that is checked; whatever the switch does to the engine is
		// left unexamined.
		EXPECT_EQ(Run(std::string("-AllowCommandletRendering -NoFile ") + EngineSwitch), 0) << EngineSwitch;

		EXPECT_TRUE(Errors().empty()) << EngineSwitch << ": " << Errors()[0];
	}
}

TEST_F(CommandletOptions, TheBaselinesOptionsAreTakenInAnyCaseWithTheirValuesQuotedOrNot)
{
	AddUnsearchedGoldenProject();

	// Mixed-case names, a quoted value holding a space, a leading + and a zero limit are all
	// accepted. -NoFile keeps the run from saving a text report.
	EXPECT_EQ(Run("-AllowCommandletRendering -NoFile -baseline=\"CI/last green.json\" -BASELINEOPTIONAL -MaxGrowthTextureMB=+2.5 -maxgrowthtexturepercent=5 "
	              "-MaxGrowthAssetMB=0"),
	          0);

	EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(CommandletOptions, AnExportOverTheBaselineIsRefusedSoAFailingRunCannotReplaceIt)
{
	AddUnsearchedGoldenProject();

	// The two paths differ only in case, and outputs are compared with the baseline as full paths
	// without regard to case. The export is therefore refused with exit 2.
	EXPECT_EQ(Run("-AllowCommandletRendering -Baseline=CI/Last.json -Json=ci/last.json"), 2);

	// The message names the baseline's full path, resolved under the project folder.
	EXPECT_EQ(Errors(), std::vector<std::string>{"Bad options: -Json=ci/last.json would write over -Baseline=CI/Last.json, the baseline it is compared with (" +
	                                             (ProjectDir / "CI" / "Last.json").string() + "); keep the baseline apart and replace it only after a run that passed"});
	// As with every other bad option, the refusal comes before the registry is searched.
	EXPECT_EQ(NumTexturesListed(), 0);
}

TEST_F(CommandletOptions, TheReportIsSavedUnderTheNameItsOutputsWereCheckedAgainstWhileTheClockMovesOn)
{
	// The run starts at 15:09:26; the registry's search and the report take into the next second.
	bool bStarted = false;
	// The first clock read returns second 26 and every later read returns second 27. Any later
	// read used to name an output would therefore show up as a file stamped with second 27.
	StandIn::SetLocalClock(
	    [&bStarted]
	    {
		    const FDateTime Time(2026, 3, 14, 15, 9, bStarted ? 27 : 26);
		    bStarted = true;
		    return Time;
	    });
	AddUnsearchedGoldenProject();

	EXPECT_EQ(Run("-AllowCommandletRendering -Json"), 0);

	// Both outputs exist under the fixture's report name, which carries the second read first.
	EXPECT_NE(ReadFile(ReportPath()), "<missing>");
	EXPECT_NE(ReadFile(BesideReport(".json")), "<missing>");
	// No report stamped with the later second may exist. The name that was fixed when the outputs
	// were checked is the one kept through the save.
	EXPECT_EQ(ReadFile(ProjectDir / "Saved/KestraneQORIN/QORIN_Report_20260314_150927.txt"), "<missing>");
}

TEST_F(CommandletOptions, NamesAreReadWithoutRegardToCase)
{
	AddGoldenProject();

	// Each name is given in a different case. The JSON values show that each was taken, and
	// -nofile still stops the text report.
	EXPECT_EQ(Run("-minsizemb=2.5 -MAXENTRIES=3 -nofile -JSON -bUdGeTlArGeTeXtUrEs=100"), 0);

	const std::string Json = ReadFile(BesideReport(".json"));
	EXPECT_NE(Json.find("\"textureAuditMinSizeMB\": 2.5,"), std::string::npos) << Json;
	// The value is followed by a newline, not a comma, because this field ends its object in the
	// exported JSON.
	EXPECT_NE(Json.find("\"textureAuditMaxEntries\": 3\n"), std::string::npos) << Json;
	// The budget given in scrambled case appears in the budgets array under its canonical name.
	EXPECT_NE(Json.find("\"name\": \"LargeTextures\""), std::string::npos) << Json;
	EXPECT_EQ(ReadFile(ReportPath()), "<missing>");
}

TEST_F(CommandletOptions, HelpShowsTheUsageAndEveryOptionAndDoesNothingElse)
{
	AddUnsearchedGoldenProject();
	// Help wins wherever it appears. These lists add an unknown switch, an empty path, a
	// fractional count and a bare argument, and none of them is refused alongside it.
	for (const char* Options : {"-help", "-?", "-HELP -Jason -Json=", "-MaxEntries=1.5 -?", "-help out.json"})
	{
		Log->Messages.clear();

		EXPECT_EQ(Run(Options), 0) << Options;

		// The Display lines are joined with newlines so each expected fragment can be found
		// anywhere in the help text.
		const std::vector<std::string> Shown = Log->LinesAt(ELogVerbosity::Display);
		std::string Text;
		for (const std::string& Line : Shown)
		{
			Text += Line + "\n";
		}
		for (const char* Expected : {"Usage: UnrealEditor-Cmd <Project>.uproject -run=KestraneQORIN -AllowCommandletRendering",
		                             "-help, -?",
		                             "-MinSizeMB=F",
		                             "Clamped to 0.01..100",
		                             "-MaxEntries=N",
		                             "Clamped to 0..5000",
		                             "-NoFile",
		                             "-Json[=PATH]",
		                             "-Csv[=PATH]",
		                             "-JUnit[=PATH]",
		                             "-BudgetTextureMB=F",
		                             "-BudgetLargestTextureMB=F",
		                             "-BudgetLargeTextures=N",
		                             "-BudgetNonStreaming=N",
		                             "-BudgetExpensiveMaterials=N",
		                             "-FromRegistry",
		                             "-Baseline=PATH",
		                             "-BaselineOptional",
		                             "-MaxGrowthTextureMB=F",
		                             "-MaxGrowthTexturePercent=F",
		                             "-MaxGrowthAssetMB=F",
		                             "Exit codes: 0",
		                             "2 a bad option, a baseline that cannot be read or no renderer"})
		{
			EXPECT_NE(Text.find(Expected), std::string::npos) << Options << ": " << Expected << "\n" << Text;
		}
		// Help reports no error and logs no report. Like a refusal, it neither searches the
		// registry nor writes a file.
		EXPECT_TRUE(Errors().empty()) << Options;
		EXPECT_TRUE(Log->LogLines().empty()) << Options;
		EXPECT_EQ(NumTexturesListed(), 0) << Options;
		EXPECT_EQ(NumFilesIn(ProjectDir), 0u) << Options;
	}
}

TEST_F(CommandletOptions, TheEnginesHelpFieldsHoldEveryOptionTheHelpShowsInItsOrder)
{
	// Given the help as -help shows it
	AddUnsearchedGoldenProject();
	ASSERT_EQ(Run("-help"), 0);
	std::vector<std::string> OptionLines;
	for (const std::string& Line : Log->LinesAt(ELogVerbosity::Display))
	{
		// rfind at position 0 is a starts-with test. It keeps lines beginning with two spaces and
		// a dash, the shape of an option line in the help.
		if (Line.rfind("  -", 0) == 0)
		{
			OptionLines.push_back(Line);
		}
	}

	// Then the engine's help fields, which its own help prints, are the same table
	ASSERT_EQ(Object->HelpParamNames.Num(), Object->HelpParamDescriptions.Num());
	// The engine's name and description arrays must pair up, with one pair for each option line
	// shown.
	ASSERT_EQ((size_t)Object->HelpParamNames.Num(), OptionLines.size());
	for (int32 Index = 0; Index < Object->HelpParamNames.Num(); ++Index)
	{
		const std::string Name = StringConv::Utf16ToUtf8(Object->HelpParamNames[Index].GetStdView());
		const std::string Description = StringConv::Utf16ToUtf8(Object->HelpParamDescriptions[Index].GetStdView());
		// Each option line starts with its name and a space and ends with a space and its
		// description, in the arrays' order.
		EXPECT_EQ(OptionLines[Index].rfind("  " + Name + " ", 0), 0u) << OptionLines[Index];
		EXPECT_TRUE(OptionLines[Index].ends_with(" " + Description)) << OptionLines[Index];
	}
	// Pins the last entry, so a table that stops before the growth options fails even if the help
	// stops short in the same way.
	EXPECT_EQ(StringConv::Utf16ToUtf8(Object->HelpParamNames.Last().GetStdView()), "-MaxGrowthAssetMB=F");
}

TEST_F(CommandletOptions, SettingsAreClampedToTheRangeTheirReflectedPropertiesGive)
{
	AddGoldenProject();
	// The clamp range is read from this property's ClampMax metadata, which the loop rewrites for
	// each case.
	FProperty* MaxEntries = UKestraneQORINSubsystem::StaticClass()->FindPropertyByName(FName(TEXT("TextureAuditMaxEntries")));
	ASSERT_NE(MaxEntries, nullptr);
	struct FCase
	{
		const char* Options;
		const char* ClampMax;
		const char* MinSizeLine;
		const char* MaxEntriesLine;
	};
	// The third case lowers ClampMax to 7, and 99999 clamping to 7 shows the limit is read from
	// metadata at run time. The values 0.001 and 0 show the lower bounds of 0.01 and 0, and +1000
	// shows the upper bound of 100.
	const FCase Cases[] = {
	    {"-MinSizeMB=0 -MaxEntries=99999", "5000", "\"textureAuditMinSizeMB\": 0.01,", "\"textureAuditMaxEntries\": 5000\n"},
	    {"-MinSizeMB=0.001 -MaxEntries=0", "5000", "\"textureAuditMinSizeMB\": 0.01,", "\"textureAuditMaxEntries\": 0\n"},
	    {"-MinSizeMB=+1000 -MaxEntries=99999", "7", "\"textureAuditMinSizeMB\": 100,", "\"textureAuditMaxEntries\": 7\n"},
	};
	for (const FCase& Case : Cases)
	{
		// The metadata lives on the class's property and is seen by every later run, so it is set
		// before each run.
		MaxEntries->SetMetaData(TEXT("ClampMax"), *FString(StringConv::Utf8ToUtf16(Case.ClampMax)));
		// Removing the report folder stops an earlier case's JSON from being read if this run
		// writes none.
		std::filesystem::remove_all(ReportFolder());

		EXPECT_EQ(Run(std::string(Case.Options) + " -Json"), 0) << Case.Options;

		const std::string Json = ReadFile(BesideReport(".json"));
		EXPECT_NE(Json.find(Case.MinSizeLine), std::string::npos) << Case.Options << "\n" << Json;
		EXPECT_NE(Json.find(Case.MaxEntriesLine), std::string::npos) << Case.Options << "\n" << Json;
	}
	// Restores the ClampMax that other tests rely on, since the metadata outlives this test.
	MaxEntries->SetMetaData(TEXT("ClampMax"), TEXT("5000"));
}
