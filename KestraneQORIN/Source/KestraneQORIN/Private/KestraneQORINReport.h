#pragma once

#include "CoreMinimal.h"
#include "AssetAudits.h"
#include "FullReportResult.h"

// The settings one report runs with: the subsystem passes its own, the commandlet those of its command line.
struct FKestraneQORINReportSettings
{
	float TextureAuditMinSizeMB = 1.0f;
	int32 TextureAuditMaxEntries = 100;
	// Loaded and measured, or estimated from the asset registry's tags without loading a texture.
	EKestraneQORINTextureSource TextureSource = EKestraneQORINTextureSource::Loaded;
	bool bWriteReportToFile = true;
};

// Where a report's lines go, one at a time and in order: the subsystem's report line, or a report
// text of the caller's own.
class IKestraneQORINReportLineSink
{
public:
	virtual ~IKestraneQORINReportLineSink() = default;
	virtual void WriteLine(const FString& Line) = 0;
};

// A line sink over a callable that takes the line, so that a caller can pass a text of its own, or
// a member function a private member of its class, as the sink.
template <typename WriteLineType>
class TKestraneQORINReportLineSink final : public IKestraneQORINReportLineSink
{
public:
	explicit TKestraneQORINReportLineSink(WriteLineType InWrite)
	    : Write(MoveTemp(InWrite))
	{
	}

	virtual void WriteLine(const FString& Line) override { Write(Line); }

private:
	WriteLineType Write;
};

// What a caller adds to a full report after its footer, once the report's figures are known and
// before the report is saved: the commandlet's growth since its baseline.
class IKestraneQORINReportEpilogue
{
public:
	virtual ~IKestraneQORINReportEpilogue() = default;
	// The lines for the report text only: the caller logs them itself, each at its own verbosity.
	virtual TArray<FString> WriteAfterFooter(const FKestraneQORINFullReportResult& Report) = 0;
};

namespace KestraneQORIN
{
	// The report line: logs the line to LogKestraneQORIN as it is and appends it, with a line feed,
	// to the report text.
	void WriteReportLine(FString& ReportText, const FString& Line);

	// "QORIN_Report_<time>.txt", the name of the file of a full report that starts at Time.
	FString MakeReportFileName(const FDateTime& Time);

	// Each operation that scans (the texture audit, the material audit, the full report) calls this
	// once, before its first line: while the asset registry is still discovering assets it logs a
	// warning that the report may be incomplete. The warning is no report line.
	void WarnIfAssetRegistryIsDiscovering();

	// The texture section: its heading goes out before the scan, so a long scan shows which section
	// it belongs to.
	FKestraneQORINTextureAuditResult WriteTextureSection(const FKestraneQORINReportSettings& Settings, EKestraneQORINAuditRows Rows, IKestraneQORINReportLineSink& Sink);

	FKestraneQORINMaterialAuditResult WriteMaterialSection(EKestraneQORINAuditRows Rows, IKestraneQORINReportLineSink& Sink);

	void WriteBottleneckSection(IKestraneQORINReportLineSink& Sink);

	// The full report's lines from its header to its footer; the caller starts the report text and
	// names the file before, and saves it after. The result holds the sections' figures and the
	// time line's reading of the clock.
	FKestraneQORINFullReportResult WriteFullReport(const FKestraneQORINReportSettings& Settings, EKestraneQORINAuditRows Rows, IKestraneQORINReportLineSink& Sink);

	// Saves the report text under Saved/KestraneQORIN/ as FileName, when the settings ask for a file
	// and there is a text and a name; logs "Report saved to: <path>" once saved.
	EKestraneQORINReportFile SaveReportFile(const FKestraneQORINReportSettings& Settings, const FString& ReportText, const FString& FileName);

	// The full report with a report text of its own, logged and saved as the subsystem's full
	// report is, leaving the subsystem's settings and report text alone. Rows All also keeps every
	// texture row at or above the threshold and every material row, which the report itself never
	// prints. FileName is the caller's, from MakeReportFileName, so that it can check its other
	// outputs against the report's name before the report runs. An Epilogue's lines follow the
	// footer in the saved text.
	FKestraneQORINFullReportResult RunFullReport(const FKestraneQORINReportSettings& Settings, EKestraneQORINAuditRows Rows, const FString& FileName,
	                                             IKestraneQORINReportEpilogue* Epilogue = nullptr);
} // namespace KestraneQORIN
