// The texture figures estimated from registry tags against their floor, listing the records and
// reading their tags, and against the loading audit on the same project, whose packages are on
// disk until it loads them.
#include "RegistryEstimateBenchmarks.h"

#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "KestraneQORINSubsystem.h"
#include "Modules/ModuleManager.h"
#include "RegistryTextureEstimate.h"
#include "StandIn/ProjectContent.h"
#include "UObject/TopLevelAssetPath.h"

#include <cstdio>
#include <cstring>
#include <malloc.h>

namespace KestraneQORINBench
{
	namespace
	{
		constexpr int32 RegistryPercentAtThreshold = 50;

		// The same synthetic textures as the other suites, but every package on disk, as a project
		// just opened: only the loading audit loads them. Built afresh each call.
		void UseTexturesOnDisk(int64 NumRecords)
		{
			ResetContent();
			malloc_trim(0);
			StandIn::FAssetRecord Record;
			Record.PackageState = StandIn::EPackageState::OnDisk;
			Record.ClassPath = TEXT("/Script/Engine.Texture2D");
			for (int64 Index = 0; Index < NumRecords; ++Index)
			{
				const FTextureDesc Desc = MakeTexture(Index, RegistryPercentAtThreshold);
				Record.ObjectPath = FString(Desc.ObjectPath);
				Record.SizeX = Desc.SizeX;
				Record.SizeY = Desc.SizeY;
				Record.PixelFormat = Desc.PixelFormat;
				Record.StreamingIndex = Desc.StreamingIndex;
				Record.LODGroup = Desc.LODGroup;
				Record.EstimatedTotal = {(uint64)Desc.EstimatedBytes, 0, 0};
				Record.Exclusive = {(uint64)Desc.ExclusiveBytes, 0, 0};
				StandIn::FProjectContent::AddAsset(Record);
			}
		}

		int64& OnDiskRecords()
		{
			static int64 NumRecords = -1;
			return NumRecords;
		}

		void KeepTexturesOnDisk(int64 NumRecords)
		{
			if (OnDiskRecords() != NumRecords)
			{
				UseTexturesOnDisk(NumRecords);
				OnDiskRecords() = NumRecords;
			}
		}

		const FName RegistryTagNames[] = {FName(TEXT("Dimensions")),     FName(TEXT("Format")),         FName(TEXT("LODGroup")),
		                                  FName(TEXT("LODBias")),        FName(TEXT("NeverStream")),    FName(TEXT("VirtualTextureStreaming")),
		                                  FName(TEXT("MipGenSettings")), FName(TEXT("MaxTextureSize")), FName(TEXT("PowerOfTwoMode"))};

		// The least an estimate from tags can do: the texture scan's query, disk only, and every
		// tag it reads read as text.
		int64 RegistryFloorOnce()
		{
			FTopLevelAssetPath ClassPath;
			ClassPath.TrySetPath(FName(TEXT("/Script/Engine")), FName(TEXT("Texture2D")));
			FARFilter Filter;
			Filter.ClassPaths.Add(ClassPath);
			Filter.bRecursiveClasses = true;
			Filter.bIncludeOnlyOnDiskAssets = true;
			TArray<FAssetData> Assets;
			FModuleManager::Get().LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get().GetAssets(Filter, Assets, true);
			int64 NumCharacters = 0;
			FString Text;
			for (const FAssetData& AssetData : Assets)
			{
				for (const FName& Name : RegistryTagNames)
				{
					if (AssetData.GetTagValue(Name, Text))
					{
						NumCharacters += Text.Len();
					}
				}
			}
			return NumCharacters;
		}

		void BM_RegistryFloor(benchmark::State& State)
		{
			KeepTexturesOnDisk(State.range(0));
			for (auto _ : State)
			{
				benchmark::DoNotOptimize(RegistryFloorOnce());
			}
			SetSuiteCounters(State, State.range(0), 0);
		}

		// What the commandlet's estimate does with default settings: the report's 100 rows.
		void BM_RegistryEstimate(benchmark::State& State)
		{
			KeepTexturesOnDisk(State.range(0));
			for (auto _ : State)
			{
				benchmark::DoNotOptimize(KestraneQORIN::EstimateTexturesFromRegistry(1.0f, 100, EKestraneQORINAuditRows::Listed).TotalBytes);
			}
			SetSuiteCounters(State, State.range(0), 0);
		}

		// The loading audit on the same project: every package loaded and its build finished. Each
		// iteration starts from a project whose packages are all on disk again.
		void BM_LoadingAuditFromDisk(benchmark::State& State)
		{
			UKestraneQORINSubsystem* Subsystem = NewSubsystem();
			for (auto _ : State)
			{
				State.PauseTiming();
				UseTexturesOnDisk(State.range(0));
				OnDiskRecords() = -1;
				Subsystem->ReportBuffer.Empty();
				State.ResumeTiming();
				Subsystem->RunTextureAudit();
			}
			SetSuiteCounters(State, State.range(0), ReportUtf8Bytes(*Subsystem));
			delete Subsystem;
			ResetContent();
		}

		const bool bRegistered = []
		{
			for (const auto& [Name, Suite] : {std::pair{"BM_RegistryFloor", &BM_RegistryFloor}, std::pair{"BM_RegistryEstimate", &BM_RegistryEstimate}})
			{
				benchmark::RegisterBenchmark(Name, Suite)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
			}
			// Rebuilding the project for every iteration dominates a run, so a few iterations each.
			benchmark::RegisterBenchmark("BM_LoadingAuditFromDisk", &BM_LoadingAuditFromDisk)->Arg(100000)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
			return true;
		}();
	} // namespace

	bool IsRegistryPeakMemorySuite(const char* Suite)
	{
		return std::strcmp(Suite, "RegistryEstimate") == 0 || std::strcmp(Suite, "LoadingAuditFromDisk") == 0;
	}

	int RunRegistryPeakMemory(int64 NumRecords, const char* Suite)
	{
		const bool bEstimate = std::strcmp(Suite, "RegistryEstimate") == 0;
		SetUpProject();
		UKestraneQORINSubsystem* Subsystem = NewSubsystem();

		malloc_trim(0);
		const int64 BeforeKiB = ResidentKiB();
		UseTexturesOnDisk(NumRecords);
		malloc_trim(0);
		const int64 ContentKiB = ResidentKiB();
		const bool bPeakReset = ResetPeakResident();

		int64 TotalBytes = 0;
		if (bEstimate)
		{
			TotalBytes = KestraneQORIN::EstimateTexturesFromRegistry(1.0f, 100, EKestraneQORINAuditRows::Listed).TotalBytes;
		}
		else
		{
			Subsystem->RunTextureAudit();
		}
		const int64 AfterKiB = ResidentKiB();
		const int64 PeakKiB = PeakResidentKiB();
		std::printf("suite                      %s\n", Suite);
		std::printf("records                    %lld (packages on disk)\n", (long long)NumRecords);
		std::printf("resident with content      %lld KiB (content alone %lld KiB)\n", (long long)ContentKiB, (long long)(ContentKiB - BeforeKiB));
		std::printf("peak reset before the run  %s\n", bPeakReset ? "yes" : "no (peak below may be the build's)");
		std::printf("peak during the run        %lld KiB (%lld KiB above content)\n", (long long)PeakKiB, (long long)(PeakKiB - ContentKiB));
		std::printf("resident after the run     %lld KiB (%lld KiB above content)\n", (long long)AfterKiB, (long long)(AfterKiB - ContentKiB));
		if (bEstimate)
		{
			std::printf("estimated total            %lld bytes\n", (long long)TotalBytes);
		}

		delete Subsystem;
		ResetContent();
		TearDownProject();
		return bPeakReset ? 0 : 1;
	}
} // namespace KestraneQORINBench
