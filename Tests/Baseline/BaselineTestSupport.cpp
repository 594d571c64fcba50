/*
 * Writes export JSON text in a fixed layout and raw bytes to disk. The read and growth tests build
 * files with it and then change them by plain string replacement.
 */
#include "BaselineTestSupport.h"

#include "KestraneQORINLog.h"

#include <fstream>

// The category the growth check logs under; the plugin module defines it for itself, and these
// tests build the two commandlet files on their own.
DEFINE_LOG_CATEGORY(LogKestraneQORIN);

namespace BaselineTest
{
	// The tests replace exact substrings of this text, such as "\"version\": 1," and "\"rows\":
	// [\n\t\t\t{", so changing the whitespace or the order of fields breaks them. Project,
	// Provenance, MinSizeMB and Path are spliced in as raw text, with no escaping; "scanned" and
	// "atThreshold" are both the number of rows.
	std::string MakeExportJson(const FExport& Export)
	{
		std::string Json = "{\n\t\"version\": " + std::to_string(Export.Version) + ",\n\t\"project\": \"" + Export.Project + "\",\n\t\"time\": \"2026-03-14T15:09:26\",\n" +
		                   Export.Provenance + "\t\"settings\": {\n\t\t\"textureAuditMinSizeMB\": " + Export.MinSizeMB +
		                   ",\n\t\t\"textureAuditMaxEntries\": 50\n\t},\n\t\"textures\": {\n\t\t\"scanned\": " + std::to_string(Export.Rows.size()) +
		                   ",\n\t\t\"totalBytes\": " + std::to_string(Export.TotalBytes) + ",\n\t\t\"atThreshold\": " + std::to_string(Export.Rows.size()) +
		                   ",\n\t\t\"nonStreamingNonUI\": 0,\n\t\t\"loadFailures\": 0,\n\t\t\"rows\": [";
		for (size_t Index = 0; Index < Export.Rows.size(); ++Index)
		{
			const FExportRow& Row = Export.Rows[Index];
			// A comma goes before every row but the first.
			Json += std::string(Index ? "," : "") + "\n\t\t\t{\n\t\t\t\t\"path\": \"" + Row.Path + "\",\n\t\t\t\t\"bytes\": " + std::to_string(Row.Bytes) +
			        ",\n\t\t\t\t\"sizeX\": " + std::to_string(Row.SizeX) + ",\n\t\t\t\t\"sizeY\": " + std::to_string(Row.SizeY) +
			        ",\n\t\t\t\t\"pixelFormat\": \"PF_DXT5\",\n\t\t\t\t\"lodGroup\": \"TEXTUREGROUP_World\",\n\t\t\t\t\"streaming\": true\n\t\t\t}";
		}
		// With no rows the array closes at once as "[]".
		Json += Export.Rows.empty() ? "]\n" : "\n\t\t]\n";
		Json += "\t},\n\t\"materials\": {\n\t\t\"scanned\": 0,\n\t\t\"expensive\": 0,\n\t\t\"loadFailures\": 0,\n\t\t\"rows\": []\n\t},\n\t\"budgets\": []\n}\n";
		return Json;
	}

	void WriteBytes(const std::filesystem::path& Path, const std::string& Bytes)
	{
		// Binary mode keeps \r\n and bytes such as \xff unchanged. The temporary stream is flushed
		// and closed when the statement ends.
		std::ofstream(Path, std::ios::binary) << Bytes;
	}
} // namespace BaselineTest
