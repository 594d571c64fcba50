// Reading a baseline: an earlier run's JSON export is read whole or refused with one line naming
// the file and what is wrong with it; nothing in a file crashes, hangs or passes silently.
#include "Baseline.h"
#include "BaselineTestSupport.h"
#include "Support/GoldenFile.h"
#include "TestSupport/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace BaselineTest;

namespace
{
	// One scratch folder serves every test in this file, and WriteBytes overwrites, so each case
	// needs its own file name or a later write replaces an earlier file.
	const FScratchFolder Scratch("KestraneQORINBaselineTests");

	// The rows are listed out of path order (T_B before T_A), so a read that returns T_A first
	// shows the rows were sorted; the total of MB(20) is not the sum of the rows' 12 MB, so a read
	// total of MB(20) shows it was taken as written.
	FExport TwoRowExport()
	{
		FExport Export;
		Export.TotalBytes = MB(20);
		Export.Rows = {{"/Game/T/T_B.T_B", MB(8), 2048, 1024}, {"/Game/T/T_A.T_A", MB(4), 1024, 1024}};
		return Export;
	}

	// Everything one ReadBaseline call gives back, with the line turned to UTF-8 so it can be
	// compared with std::string literals.
	struct FRead
	{
		EKestraneQORINBaselineRead Result;
		std::string Line;
		FKestraneQORINBaseline Baseline;
	};

	// With bOptional false, a missing file is refused rather than reported as MissingOptional.
	FRead ReadFile(const std::filesystem::path& Path, bool bOptional = false)
	{
		FRead Read;
		FString Line;
		Read.Result = KestraneQORIN::ReadBaseline(ToFString(Path.string()), bOptional, Read.Baseline, Line);
		Read.Line = ToUtf8(Line);
		return Read;
	}

	// The bytes go to disk unchanged, then are read back through ReadFile.
	FRead ReadText(const std::string& Name, const std::string& Bytes, bool bOptional = false)
	{
		const std::filesystem::path Path = Scratch.Path / Name;
		WriteBytes(Path, Bytes);
		return ReadFile(Path, bOptional);
	}

	// Only the first occurrence of From is replaced. A From that is not found fails the current
	// test and leaves Text as it was, so a mutation that missed shows up as a failure and not as a
	// good file.
	std::string Replace(std::string Text, const std::string& From, const std::string& To)
	{
		const size_t At = Text.find(From);
		EXPECT_NE(At, std::string::npos) << From;
		return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
	}
} // namespace

// The export is version 2 with the three provenance fields and a fractional threshold, so every
// field the reader keeps is checked.
TEST(BaselineRead, KeepsEachRowsPathBytesAndSizeInPathOrderWithTheRunsSettings)
{
	FExport Export = TwoRowExport();
	Export.Version = 2;
	// The text must end in ",\n", because MakeExportJson writes "settings" straight after it.
	Export.Provenance = "\t\"engineVersion\": \"5.6.0-0+UE5\",\n\t\"rhi\": \"D3D12\",\n\t\"source\": \"loaded\",\n";
	// The threshold is given as text so it appears in the JSON exactly as written; 0.5 is exact in
	// a float, so comparing with 0.5f is exact.
	Export.MinSizeMB = "0.5";

	const FRead Read = ReadText("good.json", MakeExportJson(Export));

	ASSERT_EQ(Read.Result, EKestraneQORINBaselineRead::Read) << Read.Line;
	EXPECT_EQ(Read.Line, "");
	// The stored path is the path that was passed to ReadBaseline.
	EXPECT_EQ(ToUtf8(Read.Baseline.Path), (Scratch.Path / "good.json").string());
	EXPECT_EQ(Read.Baseline.Version, 2);
	EXPECT_EQ(ToUtf8(Read.Baseline.Project), "Golden");
	// This is the one timestamp that MakeExportJson always writes.
	EXPECT_EQ(ToUtf8(Read.Baseline.Time), "2026-03-14T15:09:26");
	EXPECT_EQ(ToUtf8(Read.Baseline.EngineVersion.GetValue()), "5.6.0-0+UE5");
	EXPECT_EQ(ToUtf8(Read.Baseline.Rhi.GetValue()), "D3D12");
	EXPECT_EQ(ToUtf8(Read.Baseline.Source.GetValue()), "loaded");
	EXPECT_EQ(Read.Baseline.MinSizeMB, 0.5f);
	EXPECT_EQ(Read.Baseline.TotalBytes, MB(20));
	ASSERT_EQ(Read.Baseline.Rows.Num(), 2);
	// Index 0 holds T_A with its MB(4), although the file lists T_B first: the rows come back
	// sorted by path.
	EXPECT_EQ(ToUtf8(Read.Baseline.Rows[0].Path), "/Game/T/T_A.T_A");
	EXPECT_EQ(Read.Baseline.Rows[0].Bytes, MB(4));
	EXPECT_EQ(Read.Baseline.Rows[1].SizeX, 2048);
	EXPECT_EQ(Read.Baseline.Rows[1].SizeY, 1024);
}

// The default FExport has Version 1 and no provenance text, so all three optional fields stay
// unset.
TEST(BaselineRead, AVersionOneExportIsReadWithoutItsProvenance)
{
	const FRead Read = ReadText("v1.json", MakeExportJson(TwoRowExport()));

	ASSERT_EQ(Read.Result, EKestraneQORINBaselineRead::Read) << Read.Line;
	EXPECT_EQ(Read.Baseline.Version, 1);
	EXPECT_FALSE(Read.Baseline.EngineVersion.IsSet());
	EXPECT_FALSE(Read.Baseline.Rhi.IsSet());
	EXPECT_FALSE(Read.Baseline.Source.IsSet());
}

// The same absent path gives Refused when the baseline is required and MissingOptional when it is
// optional, each with its own line.
TEST(BaselineRead, AMissingFileIsAnErrorOrWithOptionalAWarningThatSkipsTheLimits)
{
	const std::filesystem::path Missing = Scratch.Path / "none.json";
	const std::string Full = Missing.string();

	const FRead Required = ReadFile(Missing);
	const FRead Optional = ReadFile(Missing, true);

	EXPECT_EQ(Required.Result, EKestraneQORINBaselineRead::Refused);
	EXPECT_EQ(Required.Line, "Bad baseline: " + Full + ": no such file");
	EXPECT_EQ(Optional.Result, EKestraneQORINBaselineRead::MissingOptional);
	EXPECT_EQ(Optional.Line, "Baseline not found, so the growth limits are skipped: " + Full);
	// Optional is about a missing file only: a broken one is refused all the same.
	EXPECT_EQ(ReadText("broken.json", "{", true).Result, EKestraneQORINBaselineRead::Refused);
	// A folder that carries a .json name is refused even when the baseline is optional.
	const std::filesystem::path Folder = FreshFolderIn(Scratch, "folder.json");
	EXPECT_EQ(ReadFile(Folder, true).Line, "Bad baseline: " + Folder.string() + ": a folder, not a file");
}

TEST(BaselineRead, EachBadFileGivesItsOneLine)
{
	// Good is a version 1 export of the two-row pair. Each case below changes one spot in it with
	// Replace.
	const std::string Good = MakeExportJson(TwoRowExport());
	// This matches the first row as the file lists it (T_B, before any sorting), so the problems
	// refer to texture row 1 as its place in the file.
	const std::string FirstPath = "\"path\": \"/Game/T/T_B.T_B\"";
	// MB(8) is 8 * 1048576, so this is "\"bytes\": 8388608".
	const std::string FirstBytes = "\"bytes\": " + std::to_string(MB(8));
	// A file's name, its whole contents, and the start of the problem text expected after "Bad
	// baseline: <path>: ".
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		std::string Problem;
	};
	// Names of fields are matched without regard to case, so "Version" next to "version" is a
	// duplicate, and so is "PATH" next to "path". Two paths that differ only in case also collide.
	// Whole-number fields report values they cannot hold, printed in six significant digits (2^64
	// becomes 1.84467e+19), along with inf and nan. The "total negative" case puts "-" in front of
	// 20971520. Control characters are refused in paths and in the project, so a value that is
	// read cannot add a line break or an escape sequence to the log.
	const FCase Cases[] = {
	    {"empty", "", "not JSON (Null Stream Line: 1 Ch: 0)"},
	    {"truncated", Good.substr(0, Good.find("\"materials\"")), "not JSON (Improperly formatted."},
	    {"cut in a string", Good.substr(0, Good.find("T_A.T_A")), "not JSON (String Token Abruptly Ended."},
	    {"trailing text", Good + "{}", "not JSON (Unexpected additional input found."},
	    {"two documents", Good + Good, "not JSON (Unexpected additional input found."},
	    {"not json", "\"textures\": 1\n", "not JSON (Open Curly or Square Brace token expected, but not found."},
	    {"array root", "[" + Good + "]", "not a Kestrane QORIN JSON export (its root is not an object)"},
	    {"another program's json", "{\"name\": \"x\", \"dependencies\": {}}", "not a Kestrane QORIN JSON export (no \"version\")"},
	    {"no textures", Replace(Good, "\"textures\"", "\"texturez\""), "not a Kestrane QORIN JSON export (no \"textures\")"},
	    {"no rows", Replace(Good, "\"rows\": [\n\t\t\t{", "\"rowz\": [\n\t\t\t{"), "not a Kestrane QORIN JSON export (no \"textures.rows\")"},
	    {"no time", Replace(Good, "\"time\"", "\"when\""), "not a Kestrane QORIN JSON export (no \"time\")"},
	    {"newer version", Replace(Good, "\"version\": 1", "\"version\": 3"), "export version 3, newer than the 2 this plugin reads"},
	    {"version zero", Replace(Good, "\"version\": 1", "\"version\": 0"), "not a Kestrane QORIN JSON export (\"version\" is 0)"},
	    {"version a fraction", Replace(Good, "\"version\": 1", "\"version\": 1.5"),
	     "not a Kestrane QORIN JSON export (\"version\" is 1.5, not a whole number from 0 to 2147483647)"},
	    {"version a string", Replace(Good, "\"version\": 1", "\"version\": \"1\""), "not a Kestrane QORIN JSON export (\"version\" is not a number)"},
	    {"version twice", Replace(Good, "\"version\": 1,", "\"version\": 1, \"Version\": 2,"), "not a Kestrane QORIN JSON export (\"version\" appears twice)"},
	    {"negative bytes", Replace(Good, FirstBytes, "\"bytes\": -1"),
	     "not a Kestrane QORIN JSON export (\"bytes\" of texture row 1 is -1, not a whole number from 0 to 9007199254740992)"},
	    {"bytes beyond a double's whole numbers", Replace(Good, FirstBytes, "\"bytes\": 18446744073709551616"),
	     "not a Kestrane QORIN JSON export (\"bytes\" of texture row 1 is 1.84467e+19, not a whole number from 0 to 9007199254740992)"},
	    {"bytes infinite", Replace(Good, FirstBytes, "\"bytes\": 1e400"),
	     "not a Kestrane QORIN JSON export (\"bytes\" of texture row 1 is inf, not a whole number from 0 to 9007199254740992)"},
	    {"bytes not a number", Replace(Good, FirstBytes, "\"bytes\": NaN"),
	     "not a Kestrane QORIN JSON export (\"bytes\" of texture row 1 is nan, not a whole number from 0 to 9007199254740992)"},
	    {"bytes a fraction", Replace(Good, FirstBytes, "\"bytes\": 0.5"),
	     "not a Kestrane QORIN JSON export (\"bytes\" of texture row 1 is 0.5, not a whole number from 0 to 9007199254740992)"},
	    {"bytes true", Replace(Good, FirstBytes, "\"bytes\": true"), "not a Kestrane QORIN JSON export (\"bytes\" of texture row 1 is not a number)"},
	    {"size beyond int32", Replace(Good, "\"sizeX\": 2048", "\"sizeX\": 2147483648"),
	     "not a Kestrane QORIN JSON export (\"sizeX\" of texture row 1 is 2147483648, not a whole number from 0 to 2147483647)"},
	    {"total negative", Replace(Good, "\"totalBytes\": ", "\"totalBytes\": -"),
	     "not a Kestrane QORIN JSON export (\"textures.totalBytes\" is -20971520, not a whole number from 0 to 9007199254740992)"},
	    {"threshold infinite", Replace(Good, "\"textureAuditMinSizeMB\": 1", "\"textureAuditMinSizeMB\": 1e39"),
	     "not a Kestrane QORIN JSON export (\"settings.textureAuditMinSizeMB\" is 1e+39, not a number from 0 to 1048576)"},
	    {"row not an object", Replace(Good, "\"rows\": [", "\"rows\": [1,"), "not a Kestrane QORIN JSON export (texture row 1 is not an object)"},
	    {"row without bytes", Replace(Good, FirstBytes + ",", ""), "not a Kestrane QORIN JSON export (texture row 1 has no \"bytes\")"},
	    {"row field twice", Replace(Good, FirstPath, FirstPath + ", \"PATH\": \"/Game/X.X\""), "not a Kestrane QORIN JSON export (\"path\" of texture row 1 appears twice)"},
	    {"path a number", Replace(Good, FirstPath, "\"path\": 7"), "not a Kestrane QORIN JSON export (\"path\" of texture row 1 is not a string)"},
	    {"path empty", Replace(Good, FirstPath, "\"path\": \"\""),
	     "not a Kestrane QORIN JSON export (\"path\" of texture row 1 is empty, longer than 4096 characters or holds control characters)"},
	    {"path with a line break", Replace(Good, FirstPath, "\"path\": \"/Game/T.T\\nGrowth exceeded: fake\""),
	     "not a Kestrane QORIN JSON export (\"path\" of texture row 1 is empty, longer than 4096 characters or holds control characters)"},
	    {"path with a NUL", Replace(Good, FirstPath, "\"path\": \"/Game/T\\u0000.T\""),
	     "not a Kestrane QORIN JSON export (\"path\" of texture row 1 is empty, longer than 4096 characters or holds control characters)"},
	    {"path of a megabyte", Replace(Good, FirstPath, "\"path\": \"/Game/" + std::string(1 << 20, 'x') + "\""),
	     "not a Kestrane QORIN JSON export (\"path\" of texture row 1 is empty, longer than 4096 characters or holds control characters)"},
	    {"project with an escape", Replace(Good, "\"project\": \"Golden\"", "\"project\": \"\\u001b[31mRed\""),
	     "not a Kestrane QORIN JSON export (\"project\" is longer than 1024 characters or holds control characters)"},
	    {"duplicate paths", Replace(Good, "/Game/T/T_A.T_A", "/game/t/t_b.T_B"), "not a Kestrane QORIN JSON export (two texture rows of /game/t/t_b.T_B)"},
	    {"bad escape", Replace(Good, FirstPath, "\"path\": \"\\x\""), "not JSON (Bad Json escaped char."},
	    {"unquoted name", Replace(Good, "\"project\":", "project:"), "not JSON (Invalid Json Token. Check that your member names have quotes around them!"},
	};
	for (const FCase& Case : Cases)
	{
		const FRead Read = ReadText(std::string(Case.Name) + ".json", Case.Bytes);
		// The expected prefix names the file by the same path ReadText wrote, in the scratch
		// folder under the case's name.
		const std::string Expected = "Bad baseline: " + (Scratch.Path / (std::string(Case.Name) + ".json")).string() + ": " + Case.Problem;
		EXPECT_EQ(Read.Result, EKestraneQORINBaselineRead::Refused) << Case.Name;
		// Only the prefix is compared, so any text the parser adds after the expected part is
		// allowed.
		EXPECT_EQ(Read.Line.substr(0, Expected.size()), Expected) << Case.Name;
		// One line, whatever the file held.
		EXPECT_EQ(Read.Line.find('\n'), std::string::npos) << Case.Name;
		// Even the path of a megabyte gives a line under 400 characters, so a refusal never
		// repeats long content from the file.
		EXPECT_LT(Read.Line.size(), 400u) << Case.Name;
		// A refused read leaves no rows behind, however far it got into the file.
		EXPECT_EQ(Read.Baseline.Rows.Num(), 0) << Case.Name;
	}
}

TEST(BaselineRead, OddButValidFilesAreReadAsTheEngineReadsThem)
{
	const std::string Good = MakeExportJson(TwoRowExport());
	// Unknown fields of any depth are skipped, as a later version's would be.
	std::string Deep;
	// The field holds 100000 nested empty arrays, closed by 100000 brackets. The read must skip
	// this unknown field at that depth and still succeed.
	for (int32 Index = 0; Index < 100000; ++Index)
	{
		Deep += "[";
	}
	Deep += std::string(100000, ']');
	// The unknown field goes right after "version", ahead of the fields the reader needs.
	const FRead Nested = ReadText("nested.json", Replace(Good, "\"version\": 1,", "\"version\": 1, \"later\": " + Deep + ","));
	EXPECT_EQ(Nested.Result, EKestraneQORINBaselineRead::Read) << Nested.Line;

	// A byte that is not UTF-8 arrives as '?', so the path is kept and matches nothing.
	const FRead BadByte = ReadText("badbyte.json", Replace(Good, "T_A.T_A", "T_\xff.T_A"));
	ASSERT_EQ(BadByte.Result, EKestraneQORINBaselineRead::Read) << BadByte.Line;
	// The path is at index 0 because '?' (0x3F) sorts before the 'B' of T_B.
	EXPECT_EQ(ToUtf8(BadByte.Baseline.Rows[0].Path), "/Game/T/T_?.T_A");

	// A byte-order mark, escapes and names without regard to case.
	const FRead Bom = ReadText("bom.json", "\xEF\xBB\xBF" + Replace(Replace(Good, "/Game/T/T_A.T_A", "\\/Game\\/T\\/T_\\u00c4.T_A"), "\"sizeY\"", "\"SIZEY\""));
	ASSERT_EQ(Bom.Result, EKestraneQORINBaselineRead::Read) << Bom.Line;
	// The decoded path is at index 1, because Ä (U+00C4) sorts after the 'B' of T_B.
	EXPECT_EQ(ToUtf8(Bom.Baseline.Rows[1].Path), "/Game/T/T_\xc3\x84.T_A");

	// Whitespace after the export is no trailing text.
	EXPECT_EQ(ReadText("spaces.json", Good + " \r\n\t\n").Result, EKestraneQORINBaselineRead::Read);
}

TEST(BaselineRead, AFileLargerThanABaselineMayBeIsRefusedBeforeItIsRead)
{
	const std::filesystem::path Path = Scratch.Path / "huge.json";
	WriteBytes(Path, "{");
	// Sparse: the size is there without the bytes.
	std::filesystem::resize_file(Path, (uintmax_t)KestraneQORIN::MaxBaselineBytes + 1);

	const FRead Read = ReadFile(Path);

	EXPECT_EQ(Read.Result, EKestraneQORINBaselineRead::Refused);
	EXPECT_EQ(Read.Line, "Bad baseline: " + Path.string() + ": 1024.00 MB, larger than the 1024 MB a baseline may be");
	// The file is removed here so that a file of over a gigabyte does not stay in the scratch
	// folder.
	std::filesystem::remove(Path);
}

TEST(BaselineRead, ReadsTheGoldenJsonExportAsTheCommandletWritesIt)
{
	// This is the golden export that the commandlet's own tests check, so the reader and the
	// writer are shown to agree.
	const FRead Read = ReadFile(GoldenPath("FullReport.json"));

	ASSERT_EQ(Read.Result, EKestraneQORINBaselineRead::Read) << Read.Line;
	EXPECT_EQ(Read.Baseline.Version, 2);
	EXPECT_EQ(ToUtf8(Read.Baseline.Project), "GoldenProject");
	// Where the figures came from, as every export since version 2 writes it.
	EXPECT_EQ(ToUtf8(Read.Baseline.EngineVersion.Get(FString())), "5.7.0-0+++UE5+Release-5.7");
	EXPECT_EQ(ToUtf8(Read.Baseline.Rhi.Get(FString())), "Vulkan (SM6)");
	EXPECT_EQ(ToUtf8(Read.Baseline.Source.Get(FString())), "loaded");
	EXPECT_EQ(Read.Baseline.MinSizeMB, 1.0f);
	EXPECT_EQ(Read.Baseline.TotalBytes, 54438571);
	// The texture rows only: the material rows also have paths.
	ASSERT_EQ(Read.Baseline.Rows.Num(), 9);
	const FKestraneQORINBaselineRow* RockNormal =
	    Read.Baseline.Rows.FindByPredicate([](const FKestraneQORINBaselineRow& Row) { return Row.Path == TEXT("/Game/Textures/T_Rock_N.T_Rock_N"); });
	ASSERT_NE(RockNormal, nullptr);
	EXPECT_EQ(RockNormal->Bytes, 22369621);
	EXPECT_EQ(RockNormal->SizeX, 4096);
	EXPECT_EQ(RockNormal->SizeY, 4096);
	// Paths of any characters come back as written.
	const FString Emoji = ToFString("/Game/Textures/T_Emoji_\xf0\x9f\x98\x80.T_Emoji_\xf0\x9f\x98\x80");
	// Equals with CaseSensitive compares the characters exactly. The emoji lies outside the Basic
	// Multilingual Plane, so this shows a surrogate pair survives the read.
	EXPECT_NE(Read.Baseline.Rows.FindByPredicate([&Emoji](const FKestraneQORINBaselineRow& Row) { return Row.Path.Equals(Emoji, ESearchCase::CaseSensitive); }), nullptr);
}
