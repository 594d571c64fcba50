#pragma once

#include "CoreMinimal.h"
#include "TextureAuditResult.h"

namespace KestraneQORIN
{
	// Every texture row of the audit as CSV (RFC 4180: CRLF line ends), with a header line; the values
	// are those of the JSON export.
	FString MakeTextureRowsCsv(const FKestraneQORINTextureAuditResult& Textures);
} // namespace KestraneQORIN
