/*
 * Runs the commandlet with -Json, -Csv and -JUnit and inspects the files and log lines they leave.
 * A relative target resolves against the project folder, and an absolute one is used as given. A
 * test shows an export being written to a temporary file beside its target and then moved over it.
 * So a failed write must leave the old file untouched, and a failed move must keep the temporary
 * copy and name it in the error. FScopedFailingPlatformFile injects these failures for one test's
 * scope. Targets that are folders or special files are refused with exit 2 before any report
 * exists.
 */
#include "Containers/StringConv.h"
#include "Misc/Paths.h"
#include "StandIn/FailingPlatformFile.h"
#include "StandIn/ProcessSleep.h"
#include "Support/CommandletFixture.h"
#include "Support/GoldenProject.h"

#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// The commandlet's JSON and CSV exports: where they go, what they hold, and that each is written
// whole or not at all.
namespace
{
	class CommandletExports : public FCommandletTest
	{
	protected:
		// Every file name in the folder, not deeper.
		static std::vector<std::string> NamesIn(const std::filesystem::path& Folder)
		{
			std::vector<std::string> Names;
			// The error_code overload makes a missing folder give an empty list instead of
			// throwing. Sorting makes the comparisons independent of directory order.
			std::error_code Ignored;
			for (const auto& Entry : std::filesystem::directory_iterator(Folder, Ignored))
			{
				Names.push_back(Entry.path().filename().string());
			}
			std::sort(Names.begin(), Names.end());
			return Names;
		}

		// Overlapping matches are counted, since each search restarts one past the last hit.
		static size_t Count(const std::string& Text, const std::string& Part)
		{
			size_t Found = 0;
			for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
			{
				++Found;
			}
			return Found;
		}
	};
} // namespace

TEST_F(CommandletExports, EitherExportAloneHoldsEveryRowAtTheThresholdAndTheJsonEveryMaterial)
{
	AddGoldenProject();
	// -MaxEntries=1 does not cut the exports: each one still holds every row at the threshold.
	for (const char* Options : {"-Json -MaxEntries=1", "-Csv -MaxEntries=1"})
	{
		// Cleared before each pass so that the file read back belongs to this run alone.
		std::filesystem::remove_all(ReportFolder());

		EXPECT_EQ(Run(Options), 0) << Options;

		const bool bJson = std::string(Options).find("Json") != std::string::npos;
		// A JSON texture row holds a sizeX field and a CSV row has a LODGroup starting with
		// TEXTUREGROUP_, so each count equals the row count.
		const std::string Text = ReadFile(BesideReport(bJson ? ".json" : ".csv"));
		// 9 textures reach 1 MB; 11 materials load.
		EXPECT_EQ(Count(Text, bJson ? "\"sizeX\": " : ",TEXTUREGROUP_"), 9u) << Options << "\n" << Text;
		if (bJson)
		{
			EXPECT_EQ(Count(Text, "\"blendMode\": "), 11u) << Text;
		}
	}
}

TEST_F(CommandletExports, TheJsonEndsWithALineFeedAndHoldsTheReportsTimeLoadFailuresAndEachMaterialsOwnFlags)
{
	// The third argument makes M_Leaf two-sided, as its JSON row shows.
	Content::Add({Content::Texture(TEXT("/Game/T_Big.T_Big"), 4194304), Content::Material(TEXT("/Game/M_Glass.M_Glass"), BLEND_Translucent),
	              Content::Material(TEXT("/Game/M_Leaf.M_Leaf"), BLEND_Masked, true)});
	// The broken texture has the same size as T_Big, but totalBytes stays at 4194304: a failed
	// load is counted under loadFailures, not in the bytes.
	StandIn::FAssetRecord Broken = Content::Texture(TEXT("/Game/T_Broken.T_Broken"), 4194304);
	Broken.PackageState = StandIn::EPackageState::FailsToLoad;
	StandIn::FAssetRecord BrokenMaterial = Content::Material(TEXT("/Game/M_Broken.M_Broken"), BLEND_Opaque);
	BrokenMaterial.PackageState = StandIn::EPackageState::FailsToLoad;
	Content::Add({Broken, BrokenMaterial});
	// The clock reads 14 March: a day and a month that cannot be swapped unseen.

	EXPECT_EQ(Run("-Json"), 0);

	const std::string Json = ReadFile(BesideReport(".json"));
	ASSERT_GE(Json.size(), 2u);
	// The file must end with the closing brace and exactly one line feed.
	EXPECT_EQ(Json.substr(Json.size() - 2), "}\n");
	for (const char* Expected : {"\"time\": \"2026-03-14T15:09:26\",", "\"scanned\": 2,\n\t\t\"totalBytes\": 4194304,", "\"nonStreamingNonUI\": 0,\n\t\t\"loadFailures\": 1,",
	                             "\"scanned\": 2,\n\t\t\"expensive\": 2,\n\t\t\"loadFailures\": 1,",
	                             "\"path\": \"/Game/M_Glass.M_Glass\",\n\t\t\t\t\"blendMode\": \"BLEND_Translucent\",\n\t\t\t\t\"twoSided\": false,\n\t\t\t\t\"expensive\": true",
	                             "\"path\": \"/Game/M_Leaf.M_Leaf\",\n\t\t\t\t\"blendMode\": \"BLEND_Masked\",\n\t\t\t\t\"twoSided\": true,\n\t\t\t\t\"expensive\": true"})
	{
		EXPECT_NE(Json.find(Expected), std::string::npos) << Expected << "\n" << Json;
	}
}

TEST_F(CommandletExports, TheCsvEndsEachLineWithCrlfAndQuotesAFieldWithACommaAQuoteOrALineBreak)
{
	Content::Add({Content::Texture(TEXT("/Game/Plain.Plain"), 6291456), Content::Texture(TEXT("/Game/A,B.A,B"), 5242880),
	              Content::Texture(TEXT("/Game/Say\"Hi\".Say\"Hi\""), 4194304), Content::Texture(TEXT("/Game/Line\nFeed.Line\nFeed"), 3145728),
	              Content::Texture(TEXT("/Game/Carriage\rReturn.Carriage\rReturn"), 2097152)});

	EXPECT_EQ(Run("-Csv"), 0);

	// A quoted field has its own quotes doubled, so Say"Hi" becomes "/Game/Say""Hi""..." inside
	// the outer quotes. Line breaks stay raw inside the quotes.
	EXPECT_EQ(ReadFile(BesideReport(".csv")), "Path,Bytes,SizeX,SizeY,PixelFormat,LODGroup,Streaming,NotStreamingReason,Virtual\r\n"
	                                          "/Game/Plain.Plain,6291456,1024,1024,PF_DXT1,TEXTUREGROUP_World,true,,false\r\n"
	                                          "\"/Game/A,B.A,B\",5242880,1024,1024,PF_DXT1,TEXTUREGROUP_World,true,,false\r\n"
	                                          "\"/Game/Say\"\"Hi\"\".Say\"\"Hi\"\"\",4194304,1024,1024,PF_DXT1,TEXTUREGROUP_World,true,,false\r\n"
	                                          "\"/Game/Line\nFeed.Line\nFeed\",3145728,1024,1024,PF_DXT1,TEXTUREGROUP_World,true,,false\r\n"
	                                          "\"/Game/Carriage\rReturn.Carriage\rReturn\",2097152,1024,1024,PF_DXT1,TEXTUREGROUP_World,true,,false\r\n");
}

TEST_F(CommandletExports, APathIsTheProjectFoldersWhenRelativeUsedAsItIsWhenAbsoluteAndItsQuotesAreNotPartOfIt)
{
	AddGoldenProject();
	// A sibling of the project folder, used for the absolute CSV path. It is removed first so that
	// a file left by an earlier run cannot pass the check.
	const std::filesystem::path Elsewhere = ProjectDir.parent_path() / (ProjectDir.filename().string() + ".Elsewhere");
	std::filesystem::remove_all(Elsewhere);

	// The quotes keep the space inside one option and are dropped from the name, so the file is My
	// Report.json.
	EXPECT_EQ(Run("-NoFile -Json=\"Out/My Report.json\" -Csv=" + (Elsewhere / "Rows.csv").string()), 0);

	EXPECT_NE(ReadFile(ProjectDir / "Out" / "My Report.json"), "<missing>");
	EXPECT_NE(ReadFile(Elsewhere / "Rows.csv"), "<missing>");
	// With -NoFile, Out is the only entry in the project folder. No Saved folder is made, and the
	// absolute CSV lands outside it.
	EXPECT_EQ(NamesIn(ProjectDir), std::vector<std::string>{"Out"});
	EXPECT_EQ(NamesIn(ProjectDir / "Out"), std::vector<std::string>{"My Report.json"});
	std::filesystem::remove_all(Elsewhere);
}

TEST_F(CommandletExports, EachExportsLogLineNamesItsFullPathWhileTheReportsLineStaysAsTheReportBuildsIt)
{
	AddGoldenProject();
	// The project folder as the engine gives it: relative to the binaries folder.
	const std::string SavedDir = StringConv::Utf16ToUtf8(FPaths::ProjectSavedDir().GetStdView());
	// rfind at 0 checks that the saved folder starts with ../.
	ASSERT_EQ(SavedDir.rfind("../", 0), 0u) << SavedDir;

	// Out/../Rows.csv must be logged as the project folder's Rows.csv, with the dot-dot collapsed.
	EXPECT_EQ(Run("-Json -Csv=Out/../Rows.csv -JUnit"), 0);

	const std::string Full = ProjectDir.string();
	// The report's line keeps the relative saved folder as it was given, while the export lines
	// carry absolute paths.
	EXPECT_EQ(LogLinesStartingWith("Report saved to: "), std::vector<std::string>{"Report saved to: " + SavedDir + "KestraneQORIN/QORIN_Report_20260314_150926.txt"});
	EXPECT_EQ(LogLinesStartingWith("Export saved to: "),
	          (std::vector<std::string>{"Export saved to: " + Full + "/" + ReportName() + ".json", "Export saved to: " + Full + "/Rows.csv",
	                                    "Export saved to: " + Full + "/" + ReportName() + ".xml"}));
}

TEST_F(CommandletExports, AFailedWriteLeavesTheOldFileAsItWasAndNoTemporaryFile)
{
	AddGoldenProject();
	std::filesystem::create_directories(ProjectDir / "Out");
	std::ofstream(ProjectDir / "Out" / "R.json") << "the last good export";
	// With writes failing after 100 bytes, the JSON cannot be finished. An exit of 1, the old file
	// intact and no stray file show that the partial text was discarded.
	FScopedFailingPlatformFile Failing;
	Failing->FailWritesAfterBytes = 100;

	EXPECT_EQ(Run("-NoFile -Json=Out/R.json"), 1);

	EXPECT_EQ(ReadFile(ProjectDir / "Out" / "R.json"), "the last good export");
	EXPECT_EQ(NamesIn(ProjectDir / "Out"), std::vector<std::string>{"R.json"});
	EXPECT_EQ(Errors(), std::vector<std::string>{"Failed to save export to: " + (ProjectDir / "Out" / "R.json").string()});
}

TEST_F(CommandletExports, AFailedMoveFailsTheRunAndKeepsTheTemporaryFileWhoseTextIsTheOnlyCopyLeft)
{
	AddGoldenProject();
	std::filesystem::create_directories(ProjectDir / "Out");
	std::ofstream(ProjectDir / "Out" / "R.csv") << "the last good export";
	FScopedFailingPlatformFile Failing;
	Failing->bFailMoveFile = true;
	// Any sleep during the failing move returns at once. The handler is cleared after the run.
	StandIn::SetSleepHandler([](float) {});

	EXPECT_EQ(Run("-NoFile -Csv=Out/R.csv"), 1);

	StandIn::SetSleepHandler(nullptr);
	// The engine's move deletes the old file before it renames: the temporary file is all that
	// is left of the export, and the error line names it.
	const std::vector<std::string> Names = NamesIn(ProjectDir / "Out");
	ASSERT_EQ(Names.size(), 1u);
	// The kept file is named after the target with a suffix ending in .tmp, and its text starts
	// with the CSV header's Path.
	EXPECT_TRUE(Names[0].starts_with("R.csv.") && Names[0].ends_with(".tmp")) << Names[0];
	EXPECT_EQ(ReadFile(ProjectDir / "Out" / Names[0]).substr(0, 4), "Path");
	EXPECT_EQ(Errors(), std::vector<std::string>{"Failed to save export to: " + (ProjectDir / "Out" / "R.csv").string() + " (its text is kept in " +
	                                             (ProjectDir / "Out" / Names[0]).string() + ")"});
}

TEST_F(CommandletExports, AnExportIsWrittenBesideItsTargetAndMovedOverIt)
{
	AddGoldenProject();
	std::filesystem::create_directories(ProjectDir / "Out");
	std::ofstream(ProjectDir / "Out" / "R.json") << "the last good export";
	FScopedFailingPlatformFile Failing;
	std::vector<std::string> Moves;
	// Records each move as the target, the first 7 characters of the temporary name (R.json. here)
	// and the first byte of its text. It also checks that the temporary file sits in the target's
	// folder.
	Failing->BeforeMoveFile = [&](const TCHAR* To, const TCHAR* From)
	{
		const std::filesystem::path Temp = StringConv::Utf16ToUtf8(From);
		Moves.push_back(StringConv::Utf16ToUtf8(To) + " <- " + Temp.filename().string().substr(0, 7) + " " + ReadFile(Temp).substr(0, 1));
		EXPECT_EQ(Temp.parent_path(), ProjectDir / "Out");
	};

	EXPECT_EQ(Run("-NoFile -Json=Out/R.json"), 0);

	// Exactly one move happens: a JSON text starting with '{' moved onto R.json.
	EXPECT_EQ(Moves, std::vector<std::string>{(ProjectDir / "Out" / "R.json").string() + " <- R.json. {"});
	EXPECT_EQ(ReadFile(ProjectDir / "Out" / "R.json").substr(0, 1), "{");
	EXPECT_EQ(NamesIn(ProjectDir / "Out"), std::vector<std::string>{"R.json"});
}

TEST_F(CommandletExports, ATargetThatIsNotAPlainFileIsRefusedBeforeAnythingRunsAndLeftAsItWas)
{
	// Given a folder, paths that end in a separator, a FIFO, a link to it and, where the test may
	// make one, a device node of its own (never a real one such as /dev/null: a regression running
	// as root would replace it for the whole machine)
	struct FCase
	{
		std::string Options;
		std::string Line;
	};
	const std::string Out = (ProjectDir / "Out").string();
	const std::string Fifo = (ProjectDir / "Pipe").string();
	const std::string Link = (ProjectDir / "Stdout").string();
	const std::string Device = (ProjectDir / "Null").string();
	// The FIFO must be created. The device node may fail without privileges, and then its case is
	// skipped through an empty Line.
	ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
	std::filesystem::create_symlink(Fifo, Link);
	const bool bDevice = mknod(Device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
	const std::string NotAFile = " is not a regular file (a device, a FIFO or a socket), which the export would replace; name a file";
	const FCase Cases[] = {
	    {"-Json=Out/", "Bad option -Json=Out/: " + Out + "/ is a folder; name a file in it, as in -Json=Out/QORIN.json"},
	    {"-Csv=Out\\", "Bad option -Csv=Out\\: " + Out + "/ is a folder; name a file in it, as in -Csv=Out\\QORIN.csv"},
	    {"-JUnit=Out", "Bad option -JUnit=Out: " + Out + " is a folder; name a file in it, as in -JUnit=Out/QORIN.xml"},
	    {"-Json=" + Out, "Bad option -Json=" + Out + ": " + Out + " is a folder; name a file in it, as in -Json=" + Out + "/QORIN.json"},
	    {"-Json=Pipe", "Bad option -Json=Pipe: " + Fifo + NotAFile},
	    {"-Csv=Stdout", "Bad option -Csv=Stdout: " + Link + NotAFile},
	    {"-JUnit=Null", bDevice ? "Bad option -JUnit=Null: " + Device + NotAFile : ""},
	};
	AddGoldenProject();
	std::filesystem::create_directories(ProjectDir / "Out");
	for (const FCase& Case : Cases)
	{
		if (Case.Line.empty())
		{
			continue;
		}
		Log->Messages.clear();

		// When
		EXPECT_EQ(Run("-AllowCommandletRendering " + Case.Options), 2) << Case.Options;

		// Then one line, and no report: nothing ran
		EXPECT_EQ(Errors(), std::vector<std::string>{Case.Line}) << Case.Options;
		// No Saved folder shows no report was written. An empty Out, and the FIFO, link and device
		// keeping their kinds, show that no target was replaced.
		EXPECT_FALSE(std::filesystem::exists(ProjectDir / "Saved")) << Case.Options;
		EXPECT_TRUE(NamesIn(ProjectDir / "Out").empty()) << Case.Options;
		EXPECT_TRUE(std::filesystem::is_fifo(Fifo)) << Case.Options;
		EXPECT_TRUE(std::filesystem::is_symlink(Link)) << Case.Options;
		EXPECT_TRUE(!bDevice || std::filesystem::is_character_file(Device)) << Case.Options;
	}
}
