// The plugin's audits and full report on synthetic content, and the floors they are held against.
#include "AuditBenchmarks.h"

#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "Commandlets/Commandlet.h"
#include "Containers/StringConv.h"
#include "Editor.h"
#include "Engine/Texture2D.h"
#include "KestraneQORINSubsystem.h"
#include "Misc/ScopedSlowTask.h"
#include "Modules/ModuleManager.h"
#include "ProfilingDebugging/ResourceSize.h"
#include "StandIn/EditorLifecycle.h"
#include "UObject/TopLevelAssetPath.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#define LOCTEXT_NAMESPACE "KestraneQORINBenchmarks"

namespace KestraneQORINBench
{
	namespace
	{
		struct FSubsystemDeleter
		{
			void operator()(UKestraneQORINSubsystem* Subsystem) const { delete Subsystem; }
		};
		using FSubsystemPtr = std::unique_ptr<UKestraneQORINSubsystem, FSubsystemDeleter>;

		FSubsystemPtr MakeSubsystem(int32 MaxEntries)
		{
			FSubsystemPtr Subsystem(NewSubsystem());
			Subsystem->TextureAuditMaxEntries = MaxEntries;
			return Subsystem;
		}

		// Arguments: record count, percent at threshold. Each audit appends to the report text, so
		// it is emptied first, as the full report itself would.
		void RunTextureAuditSuite(benchmark::State& State, int32 MaxEntries)
		{
			UseContent(EContentKind::Textures, State.range(0), (int32)State.range(1));
			FSubsystemPtr Subsystem = MakeSubsystem(MaxEntries);
			for (auto _ : State)
			{
				Subsystem->ReportBuffer.Empty();
				Subsystem->RunTextureAudit();
			}
			SetSuiteCounters(State, State.range(0), ReportUtf8Bytes(*Subsystem));
		}

		void BM_TextureAudit(benchmark::State& State)
		{
			RunTextureAuditSuite(State, 100);
		}

		void BM_TextureAuditAllRows(benchmark::State& State)
		{
			RunTextureAuditSuite(State, 0);
		}

		// Argument: record count, all of them materials.
		void BM_MaterialAudit(benchmark::State& State)
		{
			UseContent(EContentKind::Materials, State.range(0), 0);
			FSubsystemPtr Subsystem = MakeSubsystem(100);
			for (auto _ : State)
			{
				Subsystem->ReportBuffer.Empty();
				Subsystem->RunShaderMaterialAudit();
			}
			SetSuiteCounters(State, State.range(0), ReportUtf8Bytes(*Subsystem));
		}

		// Arguments: record count, percent at threshold. The report empties its own text and
		// overwrites one file, as the clock stands still.
		void RunFullReportSuite(benchmark::State& State, int32 MaxEntries)
		{
			UseContent(EContentKind::Textures, State.range(0), (int32)State.range(1));
			FSubsystemPtr Subsystem = MakeSubsystem(MaxEntries);
			for (auto _ : State)
			{
				Subsystem->RunFullOptimizationReport();
			}
			const std::filesystem::path File = ProjectDir() / "Saved" / "KestraneQORIN" / StringConv::Utf16ToUtf8(Subsystem->ReportFileName.GetStdView());
			std::error_code Error;
			const uintmax_t FileBytes = std::filesystem::file_size(File, Error);
			if (Error)
			{
				State.SkipWithError("the full report wrote no file");
				return;
			}
			SetSuiteCounters(State, State.range(0), (int64)FileBytes);
		}

		void BM_FullReport(benchmark::State& State)
		{
			RunFullReportSuite(State, 100);
		}

		void BM_FullReportAllRows(benchmark::State& State)
		{
			RunFullReportSuite(State, 0);
		}

		// The commandlet as a pipeline runs it: the full report with default settings on the editor's
		// subsystem, both exports (so every texture and material row is built, as with every entry
		// a row) and all five budgets. Arguments: record count, percent at threshold.
		void BM_Commandlet(benchmark::State& State)
		{
			UseContent(EContentKind::Textures, State.range(0), (int32)State.range(1));
			StandIn::StartEditor();
			UClass* CommandletClass = nullptr;
			for (UClass* Class : StandIn::GetDerivedClasses(UCommandlet::StaticClass()))
			{
				CommandletClass = Class->GetName() == TEXT("KestraneQORINCommandlet") ? Class : CommandletClass;
			}
			if (CommandletClass == nullptr)
			{
				StandIn::StopEditor();
				State.SkipWithError("the plugin has no commandlet class");
				return;
			}
			UCommandlet* Commandlet = NewObject<UCommandlet>(nullptr, CommandletClass);
			// Budgets no content reaches, so every run checks all five and succeeds.
			const FString Params =
			    TEXT("-run=KestraneQORIN -AllowCommandletRendering -Json -Csv -BudgetTextureMB=1000000000000 -BudgetLargestTextureMB=1000000 -BudgetLargeTextures=2000000000 "
			         "-BudgetNonStreaming=2000000000 -BudgetExpensiveMaterials=2000000000");
			int32 Result = 0;
			for (auto _ : State)
			{
				Result = Commandlet->Main(Params);
			}
			delete Commandlet;
			StandIn::StopEditor();
			if (Result != 0)
			{
				State.SkipWithError("the commandlet failed");
				return;
			}
			const std::filesystem::path Folder = ProjectDir() / "Saved" / "KestraneQORIN";
			std::error_code Error;
			int64 FileBytes = 0;
			for (const char* Extension : {".txt", ".json", ".csv"})
			{
				FileBytes += (int64)std::filesystem::file_size(Folder / (std::string("QORIN_Report_20260314_150926") + Extension), Error);
			}
			if (Error)
			{
				State.SkipWithError("the commandlet wrote no report or export");
				return;
			}
			SetSuiteCounters(State, State.range(0), FileBytes);
		}

		// What the texture scan cannot avoid: the same query, and GetAsset and the class test on
		// every record, with nothing done per texture. Not inlined, so a profiler can single it out.
		[[gnu::noinline]] int64 ScanFloorOnce(UClass* TextureClass)
		{
			IAssetRegistry& AssetRegistry = FModuleManager::Get().LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
			FTopLevelAssetPath ClassPath;
			ClassPath.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Texture2D")));
			FARFilter Filter;
			Filter.ClassPaths.Add(ClassPath);
			Filter.bRecursiveClasses = true;
			TArray<FAssetData> Assets;
			AssetRegistry.GetAssets(Filter, Assets, true);
			int64 NumVisited = 0;
			for (const FAssetData& AssetData : Assets)
			{
				UObject* Object = AssetData.GetAsset();
				if (Object != nullptr && Object->IsA(TextureClass))
				{
					++NumVisited;
				}
			}
			return NumVisited;
		}

		// Argument: record count.
		void BM_FloorScan(benchmark::State& State)
		{
			UseContent(EContentKind::Textures, State.range(0), 100);
			UClass* const TextureClass = UTexture2D::StaticClass();
			for (auto _ : State)
			{
				benchmark::DoNotOptimize(ScanFloorOnce(TextureClass));
			}
			SetSuiteCounters(State, State.range(0), 0);
		}

		// What the texture audit cannot avoid asking the engine: the scan floor with the scan's
		// progress frame on every record, then on every texture its build finished, its measure (its
		// own bytes where the estimate gives none, as the audit takes them), its streaming slot,
		// group, sizes and pixel format, with nothing made of the answers but a sum. The audit asks
		// sizes and format only of the rows it keeps, so this floor asks more than the audit must.
		// Not inlined, so a profiler can single it out.
		[[gnu::noinline]] int64 EngineCallsFloorOnce(UClass* TextureClass)
		{
			IAssetRegistry& AssetRegistry = FModuleManager::Get().LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
			FTopLevelAssetPath ClassPath;
			ClassPath.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Texture2D")));
			FARFilter Filter;
			Filter.ClassPaths.Add(ClassPath);
			Filter.bRecursiveClasses = true;
			TArray<FAssetData> Assets;
			AssetRegistry.GetAssets(Filter, Assets, true);
			FScopedSlowTask SlowTask((float)Assets.Num(), LOCTEXT("FloorScanningTextures", "Scanning textures"));
			SlowTask.MakeDialogDelayed(1.0f);
			int64 Sum = 0;
			for (const FAssetData& AssetData : Assets)
			{
				SlowTask.EnterProgressFrame(1.0f);
				UObject* Object = AssetData.GetAsset();
				if (Object == nullptr || !Object->IsA(TextureClass))
				{
					continue;
				}
				UTexture2D* Texture = static_cast<UTexture2D*>(Object);
#if WITH_EDITOR
				Texture->BlockOnAnyAsyncBuild();
#endif
				FResourceSizeEx Estimated(EResourceSizeMode::EstimatedTotal);
				Texture->GetResourceSizeEx(Estimated);
				int64 Bytes = (int64)(Estimated.GetDedicatedVideoMemoryBytes() + Estimated.GetDedicatedSystemMemoryBytes());
				if (Bytes <= 0)
				{
					FResourceSizeEx Exclusive(EResourceSizeMode::Exclusive);
					Texture->GetResourceSizeEx(Exclusive);
					Bytes = (int64)(Exclusive.GetDedicatedVideoMemoryBytes() + Exclusive.GetDedicatedSystemMemoryBytes());
				}
				Sum += Bytes + Texture->GetStreamingIndex() + (int64)Texture->LODGroup.GetValue();
				Sum += Texture->GetSizeX() + Texture->GetSizeY() + (int64)Texture->GetPixelFormat(0);
			}
			return Sum;
		}

		// Arguments: record count, percent at threshold, so each texture audit has this floor on its
		// own content.
		void BM_FloorEngineCalls(benchmark::State& State)
		{
			UseContent(EContentKind::Textures, State.range(0), (int32)State.range(1));
			UClass* const TextureClass = UTexture2D::StaticClass();
			for (auto _ : State)
			{
				benchmark::DoNotOptimize(EngineCallsFloorOnce(TextureClass));
			}
			SetSuiteCounters(State, State.range(0), 0);
		}

		// A texture row's fields, ready to print.
		struct FRowFields
		{
			int64 Bytes;
			int32 SizeX;
			int32 SizeY;
			int32 PixelFormat;
			bool bStreaming;
			std::string Path;
		};

		// The rows the all-rows texture audit of that content writes, in registry order.
		const std::vector<FRowFields>& RowsOf(int64 NumRecords, int32 PercentAtThreshold)
		{
			static std::vector<FRowFields> Rows;
			static int64 CachedRecords = -1;
			static int32 CachedPercent = -1;
			if (CachedRecords != NumRecords || CachedPercent != PercentAtThreshold)
			{
				std::vector<FRowFields>().swap(Rows);
				for (int64 Index = 0; Index < NumRecords; ++Index)
				{
					const FTextureDesc Desc = MakeTexture(Index, PercentAtThreshold);
					if ((float)Desc.MeasuredBytes() >= 1048576.0f)
					{
						Rows.push_back(
						    {Desc.MeasuredBytes(), Desc.SizeX, Desc.SizeY, Desc.PixelFormat, Desc.StreamingIndex != INDEX_NONE, StringConv::Utf16ToUtf8(Desc.ObjectPath)});
					}
				}
				CachedRecords = NumRecords;
				CachedPercent = PercentAtThreshold;
			}
			return Rows;
		}

		// The least a report of that many rows can cost: each row printed once into one growing
		// string, written with one call. Returns the bytes written, or -1. Not inlined, so a
		// profiler can single it out.
		[[gnu::noinline]] int64 FormatRowsOnce(const std::vector<FRowFields>& Rows, const std::string& Path)
		{
			std::string Text;
			char Line[1024];
			for (const FRowFields& Row : Rows)
			{
				const int Length = std::snprintf(Line, sizeof(Line), "  %.2f MB | %dx%d | %d | %s%s\n", (double)Row.Bytes / 1048576.0, Row.SizeX, Row.SizeY, Row.PixelFormat,
				                                 Row.Path.c_str(), Row.bStreaming ? "" : " [REC: enable streaming or reduce size]");
				Text.append(Line, (size_t)Length);
			}
			FILE* File = std::fopen(Path.c_str(), "wb");
			if (File == nullptr)
			{
				return -1;
			}
			const int64 Written = (int64)std::fwrite(Text.data(), 1, Text.size(), File);
			std::fclose(File);
			return Written;
		}

		// Arguments: record count, percent at threshold.
		void BM_FloorRows(benchmark::State& State)
		{
			const std::vector<FRowFields>& Rows = RowsOf(State.range(0), (int32)State.range(1));
			const std::string Path = (ProjectDir() / "FloorRows.txt").string();
			int64 Written = 0;
			for (auto _ : State)
			{
				Written = FormatRowsOnce(Rows, Path);
				if (Written < 0)
				{
					State.SkipWithError("cannot open the floor's file");
					return;
				}
			}
			State.counters["Rows"] = (double)Rows.size();
			SetSuiteCounters(State, (int64)Rows.size(), Written);
		}

		// One family per percent, so each fits its own growth over the record counts.
		void RegisterWithPercent(const char* Name, void (*Suite)(benchmark::State&), int32 Percent)
		{
			benchmark::internal::Benchmark* Family = benchmark::RegisterBenchmark(Name, Suite);
			for (const int64 NumRecords : RecordCounts)
			{
				Family->Args({NumRecords, Percent});
			}
			Family->Unit(benchmark::kMillisecond)->Complexity(benchmark::oAuto);
		}

		void RegisterByCount(const char* Name, void (*Suite)(benchmark::State&))
		{
			benchmark::internal::Benchmark* Family = benchmark::RegisterBenchmark(Name, Suite);
			for (const int64 NumRecords : RecordCounts)
			{
				Family->Arg(NumRecords);
			}
			Family->Unit(benchmark::kMillisecond)->Complexity(benchmark::oAuto);
		}
	} // namespace

	void RegisterSuites()
	{
		// Grouped by the content they run on, so a run of one record count builds each content
		// once: the scan floor and every suite over the same textures, in the same memory.
		RegisterByCount("BM_FloorScan", &BM_FloorScan);
		for (const int32 Percent : {100, 50})
		{
			RegisterWithPercent("BM_FloorEngineCalls", &BM_FloorEngineCalls, Percent);
			RegisterWithPercent("BM_TextureAudit", &BM_TextureAudit, Percent);
			RegisterWithPercent("BM_TextureAuditAllRows", &BM_TextureAuditAllRows, Percent);
			RegisterWithPercent("BM_FullReport", &BM_FullReport, Percent);
			RegisterWithPercent("BM_FullReportAllRows", &BM_FullReportAllRows, Percent);
			RegisterWithPercent("BM_Commandlet", &BM_Commandlet, Percent);
		}
		RegisterByCount("BM_MaterialAudit", &BM_MaterialAudit);
		for (const int32 Percent : PercentsAtThreshold)
		{
			RegisterWithPercent("BM_FloorRows", &BM_FloorRows, Percent);
		}
	}
} // namespace KestraneQORINBench

#undef LOCTEXT_NAMESPACE
