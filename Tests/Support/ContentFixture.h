#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/TextureDefines.h"
#include "PixelFormat.h"
#include "StandIn/ProjectContent.h"
#include "Support/PluginTestFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

// A plugin test on a project whose content starts empty and is forgotten afterwards.
class FContentTest : public FPluginTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	// The report lines, in UTF-8.
	std::vector<std::string> ReportLines() const { return SplitLines(ReportText()); }
	// The first report line that starts with the prefix, or "<none>".
	std::string LineStartingWith(const std::string& Prefix) const;
	// The rows under "Largest textures (actionable):" of the first texture audit.
	std::vector<std::string> TextureRows() const;
};

namespace Content
{
	// A streaming 2D world texture, 1024x1024 DXT1, whose estimate is all video memory.
	StandIn::FAssetRecord Texture(const TCHAR* ObjectPath, uint64 EstimatedVideoBytes);
	StandIn::FAssetRecord Material(const TCHAR* ObjectPath, EBlendMode BlendMode, bool bTwoSided = false);
	// A record of any class, whose package loads as that class.
	StandIn::FAssetRecord OfClass(const TCHAR* ObjectPath, const TCHAR* ClassPath);

	void Add(std::initializer_list<StandIn::FAssetRecord> Records);
} // namespace Content
