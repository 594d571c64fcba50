/*
 * Routes every subsystem report operation through a sink that calls LogToReport, so each line is
 * logged and appended to ReportBuffer. Only RunFullOptimizationReport clears the buffer, names the
 * file from the current time and saves it. The single audits and the bottleneck report only append
 * to whatever the buffer already holds. Settings are copied from the subsystem's fields at the
 * start of each operation.
 */
#include "KestraneQORINSubsystem.h"

#include "KestraneQORINLog.h"
#include "KestraneQORINReport.h"
#include "Misc/DateTime.h"

DEFINE_LOG_CATEGORY(LogKestraneQORIN);

namespace
{
	// The settings as the subsystem holds them now: they are read afresh by every operation.
	FKestraneQORINReportSettings SubsystemReportSettings(const UKestraneQORINSubsystem& Subsystem)
	{
		// TextureSource is not copied, so subsystem operations always use the struct's default,
		// Loaded.
		FKestraneQORINReportSettings Settings;
		Settings.TextureAuditMinSizeMB = Subsystem.TextureAuditMinSizeMB;
		Settings.TextureAuditMaxEntries = Subsystem.TextureAuditMaxEntries;
		Settings.bWriteReportToFile = Subsystem.bWriteReportToFile;
		return Settings;
	}
} // namespace

void UKestraneQORINSubsystem::LogToReport(const FString& Line)
{
	KestraneQORIN::WriteReportLine(ReportBuffer, Line);
}

// Saves the buffer as it stands, under the last name set by RunFullOptimizationReport. An empty
// name writes nothing.
void UKestraneQORINSubsystem::FlushReportToFile()
{
	KestraneQORIN::SaveReportFile(SubsystemReportSettings(*this), ReportBuffer, ReportFileName);
}

void UKestraneQORINSubsystem::RunBottleneckReport()
{
	// No registry warning is given here, because this section scans nothing.
	TKestraneQORINReportLineSink Sink([this](const FString& Line) { LogToReport(Line); });
	KestraneQORIN::WriteBottleneckSection(Sink);
}

void UKestraneQORINSubsystem::RunTextureAudit()
{
	KestraneQORIN::WarnIfAssetRegistryIsDiscovering();
	TKestraneQORINReportLineSink Sink([this](const FString& Line) { LogToReport(Line); });
	// The returned figures are discarded; only the lines written to the buffer remain.
	KestraneQORIN::WriteTextureSection(SubsystemReportSettings(*this), EKestraneQORINAuditRows::Listed, Sink);
}

void UKestraneQORINSubsystem::RunShaderMaterialAudit()
{
	KestraneQORIN::WarnIfAssetRegistryIsDiscovering();
	TKestraneQORINReportLineSink Sink([this](const FString& Line) { LogToReport(Line); });
	KestraneQORIN::WriteMaterialSection(EKestraneQORINAuditRows::Listed, Sink);
}

void UKestraneQORINSubsystem::RunFullOptimizationReport()
{
	// Clearing the buffer before naming the file and writing the lines makes the saved file hold
	// only this report. The name's clock reading is taken before the report's own time line.
	ReportBuffer.Empty();
	ReportFileName = KestraneQORIN::MakeReportFileName(FDateTime::Now());
	TKestraneQORINReportLineSink Sink([this](const FString& Line) { LogToReport(Line); });
	KestraneQORIN::WriteFullReport(SubsystemReportSettings(*this), EKestraneQORINAuditRows::Listed, Sink);
	FlushReportToFile();
}
