/*
 * Runs the commandlet with -JUnit and checks the XML it writes. The suite's first case stands for
 * the report itself, and each budget given adds one more case. Failed saves fold into the report's
 * case, and an exceeded budget fails its own case. Each failure carries its message in both the
 * attribute and the body, with XML escaping applied.
 */
#include "Support/CommandletFixture.h"
#include "Support/GoldenProject.h"

#include <fstream>

// The commandlet's JUnit XML: one suite, a test case for the report and one per budget checked.
using CommandletJUnit = FCommandletTest;

TEST_F(CommandletJUnit, OneSuiteWithTheReportsCaseAndACasePerBudgetFailedByAnExceededOne)
{
	AddGoldenProject();

	// Exit code 1 comes from the golden project's non-streaming count of 3 exceeding the budget of
	// 0. The texture budget of 100 passes, so the suite counts three cases and one failure.
	EXPECT_EQ(Run("-JUnit -BudgetTextureMB=100 -BudgetNonStreaming=0"), 1);

	const std::string Xml = ReadFile(BesideReport(".xml"));
	// Each part is searched for on its own, so the order between parts is not checked. The first
	// two parts stop at time=\" because the elapsed time varies from run to run.
	const std::string Expected[] = {
	    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"KestraneQORIN\" tests=\"3\" failures=\"1\" errors=\"0\" time=\"",
	    "\t<testsuite name=\"KestraneQORIN\" tests=\"3\" failures=\"1\" errors=\"0\" skipped=\"0\" timestamp=\"2026-03-14T15:09:26\" time=\"",
	    "\t\t<testcase classname=\"KestraneQORIN\" name=\"Report\"/>\n"
	    "\t\t<testcase classname=\"KestraneQORIN.Budgets\" name=\"TextureMB\"/>\n"
	    "\t\t<testcase classname=\"KestraneQORIN.Budgets\" name=\"NonStreaming\">\n"
	    "\t\t\t<failure message=\"Budget exceeded: NonStreaming 3 &gt; 0\" type=\"BudgetExceeded\">Budget exceeded: NonStreaming 3 &gt; 0</failure>\n"
	    "\t\t</testcase>\n"
	    "\t</testsuite>\n</testsuites>\n",
	};
	for (const std::string& Part : Expected)
	{
		EXPECT_NE(Xml.find(Part), std::string::npos) << Part << "\n" << Xml;
	}
	// The fifteen characters of the closing tag and its newlines must be the very end of the file,
	// so nothing may follow the document.
	EXPECT_EQ(Xml.rfind("\n</testsuites>\n"), Xml.size() - 15);
}

TEST_F(CommandletJUnit, TheReportsCaseFailsWithEachFileThatCouldNotBeSavedEscapedAndWithoutCharactersXmlForbids)
{
	AddGoldenProject();
	// A plain file where a folder must go makes every save below it fail.
	std::ofstream(ProjectDir / "Blocked") << "not a folder";

	EXPECT_EQ(Run("-NoFile -Json=\"Blocked/a&b<c>\x01.json\" -JUnit=Out/R.xml"), 1);

	const std::string Xml = ReadFile(ProjectDir / "Out" / "R.xml");
	// The typed &, < and > come back as entities. The control byte, which XML forbids, is swapped
	// for the three bytes shown rather than written as itself.
	const std::string Failed = "Failed to save export to: " + (ProjectDir / "Blocked").string() + "/a&amp;b&lt;c&gt;\xEF\xBF\xBD.json";
	EXPECT_NE(Xml.find("tests=\"1\" failures=\"1\""), std::string::npos) << Xml;
	// With -NoFile and no budgets the report's case is the only one, so the one failed export
	// makes tests and failures both 1.
	EXPECT_NE(Xml.find("\t\t<testcase classname=\"KestraneQORIN\" name=\"Report\">\n\t\t\t<failure message=\"" + Failed + "\" type=\"SaveFailed\">" + Failed + "</failure>"),
	          std::string::npos)
	    << Xml;
}

TEST_F(CommandletJUnit, TwoFailedSavesAreOneFailedCaseWhoseMessageIsTheFirstLineAndAPathEndingOutsideTheBmpKeepsIt)
{
	// Given two exports below a plain file, the second ending in U+1F600
	AddGoldenProject();
	std::ofstream(ProjectDir / "Blocked") << "not a folder";

	// When
	EXPECT_EQ(Run("-NoFile -Json=Blocked/a.json -Csv=Blocked/b\xF0\x9F\x98\x80 -JUnit=Out/R.xml"), 1);

	// Then
	const std::string Xml = ReadFile(ProjectDir / "Out" / "R.xml");
	const std::string First = "Failed to save export to: " + (ProjectDir / "Blocked" / "a.json").string();
	const std::string Second = "Failed to save export to: " + (ProjectDir / "Blocked").string() + "/b\xF0\x9F\x98\x80";
	EXPECT_NE(Xml.find("<testsuites name=\"KestraneQORIN\" tests=\"1\" failures=\"1\" errors=\"0\""), std::string::npos) << Xml;
	// Only the first line reaches the message attribute. The body holds both lines joined by a
	// newline, and the four-byte character ending the second path is kept as is.
	EXPECT_NE(Xml.find("\t\t\t<failure message=\"" + First + "\" type=\"SaveFailed\">" + First + "\n" + Second + "</failure>\n"), std::string::npos) << Xml;
	EXPECT_EQ(Errors(), (std::vector<std::string>{First, Second}));
}
