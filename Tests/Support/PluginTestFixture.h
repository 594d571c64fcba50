#pragma once

#include "CoreMinimal.h"
#include "KestraneQORINSubsystem.h"
#include "Support/LogCapture.h"
#include "TestSupport/FileContent.h"
#include "TestSupport/TextLines.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A fresh project folder, a frozen clock, a captured LogKestraneQORIN and a new subsystem per test.
class FPluginTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// The report text in UTF-8.
	std::string ReportText() const;
	std::filesystem::path ReportFolder() const { return ProjectDir / "Saved" / "KestraneQORIN"; }
	std::filesystem::path ReportFile() const;

	std::filesystem::path ProjectDir;
	std::unique_ptr<FLogCapture> Log;
	UKestraneQORINSubsystem* Subsystem = nullptr;
};
