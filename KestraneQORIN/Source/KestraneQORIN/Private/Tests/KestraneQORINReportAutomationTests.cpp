// Automation tests of the reports, written to hold in any project whatever its content, so that a
// studio can run them in its own editor: Automation RunTests KestraneQORIN.
#if WITH_DEV_AUTOMATION_TESTS

#include "CoreMinimal.h"
#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Containers/StringConv.h"
#include "Editor.h"
#include "Engine/Texture2D.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "KestraneQORINReport.h"
#include "KestraneQORINSubsystem.h"
#include "Materials/Material.h"
#include "Misc/AutomationTest.h"
#include "Misc/DateTime.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ReportFolder.h"
#include "UObject/TopLevelAssetPath.h"

namespace
{
	constexpr EAutomationTestFlags ReportTestFlags = EAutomationTestFlags::EditorContext | EAutomationTestFlags::EngineFilter;

	const TCHAR* const FullReportHeader = TEXT("========== Kestrane QORIN - Full Optimization Report ==========");
	const TCHAR* const FullReportFooter = TEXT("========== End Report ==========");
	const TCHAR* const TextureAuditHeader = TEXT("--- Texture Audit ---");
	const TCHAR* const MaterialAuditHeader = TEXT("--- Shader / Material Audit ---");
	const TCHAR* const BottleneckReportHeader = TEXT("--- Bottleneck & Solvable Problems Summary ---");

	// The bottleneck summary, the blank line after it and the footer: the same in every project.
	const TCHAR* const ReportTail[] = {
	    TEXT(""),
	    BottleneckReportHeader,
	    TEXT("Common bottlenecks and fixes:"),
	    TEXT("  1) GPU-bound: Reduce draw calls (merge static meshes, LODs), simplify shaders, lower shadow/reflection quality."),
	    TEXT("  2) CPU-bound: Reduce tick cost, use fewer dynamic lights, simplify physics/collision."),
	    TEXT("  3) Memory: Downsize textures, enable streaming, reduce material/texture duplication."),
	    TEXT("  4) Streaming: Ensure world textures are in streaming pools; avoid loading entire levels at once."),
	    TEXT("  5) Shader compilation hitches: Use 'Precompile Shaders' or cook with -SkipShaderCompilation=false for target."),
	    TEXT(""),
	    TEXT("Use Unreal Insights / stat GPU / stat Game for live profiling."),
	    TEXT("Kestrane QORIN reports are saved under Saved/KestraneQORIN/ when bWriteReportToFile is true."),
	    TEXT(""),
	    FullReportFooter,
	};
	constexpr int32 NumReportTailLines = sizeof(ReportTail) / sizeof(ReportTail[0]);

	// Loading a project's content may log errors and warnings of its own; they say nothing about the
	// plugin, while the tests' own assertions still fail them.
	class FKestraneQORINAuditAutomationTest : public FAutomationTestBase
	{
	public:
		FKestraneQORINAuditAutomationTest(const FString& InName, const bool bInComplexTask)
		    : FAutomationTestBase(InName, bInComplexTask)
		{
		}
		virtual bool SuppressLogErrors() override { return true; }
		virtual bool SuppressLogWarnings() override { return true; }
	};

	TArray<FString> ReportFolderFiles()
	{
		TArray<FString> Names;
		IFileManager::Get().FindFiles(Names, *KestraneQORIN::ReportFolder());
		return Names;
	}

	bool IsEmptyFolder(const FString& Folder)
	{
		TArray<FString> Names;
		IFileManager::Get().FindFiles(Names, *(Folder / TEXT("*")), true, true);
		return Names.Num() == 0;
	}

	// Every line of the report text; each line ends with a line feed.
	TArray<FString> SplitReportLines(const FString& Text)
	{
		TArray<FString> Lines;
		int32 Start = 0;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			if (Text[Index] == TEXT('\n'))
			{
				Lines.Add(Text.Mid(Start, Index - Start));
				Start = Index + 1;
			}
		}
		if (Start < Text.Len())
		{
			Lines.Add(Text.Mid(Start));
		}
		return Lines;
	}

	int32 FindLine(const TArray<FString>& Lines, const TCHAR* Line)
	{
		for (int32 Index = 0; Index < Lines.Num(); ++Index)
		{
			if (Lines[Index].Equals(Line, ESearchCase::CaseSensitive))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	int32 CountLines(const TArray<FString>& Lines, const TCHAR* Line)
	{
		int32 Count = 0;
		for (const FString& Each : Lines)
		{
			Count += Each.Equals(Line, ESearchCase::CaseSensitive) ? 1 : 0;
		}
		return Count;
	}

	// The first line that starts with the prefix, or an empty string.
	FString LineStartingWith(const TArray<FString>& Lines, const TCHAR* Prefix)
	{
		for (const FString& Line : Lines)
		{
			if (Line.StartsWith(Prefix, ESearchCase::CaseSensitive))
			{
				return Line;
			}
		}
		return FString();
	}

	// FDateTime::ToString()'s form: yyyy.mm.dd-hh.mm.ss.
	bool IsTimestamp(const FString& Line)
	{
		const TCHAR* const Shape = TEXT("dddd.dd.dd-dd.dd.dd");
		if (Line.Len() != 19)
		{
			return false;
		}
		for (int32 Index = 0; Index < 19; ++Index)
		{
			const bool bDigit = Line[Index] >= TEXT('0') && Line[Index] <= TEXT('9');
			if (Shape[Index] == TEXT('d') ? !bDigit : Line[Index] != Shape[Index])
			{
				return false;
			}
		}
		return true;
	}

	TArray<FAssetData> ListAssetsOfEngineClass(const TCHAR* ClassName)
	{
		IAssetRegistry& AssetRegistry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
		// An editor that has just started may still be gathering; the audits and this list must
		// see the same registry.
		AssetRegistry.SearchAllAssets(true);
		FTopLevelAssetPath ClassPath;
		ClassPath.TrySetPath(FName(TEXT("/Script/Engine")), FName(ClassName));
		FARFilter Filter;
		Filter.ClassPaths.Add(ClassPath);
		Filter.bRecursiveClasses = true;
		TArray<FAssetData> Assets;
		AssetRegistry.GetAssets(Filter, Assets, true);
		return Assets;
	}

	// Puts back what a test changes on the subsystem, and removes the report files it wrote, so a
	// run leaves the user's editor and project as they were.
	class FScopedSubsystemState
	{
	public:
		explicit FScopedSubsystemState(UKestraneQORINSubsystem& InSubsystem)
		    : Subsystem(InSubsystem)
		    , TextureAuditMinSizeMB(InSubsystem.TextureAuditMinSizeMB)
		    , TextureAuditMaxEntries(InSubsystem.TextureAuditMaxEntries)
		    , bWriteReportToFile(InSubsystem.bWriteReportToFile)
		    , ReportBuffer(InSubsystem.ReportBuffer)
		    , ReportFileName(InSubsystem.ReportFileName)
		    , FilesBefore(ReportFolderFiles())
		    , bFolderExisted(FPlatformFileManager::Get().GetPlatformFile().DirectoryExists(*KestraneQORIN::ReportFolder()))
		    , bSavedFolderExisted(FPlatformFileManager::Get().GetPlatformFile().DirectoryExists(*FPaths::ProjectSavedDir()))
		{
		}

		~FScopedSubsystemState()
		{
			for (const FString& Name : WrittenFiles)
			{
				IFileManager::Get().Delete(*(KestraneQORIN::ReportFolder() / Name));
			}
			// Only the folders the test made, and only when they are empty again (a real editor's
			// Saved/ exists before any test and stays).
			IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
			if (!bFolderExisted && PlatformFile.DirectoryExists(*KestraneQORIN::ReportFolder()) && ReportFolderFiles().Num() == 0)
			{
				PlatformFile.DeleteDirectory(*KestraneQORIN::ReportFolder());
			}
			if (!bSavedFolderExisted && PlatformFile.DirectoryExists(*FPaths::ProjectSavedDir()) && IsEmptyFolder(FPaths::ProjectSavedDir()))
			{
				PlatformFile.DeleteDirectory(*FPaths::ProjectSavedDir());
			}
			Subsystem.TextureAuditMinSizeMB = TextureAuditMinSizeMB;
			Subsystem.TextureAuditMaxEntries = TextureAuditMaxEntries;
			Subsystem.bWriteReportToFile = bWriteReportToFile;
			Subsystem.ReportBuffer = ReportBuffer;
			Subsystem.ReportFileName = ReportFileName;
		}

		bool WasInFolderBefore(const FString& Name) const { return FilesBefore.Contains(Name); }

		// The full report just saved this file; it goes when the test ends, unless it was the
		// user's before.
		void NoteReportWritten(const FString& Name)
		{
			if (!Name.IsEmpty() && !WasInFolderBefore(Name))
			{
				WrittenFiles.Add(Name);
			}
		}

	private:
		UKestraneQORINSubsystem& Subsystem;
		float TextureAuditMinSizeMB;
		int32 TextureAuditMaxEntries;
		bool bWriteReportToFile;
		FString ReportBuffer;
		FString ReportFileName;
		TArray<FString> FilesBefore;
		bool bFolderExisted;
		bool bSavedFolderExisted;
		TArray<FString> WrittenFiles;
	};

	// The module's menu actions have a lookup of their own; a unity build makes every file's
	// anonymous namespace one, so this one carries a name of its own too.
	UKestraneQORINSubsystem* FindSubsystemOrFailTest(FAutomationTestBase& Test)
	{
		UKestraneQORINSubsystem* Subsystem = GEditor ? GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>() : nullptr;
		Test.TestNotNull(TEXT("The editor's KestraneQORIN subsystem"), Subsystem);
		return Subsystem;
	}

	// The name the full report will save under if it runs now; a file of that name is a report of
	// this very second, which the test must not overwrite.
	bool ReportOfThisSecondExists(const FScopedSubsystemState& State)
	{
		return State.WasInFolderBefore(KestraneQORIN::MakeReportFileName(FDateTime::Now()));
	}
} // namespace

IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(FKestraneQORINFullReportStructureTest, FKestraneQORINAuditAutomationTest, "KestraneQORIN.Report.FullReportStructure", ReportTestFlags)

bool FKestraneQORINFullReportStructureTest::RunTest(const FString& /*Parameters*/)
{
	UKestraneQORINSubsystem* Subsystem = FindSubsystemOrFailTest(*this);
	if (!Subsystem)
	{
		return false;
	}
	FScopedSubsystemState State(*Subsystem);
	Subsystem->bWriteReportToFile = false;

	Subsystem->RunFullOptimizationReport();

	const TArray<FString> Lines = SplitReportLines(Subsystem->ReportBuffer);
	if (!TestTrue(TEXT("The report has a header, a time line and a tail"), Lines.Num() >= 3 + NumReportTailLines))
	{
		return false;
	}
	TestEqualSensitive(TEXT("Header line"), *Lines[0], FullReportHeader);
	TestTrue(*FString::Printf(TEXT("Time line '%s' reads yyyy.mm.dd-hh.mm.ss"), *Lines[1]), IsTimestamp(Lines[1]));
	TestEqualSensitive(TEXT("Line after the time"), *Lines[2], TEXT(""));
	TestEqualSensitive(TEXT("First section header"), *Lines[3], TextureAuditHeader);
	TestTrue(TEXT("The report text ends with a line feed"), Subsystem->ReportBuffer.EndsWith(TEXT("\n"), ESearchCase::CaseSensitive));

	const TCHAR* const SectionHeaders[] = {TextureAuditHeader, MaterialAuditHeader, BottleneckReportHeader, FullReportFooter};
	int32 Previous = INDEX_NONE;
	for (const TCHAR* Header : SectionHeaders)
	{
		const int32 At = FindLine(Lines, Header);
		TestEqual(*FString::Printf(TEXT("Lines '%s'"), Header), CountLines(Lines, Header), 1);
		TestTrue(*FString::Printf(TEXT("'%s' comes after the section before it"), Header), At > Previous);
		if (At > 0)
		{
			TestEqualSensitive(*FString::Printf(TEXT("Line before '%s'"), Header), *Lines[At - 1], TEXT(""));
		}
		Previous = At;
	}

	const int32 TailStart = Lines.Num() - NumReportTailLines;
	for (int32 Index = 0; Index < NumReportTailLines; ++Index)
	{
		TestEqualSensitive(*FString::Printf(TEXT("Bottleneck block line %d"), Index + 1), *Lines[TailStart + Index], ReportTail[Index]);
	}
	return true;
}

IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(FKestraneQORINAuditCountsTest, FKestraneQORINAuditAutomationTest, "KestraneQORIN.Audit.CountsMatchAssetRegistry", ReportTestFlags)

bool FKestraneQORINAuditCountsTest::RunTest(const FString& /*Parameters*/)
{
	UKestraneQORINSubsystem* Subsystem = FindSubsystemOrFailTest(*this);
	if (!Subsystem)
	{
		return false;
	}
	FScopedSubsystemState State(*Subsystem);

	// Every record counts as a texture scanned, loaded or not.
	const int32 NumTextureRecords = ListAssetsOfEngineClass(TEXT("Texture2D")).Num();
	// Only records that load as a material count as materials scanned.
	int32 NumMaterials = 0;
	for (const FAssetData& AssetData : ListAssetsOfEngineClass(TEXT("Material")))
	{
		UObject* Object = AssetData.GetAsset();
		NumMaterials += (Object != nullptr && Object->IsA(UMaterial::StaticClass())) ? 1 : 0;
	}

	Subsystem->ReportBuffer.Empty();
	Subsystem->RunTextureAudit();
	Subsystem->RunShaderMaterialAudit();

	const TArray<FString> Lines = SplitReportLines(Subsystem->ReportBuffer);
	TestEqualSensitive(TEXT("Texture count"), *LineStartingWith(Lines, TEXT("Total textures scanned: ")), *FString::Printf(TEXT("Total textures scanned: %d"), NumTextureRecords));
	TestEqualSensitive(TEXT("Material count"), *LineStartingWith(Lines, TEXT("Materials scanned: ")), *FString::Printf(TEXT("Materials scanned: %d"), NumMaterials));
	return true;
}

IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(FKestraneQORINSavedReportTest, FKestraneQORINAuditAutomationTest, "KestraneQORIN.Report.SavedFileMatchesReportBuffer", ReportTestFlags)

bool FKestraneQORINSavedReportTest::RunTest(const FString& /*Parameters*/)
{
	UKestraneQORINSubsystem* Subsystem = FindSubsystemOrFailTest(*this);
	if (!Subsystem)
	{
		return false;
	}
	FScopedSubsystemState State(*Subsystem);
	if (ReportOfThisSecondExists(State))
	{
		AddError(TEXT("A report of this second is already in Saved/KestraneQORIN/; run the test again in a second"));
		return false;
	}
	Subsystem->bWriteReportToFile = true;

	Subsystem->RunFullOptimizationReport();
	State.NoteReportWritten(Subsystem->ReportFileName);

	const FString Path = KestraneQORIN::ReportFolder() / Subsystem->ReportFileName;
	FString Saved;
	if (!TestTrue(*FString::Printf(TEXT("%s was saved and reads back"), *Path), FFileHelper::LoadFileToString(Saved, *Path)))
	{
		return false;
	}
	TestEqualSensitive(TEXT("Saved report"), *Saved, *Subsystem->ReportBuffer);
	// Read back as text the two are equal whatever the encoding; its size tells UTF-8 without a
	// byte-order mark from the rest.
	const FTCHARToUTF8 Utf8(*Subsystem->ReportBuffer);
	TestEqual(TEXT("Saved report's size in bytes"), IFileManager::Get().FileSize(*Path), (int64)Utf8.Length());
	TestTrue(*FString::Printf(TEXT("Report file name '%s' reads QORIN_Report_<yyyymmdd_hhmmss>.txt"), *Subsystem->ReportFileName),
	         Subsystem->ReportFileName.StartsWith(TEXT("QORIN_Report_"), ESearchCase::CaseSensitive) &&
	             Subsystem->ReportFileName.EndsWith(TEXT(".txt"), ESearchCase::CaseSensitive) && Subsystem->ReportFileName.Len() == 32);
	return true;
}

IMPLEMENT_CUSTOM_SIMPLE_AUTOMATION_TEST(FKestraneQORINSingleOperationsTest, FKestraneQORINAuditAutomationTest, "KestraneQORIN.Report.SingleOperationsAppendAndWriteNoFile",
                                        ReportTestFlags)

bool FKestraneQORINSingleOperationsTest::RunTest(const FString& /*Parameters*/)
{
	UKestraneQORINSubsystem* Subsystem = FindSubsystemOrFailTest(*this);
	if (!Subsystem)
	{
		return false;
	}
	FScopedSubsystemState State(*Subsystem);

	struct FOperation
	{
		const TCHAR* Name;
		void (UKestraneQORINSubsystem::*Run)();
		const TCHAR* FirstLine;
	};
	const FOperation Operations[] = {
	    {TEXT("RunTextureAudit"), &UKestraneQORINSubsystem::RunTextureAudit, TextureAuditHeader},
	    {TEXT("RunShaderMaterialAudit"), &UKestraneQORINSubsystem::RunShaderMaterialAudit, MaterialAuditHeader},
	    {TEXT("RunBottleneckReport"), &UKestraneQORINSubsystem::RunBottleneckReport, BottleneckReportHeader},
	};
	// With saving on and a file name set, only the full report may write.
	const FString Earlier = TEXT("Earlier report text\n");
	const FString FileName = TEXT("QORIN_Report_AutomationTest.txt");
	Subsystem->bWriteReportToFile = true;
	for (const FOperation& Operation : Operations)
	{
		const TArray<FString> FilesBefore = ReportFolderFiles();
		Subsystem->ReportBuffer = Earlier;
		Subsystem->ReportFileName = FileName;

		(Subsystem->*Operation.Run)();

		TestTrue(*FString::Printf(TEXT("%s keeps the text before it"), Operation.Name), Subsystem->ReportBuffer.StartsWith(Earlier, ESearchCase::CaseSensitive));
		const TArray<FString> Appended = SplitReportLines(Subsystem->ReportBuffer.Mid(Earlier.Len()));
		TestEqualSensitive(*FString::Printf(TEXT("%s's first line"), Operation.Name), Appended.Num() > 0 ? *Appended[0] : TEXT(""), Operation.FirstLine);
		TestEqualSensitive(*FString::Printf(TEXT("Report file name after %s"), Operation.Name), *Subsystem->ReportFileName, *FileName);
		TestEqual(*FString::Printf(TEXT("Files in Saved/KestraneQORIN/ after %s"), Operation.Name), ReportFolderFiles().Num(), FilesBefore.Num());
		TestFalse(*FString::Printf(TEXT("%s wrote %s"), Operation.Name, *FileName),
		          IFileManager::Get().FileExists(*(KestraneQORIN::ReportFolder() / FileName)) && !State.WasInFolderBefore(FileName));
	}
	return true;
}

#endif // WITH_DEV_AUTOMATION_TESTS
