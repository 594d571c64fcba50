#pragma once

#include "CoreMinimal.h"
#include "Containers/StringConv.h"

#include <filesystem>
#include <string>
#include <vector>

namespace BaselineTest
{
	struct FExportRow
	{
		std::string Path;
		int64 Bytes = 0;
		int32 SizeX = 0;
		int32 SizeY = 0;
	};

	// A JSON export as the commandlet writes one: version 1 has no provenance, Provenance is
	// spliced in after "time" (e.g. "\"engineVersion\": \"5.6.0-0+UE5\",\n").
	struct FExport
	{
		int32 Version = 1;
		std::string Project = "Golden";
		std::string Provenance;
		std::string MinSizeMB = "1";
		int64 TotalBytes = 0;
		std::vector<FExportRow> Rows;
	};

	std::string MakeExportJson(const FExport& Export);

	inline int64 MB(double Megabytes)
	{
		return (int64)(Megabytes * 1048576.0);
	}

	inline FString ToFString(const std::string& Utf8)
	{
		return FString(StringConv::Utf8ToUtf16(Utf8));
	}

	inline std::string ToUtf8(const FString& Text)
	{
		return StringConv::Utf16ToUtf8(Text.GetStdView());
	}

	void WriteBytes(const std::filesystem::path& Path, const std::string& Bytes);
} // namespace BaselineTest
