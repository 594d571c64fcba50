/*
 * Reads a texture export in JSON back as a baseline to compare a new audit against. ReadBaseline
 * makes the given path full, refuses a folder, a missing or oversized file, or one it cannot load,
 * and hands the text to FBaselineExportReader. The reader walks the JSON tokens once, filling the
 * baseline as it goes and skipping whole any value it has no use for. Any duplicate field, wrong
 * type, out-of-range number or bad text sets Problem and stops the walk. After the root,
 * CheckComplete asks for the required fields and a readable version, and sorts the rows by path to
 * find duplicates.
 */
#include "Baseline.h"

#include "CommandLinePath.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ReportMegabytes.h"
#include "Serialization/JsonReader.h"

namespace
{
	// Byte counts above 2^53 are not whole in a double, so no export holds one.
	constexpr double BaselineMaxWholeNumber = 9007199254740992.0;
	// The largest int32, so a size that passes the range check survives ReadRow's cast to int32
	// unchanged.
	constexpr double BaselineMaxDimension = 2147483647.0;
	// An object path is two names of at most 1023 characters each and a little more.
	constexpr int32 BaselineMaxPathLength = 4096;
	// The limit for every text field of the root: project, time, engineVersion, rhi and source.
	constexpr int32 BaselineMaxTextLength = 1024;
	constexpr double BaselineMaxMinSizeMB = 1048576.0;

	// The length is tested before any character, so an overlong text is refused without a scan; an
	// empty text passes here, and callers that refuse it test that themselves.
	bool IsBaselineText(const FString& Text, int32 MaxLength)
	{
		if (Text.Len() > MaxLength)
		{
			return false;
		}
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			// Control characters would break the report's lines.
			if (Text[Index] < 0x20 || Text[Index] == 0x7F)
			{
				return false;
			}
		}
		return true;
	}

	// Whole numbers in full, as the export writes them; others as %g does (1.5, 1e+39, inf, nan).
	FString DescribeBaselineNumber(double Value)
	{
		// The 1e16 bounds keep the cast to int64 defined before it is compared: 3.0 prints "3",
		// while 2.5, 1e+39 and NaN (which fails both comparisons) fall to %g.
		const bool bWhole = Value > -1e16 && Value < 1e16 && (double)(int64)Value == Value;
		return bWhole ? FString::Printf(TEXT("%lld"), (long long)(int64)Value) : FString::Printf(TEXT("%g"), Value);
	}

	// Walks the export's tokens once, keeping what a comparison needs and skipping the rest (the
	// materials, the budgets, fields of later versions).
	class FBaselineExportReader
	{
	public:
		// The baseline is filled in place while reading, so a failed Read leaves it partly filled.
		FBaselineExportReader(FString&& Text, FKestraneQORINBaseline& InBaseline)
		    : Reader(TJsonReaderFactory<>::Create(MoveTemp(Text)))
		    , Baseline(InBaseline)
		{
		}

		// False with Problem saying what is wrong.
		bool Read()
		{
			// The first token has to open the root object; anything else is refused before any
			// field is read.
			if (!Next())
			{
				return false;
			}
			if (Notation != EJsonNotation::ObjectStart)
			{
				return NotExport(TEXT("its root is not an object"));
			}
			if (!ReadRoot())
			{
				return false;
			}
			// Nothing but whitespace may follow the root.
			EJsonNotation Trailing;
			// ReadNext gives true only when another token follows, so a second value after the
			// root counts as broken JSON, as does an error met while looking for one.
			if (Reader->ReadNext(Trailing) || !Reader->GetErrorMessage().IsEmpty())
			{
				return NotJson();
			}
			return CheckComplete();
		}

		FString Problem;

	private:
		// One bit per field in Seen. The names of the root, settings and textures fields are all
		// different, and settings and textures are each read only once, so a single mask serves
		// all three objects.
		enum EBaselineField : uint32
		{
			FieldVersion = 1 << 0,
			FieldProject = 1 << 1,
			FieldTime = 1 << 2,
			FieldEngineVersion = 1 << 3,
			FieldRhi = 1 << 4,
			FieldSource = 1 << 5,
			FieldSettings = 1 << 6,
			FieldMinSize = 1 << 7,
			FieldTextures = 1 << 8,
			FieldTotalBytes = 1 << 9,
			FieldRows = 1 << 10,
		};

		bool NotJson()
		{
			Problem = FString::Printf(TEXT("not JSON (%s)"), *Reader->GetErrorMessage());
			return false;
		}

		bool NotExport(const FString& What)
		{
			Problem = FString::Printf(TEXT("not a Kestrane QORIN JSON export (%s)"), *What);
			return false;
		}

		// Puts the next token in Notation. Running out of text with no error message, or ending in
		// an error token, is refused here.
		bool Next()
		{
			if (!Reader->ReadNext(Notation) || Notation == EJsonNotation::Error)
			{
				// The root's end is handled by Read, so running out here is a broken text.
				if (Reader->GetErrorMessage().IsEmpty())
				{
					Problem = TEXT("not JSON (it ends early)");
					return false;
				}
				return NotJson();
			}
			return true;
		}

		// The value just started, whole.
		bool SkipValue()
		{
			// A scalar is already consumed once its token is read. An object or array is skipped
			// by counting depth: for {"a":[1,{}]} the depth goes 1, 2, 3, 2, 1, 0 and the walk
			// stops at the closing brace.
			if (Notation != EJsonNotation::ObjectStart && Notation != EJsonNotation::ArrayStart)
			{
				return true;
			}
			int32 Depth = 1;
			while (Depth > 0)
			{
				if (!Next())
				{
					return false;
				}
				if (Notation == EJsonNotation::ObjectStart || Notation == EJsonNotation::ArrayStart)
				{
					++Depth;
				}
				else if (Notation == EJsonNotation::ObjectEnd || Notation == EJsonNotation::ArrayEnd)
				{
					--Depth;
				}
			}
			return true;
		}

		// A field the export has once; true when this is its first time in the object.
		bool FirstTime(uint32 Field, const FString& Where)
		{
			// A second appearance refuses the whole export rather than letting the later value
			// win.
			if (Seen & Field)
			{
				return NotExport(FString::Printf(TEXT("%s appears twice"), *Where));
			}
			Seen |= Field;
			return true;
		}

		bool ReadText(const FString& Where, int32 MaxLength, FString& Out)
		{
			if (Notation != EJsonNotation::String)
			{
				return NotExport(FString::Printf(TEXT("%s is not a string"), *Where));
			}
			// The text is checked before it is copied into the baseline.
			if (!IsBaselineText(Reader->GetValueAsString(), MaxLength))
			{
				return NotExport(FString::Printf(TEXT("%s is longer than %d characters or holds control characters"), *Where, MaxLength));
			}
			Out = Reader->GetValueAsString();
			return true;
		}

		// Whether the number just read is one from 0 to Max (whole when asked); NaN is none.
		bool IsNumberInRange(double Max, bool bWhole, double& Out) const
		{
			if (Notation != EJsonNotation::Number)
			{
				return false;
			}
			const double Value = Reader->GetValueAsNumber();
			// Written as a negation so that NaN, which fails every comparison, is refused. Max is
			// at most 2^53, so the cast to int64 is defined; with bWhole, 2.5 fails because it
			// casts to 2.
			if (!(Value >= 0.0 && Value <= Max) || (bWhole && (double)(int64)Value != Value))
			{
				return false;
			}
			Out = Value;
			return true;
		}

		bool NotNumberInRange(const FString& Where, double Max, bool bWhole)
		{
			if (Notation != EJsonNotation::Number)
			{
				return NotExport(FString::Printf(TEXT("%s is not a number"), *Where));
			}
			// A message such as "\"version\" is -1, not a whole number from 0 to 2147483647".
			return NotExport(FString::Printf(TEXT("%s is %s, not a%s number from 0 to %s"), *Where, *DescribeBaselineNumber(Reader->GetValueAsNumber()),
			                                 bWhole ? TEXT(" whole") : TEXT(""), *DescribeBaselineNumber(Max)));
		}

		// NotNumberInRange runs only when the check fails, and it always returns false.
		bool ReadNumber(const FString& Where, double Max, bool bWhole, double& Out) { return IsNumberInRange(Max, bWhole, Out) || NotNumberInRange(Where, Max, bWhole); }

		bool ReadRoot()
		{
			for (;;)
			{
				if (!Next())
				{
					return false;
				}
				if (Notation == EJsonNotation::ObjectEnd)
				{
					return true;
				}
				const FString Name = Reader->GetIdentifier();
				bool bRead = true;
				double Number = 0.0;
				if (Name == TEXT("version"))
				{
					bRead = FirstTime(FieldVersion, TEXT("\"version\"")) && ReadNumber(TEXT("\"version\""), 2147483647.0, true, Number);
					// Assigned even when the read failed; Number is then still 0 and the whole
					// export is refused anyway.
					Baseline.Version = (int32)Number;
				}
				else if (Name == TEXT("project"))
				{
					bRead = FirstTime(FieldProject, TEXT("\"project\"")) && ReadText(TEXT("\"project\""), BaselineMaxTextLength, Baseline.Project);
				}
				else if (Name == TEXT("time"))
				{
					bRead = FirstTime(FieldTime, TEXT("\"time\"")) && ReadText(TEXT("\"time\""), BaselineMaxTextLength, Baseline.Time);
				}
				else if (Name == TEXT("engineVersion"))
				{
					bRead = FirstTime(FieldEngineVersion, TEXT("\"engineVersion\"")) && ReadOptionalText(TEXT("\"engineVersion\""), Baseline.EngineVersion);
				}
				else if (Name == TEXT("rhi"))
				{
					bRead = FirstTime(FieldRhi, TEXT("\"rhi\"")) && ReadOptionalText(TEXT("\"rhi\""), Baseline.Rhi);
				}
				else if (Name == TEXT("source"))
				{
					bRead = FirstTime(FieldSource, TEXT("\"source\"")) && ReadOptionalText(TEXT("\"source\""), Baseline.Source);
				}
				else if (Name == TEXT("settings"))
				{
					bRead = FirstTime(FieldSettings, TEXT("\"settings\"")) && ReadSettings();
				}
				else if (Name == TEXT("textures"))
				{
					bRead = FirstTime(FieldTextures, TEXT("\"textures\"")) && ReadTextures();
				}
				else
				{
					// Unknown root fields are skipped whole, so fields an export adds later do not
					// refuse it.
					bRead = SkipValue();
				}
				if (!bRead)
				{
					return false;
				}
			}
		}

		bool ReadOptionalText(const FString& Where, TOptional<FString>& Out)
		{
			FString Text;
			if (!ReadText(Where, BaselineMaxTextLength, Text))
			{
				return false;
			}
			Out = MoveTemp(Text);
			return true;
		}

		bool ReadSettings()
		{
			if (Notation != EJsonNotation::ObjectStart)
			{
				return NotExport(TEXT("\"settings\" is not an object"));
			}
			for (;;)
			{
				if (!Next())
				{
					return false;
				}
				if (Notation == EJsonNotation::ObjectEnd)
				{
					return true;
				}
				bool bRead = true;
				if (Reader->GetIdentifier() == TEXT("textureAuditMinSizeMB"))
				{
					const TCHAR* Where = TEXT("\"settings.textureAuditMinSizeMB\"");
					double Number = 0.0;
					// The threshold may be fractional, so it is not asked to be whole; it is
					// narrowed to float, as the setting is held.
					bRead = FirstTime(FieldMinSize, Where) && ReadNumber(Where, BaselineMaxMinSizeMB, false, Number);
					Baseline.MinSizeMB = (float)Number;
				}
				else
				{
					bRead = SkipValue();
				}
				if (!bRead)
				{
					return false;
				}
			}
		}

		bool ReadTextures()
		{
			if (Notation != EJsonNotation::ObjectStart)
			{
				return NotExport(TEXT("\"textures\" is not an object"));
			}
			for (;;)
			{
				if (!Next())
				{
					return false;
				}
				if (Notation == EJsonNotation::ObjectEnd)
				{
					return true;
				}
				const FString& Name = Reader->GetIdentifier();
				bool bRead = true;
				if (Name == TEXT("totalBytes"))
				{
					const TCHAR* Where = TEXT("\"textures.totalBytes\"");
					double Number = 0.0;
					// Whole and at most 2^53, so the cast to int64 is exact.
					bRead = FirstTime(FieldTotalBytes, Where) && ReadNumber(Where, BaselineMaxWholeNumber, true, Number);
					Baseline.TotalBytes = (int64)Number;
				}
				else if (Name == TEXT("rows"))
				{
					bRead = FirstTime(FieldRows, TEXT("\"textures.rows\"")) && ReadRows();
				}
				else
				{
					bRead = SkipValue();
				}
				if (!bRead)
				{
					return false;
				}
			}
		}

		bool ReadRows()
		{
			if (Notation != EJsonNotation::ArrayStart)
			{
				return NotExport(TEXT("\"textures.rows\" is not an array"));
			}
			// Rows are counted from 1 only so that messages can name them.
			for (int32 Number = 1;; ++Number)
			{
				if (!Next())
				{
					return false;
				}
				if (Notation == EJsonNotation::ArrayEnd)
				{
					return true;
				}
				if (!ReadRow(Number))
				{
					return false;
				}
			}
		}

		// Its messages are made only when something is wrong: a baseline may have a million rows.
		static FString DescribeRowField(const TCHAR* Field, int32 Number) { return FString::Printf(TEXT("\"%s\" of texture row %d"), Field, Number); }

		bool ReadRow(int32 Number)
		{
			if (Notation != EJsonNotation::ObjectStart)
			{
				return NotExport(FString::Printf(TEXT("texture row %d is not an object"), Number));
			}
			struct FRowField
			{
				const TCHAR* Name;
				double Max;
			};
			// path, bytes, sizeX, sizeY, as the export writes them.
			static constexpr int32 NumRowFields = 4;
			// Each entry's index is also its bit in RowSeen and the case chosen below; the Max of
			// path is never read.
			const FRowField RowFields[NumRowFields] = {
			    {TEXT("path"), 0.0},
			    {TEXT("bytes"), BaselineMaxWholeNumber},
			    {TEXT("sizeX"), BaselineMaxDimension},
			    {TEXT("sizeY"), BaselineMaxDimension},
			};
			uint32 RowSeen = 0;
			// The row is appended before it is checked; if it fails, ReadBaseline discards the
			// whole baseline.
			FKestraneQORINBaselineRow& Kept = Baseline.Rows.Emplace_GetRef();
			for (;;)
			{
				if (!Next())
				{
					return false;
				}
				if (Notation == EJsonNotation::ObjectEnd)
				{
					break;
				}
				const FString& Name = Reader->GetIdentifier();
				int32 Field = 0;
				// A linear search over the four names. A name that is none of them leaves Field at
				// NumRowFields.
				while (Field < NumRowFields && !(Name == RowFields[Field].Name))
				{
					++Field;
				}
				if (Field == NumRowFields)
				{
					if (!SkipValue())
					{
						return false;
					}
					continue;
				}
				// RowSeen is kept per row, apart from Seen, so every row may have each field once.
				if (RowSeen & (1u << Field))
				{
					return NotExport(DescribeRowField(RowFields[Field].Name, Number) + TEXT(" appears twice"));
				}
				RowSeen |= 1u << Field;
				if (Field == 0)
				{
					if (Notation != EJsonNotation::String)
					{
						return NotExport(DescribeRowField(TEXT("path"), Number) + TEXT(" is not a string"));
					}
					// Unlike the root's texts, a path must not be empty.
					if (Reader->GetValueAsString().IsEmpty() || !IsBaselineText(Reader->GetValueAsString(), BaselineMaxPathLength))
					{
						return NotExport(FString::Printf(TEXT("%s is empty, longer than %d characters or holds control characters"), *DescribeRowField(TEXT("path"), Number),
						                                 BaselineMaxPathLength));
					}
					Kept.Path = Reader->GetValueAsString();
					continue;
				}
				double Value = 0.0;
				// All three numeric fields must be whole.
				if (!IsNumberInRange(RowFields[Field].Max, true, Value))
				{
					return NotNumberInRange(DescribeRowField(RowFields[Field].Name, Number), RowFields[Field].Max, true);
				}
				if (Field == 1)
				{
					Kept.Bytes = (int64)Value;
				}
				else if (Field == 2)
				{
					Kept.SizeX = (int32)Value;
				}
				else
				{
					Kept.SizeY = (int32)Value;
				}
			}
			// Checked once the row's object has closed, so fields may come in any order but none
			// may be missing.
			for (int32 Field = 0; Field < NumRowFields; ++Field)
			{
				if (!(RowSeen & (1u << Field)))
				{
					return NotExport(FString::Printf(TEXT("texture row %d has no \"%s\""), Number, RowFields[Field].Name));
				}
			}
			return true;
		}

		bool CheckComplete()
		{
			struct FRequired
			{
				uint32 Field;
				const TCHAR* Name;
			};
			// engineVersion, rhi and source are absent from this list and may be left out. The
			// list is tested in order, so the first missing field is the one named.
			const FRequired Required[] = {
			    {FieldVersion, TEXT("version")},
			    {FieldTextures, TEXT("textures")},
			    {FieldRows, TEXT("textures.rows")},
			    {FieldTotalBytes, TEXT("textures.totalBytes")},
			    {FieldMinSize, TEXT("settings.textureAuditMinSizeMB")},
			    {FieldProject, TEXT("project")},
			    {FieldTime, TEXT("time")},
			};
			for (const FRequired& Each : Required)
			{
				if (!(Seen & Each.Field))
				{
					return NotExport(FString::Printf(TEXT("no \"%s\""), Each.Name));
				}
			}
			// A version of 0 passes the range check on reading, but is refused here.
			if (Baseline.Version < 1)
			{
				return NotExport(FString::Printf(TEXT("\"version\" is %d"), Baseline.Version));
			}
			// A newer version gets its own message rather than "not an export", since the file may
			// well be valid.
			if (Baseline.Version > KestraneQORIN::NewestBaselineVersion)
			{
				Problem = FString::Printf(TEXT("export version %d, newer than the %d this plugin reads"), Baseline.Version, KestraneQORIN::NewestBaselineVersion);
				return false;
			}

			// Rows are matched by path, as the registry names assets: without regard to case.
			Baseline.Rows.Sort([](const FKestraneQORINBaselineRow& A, const FKestraneQORINBaselineRow& B) { return A.Path < B.Path; });
			// After the sort, equal paths sit next to each other, so one pass over neighbours
			// finds every duplicate.
			for (int32 Index = 1; Index < Baseline.Rows.Num(); ++Index)
			{
				if (Baseline.Rows[Index].Path == Baseline.Rows[Index - 1].Path)
				{
					return NotExport(FString::Printf(TEXT("two texture rows of %s"), *Baseline.Rows[Index].Path));
				}
			}
			return true;
		}

		TSharedRef<TJsonReader<>> Reader;
		FKestraneQORINBaseline& Baseline;
		EJsonNotation Notation = EJsonNotation::Null;
		// The fields of the root, settings and textures objects met so far.
		uint32 Seen = 0;
	};
} // namespace

FString KestraneQORIN::GetBaselineFullPath(const FString& GivenPath)
{
	return MakeCommandLinePathFull(GivenPath);
}

EKestraneQORINBaselineRead KestraneQORIN::ReadBaseline(const FString& GivenPath, bool bOptional, FKestraneQORINBaseline& OutBaseline, FString& OutLine)
{
	const FString Path = GetBaselineFullPath(GivenPath);
	// The output is cleared first, so that a refusal or a missing optional file still leaves the
	// path it was looked for at.
	OutBaseline = FKestraneQORINBaseline();
	OutBaseline.Path = Path;
	OutLine.Reset();
	// Each refusal becomes a single line naming the full path and the problem.
	auto Refuse = [&OutLine, &Path](const FString& Problem)
	{
		OutLine = FString::Printf(TEXT("Bad baseline: %s: %s"), *Path, *Problem);
		return EKestraneQORINBaselineRead::Refused;
	};

	IFileManager& FileManager = IFileManager::Get();
	// A folder gets its own message rather than being reported as a missing file.
	if (FileManager.DirectoryExists(*Path))
	{
		return Refuse(TEXT("a folder, not a file"));
	}
	const int64 Size = FileManager.FileSize(*Path);
	// A negative size means the file is not there.
	if (Size < 0)
	{
		// Only a missing file is forgiven when the baseline is optional; any other problem still
		// refuses it.
		if (bOptional)
		{
			OutLine = FString::Printf(TEXT("Baseline not found, so the growth limits are skipped: %s"), *Path);
			return EKestraneQORINBaselineRead::MissingOptional;
		}
		return Refuse(TEXT("no such file"));
	}
	// The size is checked before loading, so an oversized file is never read into memory.
	if (Size > MaxBaselineBytes)
	{
		return Refuse(FString::Printf(TEXT("%.2f MB, larger than the %.0f MB a baseline may be"), BytesToMB(Size), BytesToMB(MaxBaselineBytes)));
	}
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *Path))
	{
		return Refuse(TEXT("could not be read"));
	}

	// The text is moved into the JSON reader instead of being copied.
	FBaselineExportReader Reader(MoveTemp(Text), OutBaseline);
	if (!Reader.Read())
	{
		// What was read of a refused file is of no use to anyone.
		OutBaseline = FKestraneQORINBaseline();
		OutBaseline.Path = Path;
		return Refuse(Reader.Problem);
	}
	// Read means every required field was present, the version is readable and no two rows share a
	// path.
	return EKestraneQORINBaselineRead::Read;
}
