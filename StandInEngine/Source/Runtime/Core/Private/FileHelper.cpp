#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"

#include <memory>
#include <string>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogStreaming, Display, All);

namespace
{
	bool IsPureAnsi(std::u16string_view Text)
	{
		for (TCHAR C : Text)
		{
			if (C > 0x7F)
			{
				return false;
			}
		}
		return true;
	}
} // namespace

bool FFileHelper::SaveStringToFile(FStringView String, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	std::unique_ptr<FArchive> Ar(FileManager->CreateFileWriter(Filename, WriteFlags));
	if (!Ar)
	{
		return false;
	}
	const std::u16string_view Text = String.GetStdView();
	if (EncodingOptions == EEncodingOptions::AutoDetect)
	{
		EncodingOptions = IsPureAnsi(Text) ? EEncodingOptions::ForceAnsi : EEncodingOptions::ForceUnicode;
	}

	switch (EncodingOptions)
	{
	case EEncodingOptions::ForceAnsi:
	{
		std::string Bytes;
		Bytes.reserve(Text.size());
		for (TCHAR C : Text)
		{
			Bytes.push_back(C <= 0xFF ? (char)C : '?');
		}
		Ar->Serialize(Bytes.data(), (int64)Bytes.size());
		break;
	}
	case EEncodingOptions::ForceUnicode:
	{
		std::vector<uint8> Bytes;
		Bytes.reserve(2 + Text.size() * 2);
		Bytes.push_back(0xFF);
		Bytes.push_back(0xFE);
		for (TCHAR C : Text)
		{
			Bytes.push_back((uint8)(C & 0xFF));
			Bytes.push_back((uint8)(C >> 8));
		}
		Ar->Serialize(Bytes.data(), (int64)Bytes.size());
		break;
	}
	case EEncodingOptions::ForceUTF8:
	case EEncodingOptions::ForceUTF8WithoutBOM:
	{
		std::string Bytes;
		if (EncodingOptions == EEncodingOptions::ForceUTF8)
		{
			Bytes = "\xEF\xBB\xBF";
		}
		StringConv::AppendUtf16AsUtf8(Text, Bytes);
		Ar->Serialize(Bytes.data(), (int64)Bytes.size());
		break;
	}
	default:
		break;
	}
	// A file that could not be opened returned above without a word; one whose write failed is
	// also the helper's warning, after the file manager's error.
	if (!Ar->Close())
	{
		UE_LOG(LogStreaming, Warning, TEXT("Failed to write file '%s' error."), Filename);
		return false;
	}
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions /*VerifyFlags*/, uint32 ReadFlags)
{
	std::unique_ptr<FArchive> Ar(IFileManager::Get().CreateFileReader(Filename, ReadFlags));
	if (!Ar)
	{
		return false;
	}
	const int64 Size = Ar->TotalSize();
	std::string Bytes((size_t)(Size > 0 ? Size : 0), '\0');
	if (Size > 0)
	{
		Ar->Serialize(Bytes.data(), Size);
	}
	if (Ar->IsError())
	{
		return false;
	}
	// A UTF-16 byte-order mark counts only on a whole number of 16-bit units, as in the engine.
	const bool bUtf16 = Bytes.size() >= 2 && Bytes.size() % 2 == 0;
	const bool bLittleEndian = bUtf16 && (uint8)Bytes[0] == 0xFF && (uint8)Bytes[1] == 0xFE;
	const bool bBigEndian = bUtf16 && (uint8)Bytes[0] == 0xFE && (uint8)Bytes[1] == 0xFF;
	if (bLittleEndian || bBigEndian)
	{
		std::u16string Text;
		Text.reserve(Bytes.size() / 2 - 1);
		for (size_t Index = 2; Index + 1 < Bytes.size(); Index += 2)
		{
			const uint8 First = (uint8)Bytes[Index];
			const uint8 Second = (uint8)Bytes[Index + 1];
			Text.push_back(bLittleEndian ? (char16_t)(First | (Second << 8)) : (char16_t)((First << 8) | Second));
		}
		Result = FString(std::move(Text));
		return true;
	}
	// Anything else is UTF-8, its byte-order mark skipped; each byte that is not valid UTF-8 becomes
	// '?', the engine's UNICODE_BOGUS_CHAR_CODEPOINT, so a reader never sees the bad bytes.
	const size_t Skip = (Bytes.size() >= 3 && Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) ? 3 : 0;
	Result = FString(StringConv::Utf8ToUtf16(std::string_view(Bytes).substr(Skip), u'?'));
	return true;
}
