#include "JsonExport.h"

#include "Engine/EngineTypes.h"
#include "Engine/Texture.h"
#include "Misc/App.h"
#include "Misc/EngineVersion.h"
#include "PixelFormat.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "ReportMegabytes.h"
#include "Serialization/JsonWriter.h"
#include "UObject/Class.h"

namespace
{
	using FReportJsonWriter = TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>;

	// One spelling for the textures' "source" and the run's, which a baseline compares.
	const TCHAR* JsonTextureSourceName(bool bFromRegistry)
	{
		return bFromRegistry ? TEXT("registry") : TEXT("loaded");
	}

	void WriteTextureRowFields(FReportJsonWriter& Writer, const FKestraneQORINTextureRow& Row, bool bEstimated)
	{
		Writer.WriteValue(TEXT("path"), Row.Path);
		Writer.WriteValue(TEXT("bytes"), Row.Bytes);
		Writer.WriteValue(TEXT("sizeX"), Row.SizeX);
		Writer.WriteValue(TEXT("sizeY"), Row.SizeY);
		// The engine's identifiers, which tools match on; the report prints the format's number.
		Writer.WriteValue(TEXT("pixelFormat"), FString(GetPixelFormatString(Row.PixelFormat)));
		Writer.WriteValue(TEXT("lodGroup"), FString(UTexture::GetTextureGroupString(Row.LODGroup)));
		// Read from registry tags, not measured: a pipeline comparing runs knows which it holds.
		Writer.WriteValue(TEXT("estimated"), bEstimated);
		Writer.WriteValue(TEXT("streaming"), Row.bStreaming);
		if (!Row.bStreaming)
		{
			Writer.WriteValue(TEXT("notStreamingReason"), FString(KestraneQORIN::GetNotStreamingReasonName(Row.NotStreamingReason)));
		}
	}

	void WriteTextures(FReportJsonWriter& Writer, const FKestraneQORINTextureAuditResult& Textures)
	{
		const bool bEstimated = Textures.Source == EKestraneQORINTextureSource::Registry;
		Writer.WriteObjectStart(TEXT("textures"));
		Writer.WriteValue(TEXT("source"), FString(JsonTextureSourceName(bEstimated)));
		Writer.WriteValue(TEXT("scanned"), Textures.NumScanned);
		Writer.WriteValue(TEXT("totalBytes"), Textures.TotalBytes);
		Writer.WriteValue(TEXT("atThreshold"), Textures.NumAtThreshold);
		Writer.WriteValue(TEXT("nonStreamingNonUI"), Textures.NumNonStreamingNonUI);
		Writer.WriteValue(TEXT("loadFailures"), Textures.NumLoadFailures);
		Writer.WriteValue(TEXT("withoutTags"), Textures.NumWithoutUsableTags);
		Writer.WriteArrayStart(TEXT("rows"));
		for (const FKestraneQORINTextureRow& Row : Textures.Rows)
		{
			Writer.WriteObjectStart();
			WriteTextureRowFields(Writer, Row, bEstimated);
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
		// Apart from the figures above, which leave virtual textures out, so that nothing is summed twice.
		Writer.WriteObjectStart(TEXT("virtual"));
		Writer.WriteValue(TEXT("count"), Textures.NumVirtual);
		Writer.WriteValue(TEXT("fullResidencyBytes"), Textures.VirtualFullResidencyBytes);
		Writer.WriteArrayStart(TEXT("rows"));
		for (const FKestraneQORINTextureRow& Row : Textures.VirtualRows)
		{
			Writer.WriteObjectStart();
			WriteTextureRowFields(Writer, Row, bEstimated);
			Writer.WriteValue(TEXT("lodBias"), Row.LODBias);
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
		Writer.WriteObjectEnd();
		Writer.WriteObjectEnd();
	}

	void WriteMaterials(FReportJsonWriter& Writer, const FKestraneQORINMaterialAuditResult& Materials)
	{
		// The reflected enum names a blend mode the same way whatever the material system's settings.
		const UEnum* BlendModes = StaticEnum<EBlendMode>();
		Writer.WriteObjectStart(TEXT("materials"));
		Writer.WriteValue(TEXT("scanned"), Materials.NumScanned);
		Writer.WriteValue(TEXT("expensive"), Materials.NumExpensive);
		Writer.WriteValue(TEXT("loadFailures"), Materials.NumLoadFailures);
		Writer.WriteArrayStart(TEXT("rows"));
		for (const FKestraneQORINMaterialRow& Row : Materials.Rows)
		{
			Writer.WriteObjectStart();
			Writer.WriteValue(TEXT("path"), Row.Path);
			Writer.WriteValue(TEXT("blendMode"), BlendModes ? BlendModes->GetNameStringByValue((int64)Row.BlendMode) : FString());
			Writer.WriteValue(TEXT("twoSided"), Row.bTwoSided);
			Writer.WriteValue(TEXT("expensive"), Row.bExpensive);
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
		Writer.WriteObjectEnd();
	}

	void WriteBudgets(FReportJsonWriter& Writer, const TArray<FKestraneQORINBudgetCheck>& Budgets)
	{
		Writer.WriteArrayStart(TEXT("budgets"));
		for (const FKestraneQORINBudgetCheck& Check : Budgets)
		{
			Writer.WriteObjectStart();
			Writer.WriteValue(TEXT("name"), FString(KestraneQORIN::GetBudgetName(Check.Budget)));
			// Megabytes as doubles, with the exact bytes beside them; counts as integers.
			if (KestraneQORIN::IsMegabyteBudget(Check.Budget))
			{
				Writer.WriteValue(TEXT("value"), KestraneQORIN::BytesToMB(Check.Value));
				Writer.WriteValue(TEXT("valueBytes"), Check.Value);
				Writer.WriteValue(TEXT("budget"), Check.Limit.Limit);
			}
			else
			{
				Writer.WriteValue(TEXT("value"), (int32)Check.Value);
				Writer.WriteValue(TEXT("budget"), (int32)Check.Limit.Limit);
			}
			Writer.WriteValue(TEXT("exceeded"), Check.bExceeded);
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
	}
} // namespace

FKestraneQORINRunProvenance KestraneQORIN::GetRunProvenance(bool bFromRegistry)
{
	FKestraneQORINRunProvenance Provenance;
	Provenance.Project = FApp::GetProjectName();
	Provenance.EngineVersion = FEngineVersion::Current().ToString();
	// The name the platform's RHI gave itself; the null RHI gives none. Read from FApp, since the
	// plugin does not link the RHI module.
	const FString Rhi = FApp::GetGraphicsRHI();
	Provenance.Rhi = (FApp::CanEverRender() && !Rhi.IsEmpty()) ? Rhi : FString(TEXT("none"));
	Provenance.Source = JsonTextureSourceName(bFromRegistry);
	return Provenance;
}

FString KestraneQORIN::MakeReportJson(const FKestraneQORINFullReportResult& Report, const TArray<FKestraneQORINBudgetCheck>& Budgets, const FKestraneQORINRunProvenance& Provenance,
                                      const FKestraneQORINGrowthResult* Growth)
{
	FString Json;
	TSharedRef<FReportJsonWriter> Writer = TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(&Json);
	Writer->WriteObjectStart();
	// 2 since textures.totalBytes and the rows left virtual textures out.
	Writer->WriteValue(TEXT("version"), NewestBaselineVersion);
	Writer->WriteValue(TEXT("project"), Provenance.Project);
	// Local time, as the report's time line shows it.
	Writer->WriteValue(TEXT("time"), Report.Time.ToString(TEXT("%Y-%m-%dT%H:%M:%S")));
	Writer->WriteValue(TEXT("engineVersion"), Provenance.EngineVersion);
	Writer->WriteValue(TEXT("rhi"), Provenance.Rhi);
	Writer->WriteValue(TEXT("source"), Provenance.Source);
	Writer->WriteObjectStart(TEXT("settings"));
	Writer->WriteValue(TEXT("textureAuditMinSizeMB"), Report.Textures.MinSizeMB);
	Writer->WriteValue(TEXT("textureAuditMaxEntries"), Report.Textures.MaxEntries);
	Writer->WriteObjectEnd();
	WriteTextures(*Writer, Report.Textures);
	WriteMaterials(*Writer, Report.Materials);
	WriteBudgets(*Writer, Budgets);
	if (Growth)
	{
		WriteBaselineJson(*Writer, *Growth);
	}
	Writer->WriteObjectEnd();
	Writer->Close();
	// A text file's last line ends like the others: the writer ends its lines with LINE_TERMINATOR.
	Json += LINE_TERMINATOR;
	return Json;
}
