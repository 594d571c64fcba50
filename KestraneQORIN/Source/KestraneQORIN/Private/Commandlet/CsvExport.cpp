#include "CsvExport.h"

#include "Engine/Texture.h"
#include "PixelFormat.h"

namespace
{
	// A field with a comma, a quote or a line break is quoted, its quotes doubled; others go as
	// they are, so plain paths stay easy to read.
	void AppendField(FString& Csv, const FString& Field)
	{
		bool bNeedsQuotes = false;
		for (int32 Index = 0; Index < Field.Len() && !bNeedsQuotes; ++Index)
		{
			const TCHAR Char = Field[Index];
			bNeedsQuotes = Char == TEXT(',') || Char == TEXT('"') || Char == TEXT('\n') || Char == TEXT('\r');
		}
		if (!bNeedsQuotes)
		{
			Csv += Field;
			return;
		}
		Csv += TEXT('"');
		for (int32 Index = 0; Index < Field.Len(); ++Index)
		{
			const TCHAR Char = Field[Index];
			if (Char == TEXT('"'))
			{
				Csv += TEXT('"');
			}
			Csv += Char;
		}
		Csv += TEXT('"');
	}
} // namespace

FString KestraneQORIN::MakeTextureRowsCsv(const FKestraneQORINTextureAuditResult& Textures)
{
	// RFC 4180 ends every record, the last too, with CRLF.
	FString Csv = TEXT("Path,Bytes,SizeX,SizeY,PixelFormat,LODGroup,Streaming,NotStreamingReason,Virtual\r\n");
	auto AppendRow = [&Csv](const FKestraneQORINTextureRow& Row)
	{
		AppendField(Csv, Row.Path);
		Csv += FString::Printf(TEXT(",%lld,%d,%d,"), (long long)Row.Bytes, Row.SizeX, Row.SizeY);
		AppendField(Csv, FString(GetPixelFormatString(Row.PixelFormat)));
		Csv += TEXT(",");
		AppendField(Csv, FString(UTexture::GetTextureGroupString(Row.LODGroup)));
		Csv += Row.bStreaming ? TEXT(",true,") : TEXT(",false,");
		AppendField(Csv, FString(KestraneQORIN::GetNotStreamingReasonName(Row.NotStreamingReason)));
		Csv += Row.bVirtual ? TEXT(",true\r\n") : TEXT(",false\r\n");
	};
	for (const FKestraneQORINTextureRow& Row : Textures.Rows)
	{
		AppendRow(Row);
	}
	// Virtual rows last; their Bytes are the size at full residency, which no other figure includes.
	for (const FKestraneQORINTextureRow& Row : Textures.VirtualRows)
	{
		AppendRow(Row);
	}
	return Csv;
}
