#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "KestraneQORINSubsystem.generated.h"

/**
 * Editor subsystem for Kestrane QORIN (QORIN).
 * Logs and helps optimize game, textures, shaders; identifies solvable bottlenecks.
 */
UCLASS()
class KESTRANEQORIN_API UKestraneQORINSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** Audit textures: list large/non-streaming textures and suggest fixes. */
	UFUNCTION(BlueprintCallable, Category = "Kestrane QORIN", meta = (DisplayName = "Run Texture Audit"))
	void RunTextureAudit();

	/** Audit materials/shaders: list complex materials and suggest simplifications. */
	UFUNCTION(BlueprintCallable, Category = "Kestrane QORIN", meta = (DisplayName = "Run Shader/Material Audit"))
	void RunShaderMaterialAudit();

	/** Log a summary of common bottlenecks and actionable recommendations. */
	UFUNCTION(BlueprintCallable, Category = "Kestrane QORIN", meta = (DisplayName = "Run Bottleneck Report"))
	void RunBottleneckReport();

	/** Run full optimization report: textures, materials/shaders, and bottleneck summary. Logs to Output Log and optional file. */
	UFUNCTION(BlueprintCallable, Category = "Kestrane QORIN", meta = (DisplayName = "Run Full Optimization Report"))
	void RunFullOptimizationReport();

	/** Set minimum texture size (MB) to report in texture audit. Default 1.0. */
	UPROPERTY(EditAnywhere, Category = "Kestrane QORIN", meta = (ClampMin = "0.01", ClampMax = "100"))
	float TextureAuditMinSizeMB = 1.0f;

	/** Maximum number of texture entries to log in detail. 0 = unlimited. */
	UPROPERTY(EditAnywhere, Category = "Kestrane QORIN", meta = (ClampMin = "0", ClampMax = "5000"))
	int32 TextureAuditMaxEntries = 100;

	/** Write report to Saved/KestraneQORIN/ as well as Output Log. */
	UPROPERTY(EditAnywhere, Category = "Kestrane QORIN")
	bool bWriteReportToFile = true;

	// The text of the report being built: every report line followed by a line feed. Emptied only by
	// the full report.
	FString ReportBuffer;

	// File name, without folder, of the latest full report.
	FString ReportFileName;

private:
	// Logs the line to LogKestraneQORIN and appends it, with a line feed, to ReportBuffer.
	void LogToReport(const FString& Line);

	// Saves ReportBuffer under Saved/KestraneQORIN/ as ReportFileName, when enabled.
	void FlushReportToFile();
};
