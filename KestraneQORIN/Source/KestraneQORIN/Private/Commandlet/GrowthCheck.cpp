/*
 * Compares this run's texture audit with a baseline taken from an earlier export and fills one
 * growth result. The result holds totals, per-texture changes, provenance fields, limit checks and
 * the lines to log. CompareWithBaseline runs the steps in a fixed order: header and provenance,
 * then totals and percent, then the row merge, then the limits. Because that order is the order of
 * Result.Lines, LogGrowthLines only replays it. SkipGrowthLimits builds a result with no
 * comparison in which every given limit is skipped. Sizes are kept as hundredths of a printed
 * megabyte, so totals, deltas and limit figures agree with what the report prints.
 */
#include "GrowthCheck.h"

#include "KestraneQORINLog.h"
#include "Misc/CString.h"
#include "ReportMegabytes.h"

namespace
{
	// How many of the largest changes the report lists.
	constexpr int32 GrowthListedChanges = 10;

	// A size as the report prints it, in hundredths of a MB, so differences of printed figures are
	// exact.
	int64 GrowthHundredthsOf(int64 Bytes)
	{
		const double Printed = KestraneQORIN::BytesToPrintedMB(Bytes);
		// Rounds half away from zero. For example, a printed 0.125 gives 12.5 + 0.5 = 13, and
		// -0.125 gives -13.
		return (int64)(Printed * 100.0 + (Printed < 0.0 ? -0.5 : 0.5));
	}

	FString GrowthMB(int64 Hundredths)
	{
		return FString::Printf(TEXT("%.2f"), (double)Hundredths / 100.0);
	}

	FString GrowthSignedMB(int64 Hundredths)
	{
		// The sign is always printed: "+1.50", "-0.25", and "+0.00" for no change.
		return FString::Printf(TEXT("%+.2f"), (double)Hundredths / 100.0);
	}

	int64 GrowthMagnitude(int64 Value)
	{
		// Used only to rank changes by size, whichever way they go.
		return Value < 0 ? -Value : Value;
	}

	const TCHAR* GrowthChangeName(EKestraneQORINTextureChange Change)
	{
		switch (Change)
		{
		case EKestraneQORINTextureChange::New:
			return TEXT("new");
		case EKestraneQORINTextureChange::Grown:
			return TEXT("grown");
		case EKestraneQORINTextureChange::Shrunk:
			return TEXT("shrunk");
		case EKestraneQORINTextureChange::Removed:
			return TEXT("removed");
		}
		// An empty name for a value outside the four changes.
		return TEXT("");
	}

	// What changed, for the report's change lines: "2048x2048 -> 4096x4096", "new", "removed".
	FString DescribeGrowthChange(const FKestraneQORINTextureChangeRow& Row)
	{
		if (Row.Change == EKestraneQORINTextureChange::New || Row.Change == EKestraneQORINTextureChange::Removed)
		{
			return GrowthChangeName(Row.Change);
		}
		// A change in pixel size is shown as both sizes. Otherwise the size is unchanged while the
		// bytes moved, as in "1024x1024, grown".
		if (Row.BaselineSizeX != Row.CurrentSizeX || Row.BaselineSizeY != Row.CurrentSizeY)
		{
			return FString::Printf(TEXT("%dx%d -> %dx%d"), Row.BaselineSizeX, Row.BaselineSizeY, Row.CurrentSizeX, Row.CurrentSizeY);
		}
		return FString::Printf(TEXT("%dx%d, %s"), Row.CurrentSizeX, Row.CurrentSizeY, GrowthChangeName(Row.Change));
	}

	const TCHAR* GrowthVerdictName(EKestraneQORINGrowthVerdict Verdict)
	{
		switch (Verdict)
		{
		case EKestraneQORINGrowthVerdict::Held:
			return TEXT("held");
		case EKestraneQORINGrowthVerdict::Exceeded:
			return TEXT("exceeded");
		case EKestraneQORINGrowthVerdict::Skipped:
			return TEXT("skipped");
		}
		return TEXT("");
	}

	// The setting as the export writes a float and the report would show it.
	FString GrowthMinSizeText(float MinSizeMB)
	{
		// %g drops trailing zeros, so 1.0 gives "1" and 0.5 gives "0.5". Equal settings therefore
		// give equal text on both sides.
		return FString::Printf(TEXT("%g"), (double)MinSizeMB);
	}

	void AddGrowthLine(FKestraneQORINGrowthResult& Result, EKestraneQORINGrowthLineKind Kind, const FString& Text)
	{
		Result.Lines.Add({Kind, Text});
	}

	void CompareGrowthProvenance(const FKestraneQORINBaseline& Baseline, const FKestraneQORINFullReportResult& Current, const FKestraneQORINRunProvenance& Provenance,
	                             FKestraneQORINGrowthResult& Result)
	{
		struct FGrowthProvenanceSource
		{
			const TCHAR* Name;
			TOptional<FString> Baseline;
			FString Current;
		};
		// Each entry pairs the baseline's value, which is unset when it did not write one, with
		// this run's value. The threshold is always set, because both sides of it are formatted
		// here.
		const FGrowthProvenanceSource Fields[] = {
		    {TEXT("project"), Baseline.Project, Provenance.Project},
		    {TEXT("engineVersion"), Baseline.EngineVersion, Provenance.EngineVersion},
		    {TEXT("rhi"), Baseline.Rhi, Provenance.Rhi},
		    {TEXT("source"), Baseline.Source, Provenance.Source},
		    {TEXT("textureAuditMinSizeMB"), GrowthMinSizeText(Baseline.MinSizeMB), GrowthMinSizeText(Current.Textures.MinSizeMB)},
		};
		FString Lacking;
		for (const FGrowthProvenanceSource& Field : Fields)
		{
			// Every field is kept, compared or not, so the export lists all five.
			FKestraneQORINProvenanceField& Kept = Result.Provenance.Emplace_GetRef();
			Kept.Name = Field.Name;
			Kept.Baseline = Field.Baseline;
			Kept.Current = Field.Current;
			if (!Field.Baseline.IsSet())
			{
				// The names of the missing fields are joined into one list, such as "rhi, source",
				// for a single warning after the loop.
				Lacking += Lacking.IsEmpty() ? FString(Field.Name) : FString(TEXT(", ")) + Field.Name;
				continue;
			}
			// Exact text: "D3D12" and "d3d12" would be one renderer, but no run writes the other.
			Kept.bDiffers = !Field.Baseline.GetValue().Equals(Field.Current, ESearchCase::CaseSensitive);
			if (Kept.bDiffers)
			{
				AddGrowthLine(
				    Result, EKestraneQORINGrowthLineKind::Warning,
				    FString::Printf(TEXT("Baseline differs from this run: %s %s in the baseline, %s in this run"), Field.Name, *Field.Baseline.GetValue(), *Field.Current));
			}
		}
		if (!Lacking.IsEmpty())
		{
			AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Warning,
			              FString::Printf(TEXT("Baseline has no %s (an export of version %d), so they are not compared"), *Lacking, Baseline.Version));
		}
	}

	// Both runs' rows at or above the threshold, matched by path in one pass over both in path order.
	void CompareGrowthRows(const FKestraneQORINBaseline& Baseline, const FKestraneQORINFullReportResult& Current, FKestraneQORINGrowthResult& Result)
	{
		// Compared in single precision, as the audit compares its threshold.
		const float ThresholdBytes = Result.ComparedMinSizeMB * (float)KestraneQORIN::BytesPerMB;
		auto IsCompared = [ThresholdBytes](int64 Bytes) { return (float)Bytes >= ThresholdBytes; };

		// These point into Current.Textures.Rows, which must stay unchanged until the merge ends.
		TArray<const FKestraneQORINTextureRow*> CurrentRows;
		CurrentRows.Reserve(Current.Textures.Rows.Num());
		for (const FKestraneQORINTextureRow& Row : Current.Textures.Rows)
		{
			if (IsCompared(Row.Bytes))
			{
				CurrentRows.Add(&Row);
			}
		}
		// Sorting an array of pointers hands the predicate what they point at, as the engine's does.
		CurrentRows.Sort([](const FKestraneQORINTextureRow& A, const FKestraneQORINTextureRow& B) { return A.Path < B.Path; });

		auto AddChange = [&Result](EKestraneQORINTextureChange Change, const FKestraneQORINBaselineRow* Before, const FKestraneQORINTextureRow* After, int64 Delta)
		{
			FKestraneQORINTextureChangeRow& Row = Result.Changes.Emplace_GetRef();
			Row.Change = Change;
			// A new row has only an After and a removed row only a Before. The side that is absent
			// keeps its default fields.
			Row.Path = After ? After->Path : Before->Path;
			if (Before)
			{
				Row.BaselineBytes = Before->Bytes;
				Row.BaselineSizeX = Before->SizeX;
				Row.BaselineSizeY = Before->SizeY;
			}
			if (After)
			{
				Row.CurrentBytes = After->Bytes;
				Row.CurrentSizeX = After->SizeX;
				Row.CurrentSizeY = After->SizeY;
			}
			Row.DeltaHundredthsMB = Delta;
		};

		const TArray<FKestraneQORINBaselineRow>& BaselineRows = Baseline.Rows;
		int32 BaselineIndex = 0;
		int32 CurrentIndex = 0;
		// A merge walk. For example, baseline [A, C] and current [B, C]: A sorts before B, so A is
		// removed; C sorts after B, so B is new; then C is matched and compared.
		while (BaselineIndex < BaselineRows.Num() || CurrentIndex < CurrentRows.Num())
		{
			const FKestraneQORINBaselineRow* Before = BaselineIndex < BaselineRows.Num() ? &BaselineRows[BaselineIndex] : nullptr;
			// Baseline rows under the threshold are skipped here, since they were not filtered
			// beforehand.
			if (Before && !IsCompared(Before->Bytes))
			{
				++BaselineIndex;
				continue;
			}
			const FKestraneQORINTextureRow* After = CurrentIndex < CurrentRows.Num() ? CurrentRows[CurrentIndex] : nullptr;
			// Once one side runs out, every row left on the other side is removed or new.
			const int32 Order = !Before ? 1 : !After ? -1 : Before->Path.Compare(After->Path, ESearchCase::IgnoreCase);
			if (Order < 0)
			{
				++Result.NumRemoved;
				AddChange(EKestraneQORINTextureChange::Removed, Before, nullptr, -GrowthHundredthsOf(Before->Bytes));
				++BaselineIndex;
			}
			else if (Order > 0)
			{
				++Result.NumNew;
				AddChange(EKestraneQORINTextureChange::New, nullptr, After, GrowthHundredthsOf(After->Bytes));
				++CurrentIndex;
			}
			else
			{
				// The delta is taken between printed figures. A byte change too small to move the
				// printed value, such as 4.00 on both sides, gives 0 and no change row.
				const int64 Delta = GrowthHundredthsOf(After->Bytes) - GrowthHundredthsOf(Before->Bytes);
				if (Delta != 0)
				{
					// The increment goes to whichever counter the condition selects.
					++(Delta > 0 ? Result.NumGrown : Result.NumShrunk);
					AddChange(Delta > 0 ? EKestraneQORINTextureChange::Grown : EKestraneQORINTextureChange::Shrunk, Before, After, Delta);
				}
				++BaselineIndex;
				++CurrentIndex;
			}
		}
		// Largest change first, whichever way it goes, with ties ordered by path. For example, a
		// removal of -5.00 ranks before a growth of +3.00.
		Result.Changes.Sort(
		    [](const FKestraneQORINTextureChangeRow& A, const FKestraneQORINTextureChangeRow& B)
		    {
			    const int64 SizeA = GrowthMagnitude(A.DeltaHundredthsMB);
			    const int64 SizeB = GrowthMagnitude(B.DeltaHundredthsMB);
			    return SizeA > SizeB || (SizeA == SizeB && A.Path < B.Path);
		    });
	}

	void CheckGrowthLimits(const FKestraneQORINGrowthLimits& Limits, FKestraneQORINGrowthResult& Result)
	{
		// Only the limits that were given are checked, in enum order. The Checks array follows
		// that order.
		for (int32 Index = 0; Index < (int32)EKestraneQORINGrowthLimit::Num; ++Index)
		{
			if (!Limits.Limits[Index].IsSet())
			{
				continue;
			}
			FKestraneQORINGrowthCheck& Check = Result.Checks.Emplace_GetRef();
			Check.Limit = (EKestraneQORINGrowthLimit)Index;
			Check.Given = Limits.Limits[Index].GetValue();
			const TCHAR* Name = KestraneQORIN::GetGrowthLimitName(Check.Limit);
			switch (Check.Limit)
			{
			case EKestraneQORINGrowthLimit::TextureMB:
				// For example, a total delta of 1250 hundredths gives a figure of 12.5. That
				// exceeds a limit of 10, while a figure exactly at the limit holds.
				Check.Figure = (double)Result.DeltaHundredthsMB / 100.0;
				if (Check.Figure.GetValue() > Check.Given.Limit)
				{
					Check.ExceededLines.Add(FString::Printf(TEXT("Growth exceeded: %s %s MB > %s MB"), Name, *GrowthSignedMB(Result.DeltaHundredthsMB), *Check.Given.Text));
				}
				break;
			case EKestraneQORINGrowthLimit::TexturePercent:
				// The percent is unset only when the baseline total printed as 0.00.
				if (!Result.DeltaPercent.IsSet())
				{
					Check.Verdict = EKestraneQORINGrowthVerdict::Skipped;
					Check.SkippedReason = FString::Printf(TEXT("Growth: %s skipped, the baseline's texture memory is 0.00 MB"), Name);
					// The skip warning is added now, so it comes before every error line.
					AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Warning, Check.SkippedReason);
					break;
				}
				Check.Figure = Result.DeltaPercent.GetValue();
				if (Check.Figure.GetValue() > Check.Given.Limit)
				{
					Check.ExceededLines.Add(FString::Printf(TEXT("Growth exceeded: %s %+.2f%% > %s%%"), Name, Check.Figure.GetValue(), *Check.Given.Text));
				}
				break;
			// Only new and grown rows count. Figure becomes the largest growth among them and
			// stays unset when there are none. Each row over the limit adds its own line.
			case EKestraneQORINGrowthLimit::AssetMB:
				// Changes come largest first, so the lines do too.
				for (const FKestraneQORINTextureChangeRow& Row : Result.Changes)
				{
					if (Row.Change != EKestraneQORINTextureChange::New && Row.Change != EKestraneQORINTextureChange::Grown)
					{
						continue;
					}
					const double Growth = (double)Row.DeltaHundredthsMB / 100.0;
					if (!Check.Figure.IsSet() || Growth > Check.Figure.GetValue())
					{
						Check.Figure = Growth;
					}
					if (Growth > Check.Given.Limit)
					{
						Check.ExceededLines.Add(
						    FString::Printf(TEXT("Growth exceeded: %s %s MB > %s MB (%s)"), Name, *GrowthSignedMB(Row.DeltaHundredthsMB), *Check.Given.Text, *Row.Path));
					}
				}
				break;
			case EKestraneQORINGrowthLimit::Num:
				break;
			}
			// A check with no exceeded line keeps its earlier verdict: skipped for a percent with
			// no base, otherwise the one it was made with.
			if (Check.ExceededLines.Num() > 0)
			{
				Check.Verdict = EKestraneQORINGrowthVerdict::Exceeded;
			}
		}
		// The errors come last, after every warning.
		for (const FKestraneQORINGrowthCheck& Check : Result.Checks)
		{
			// The error lines follow the check order and, within AssetMB, the largest growth
			// first.
			for (const FString& Line : Check.ExceededLines)
			{
				AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Error, Line);
			}
		}
	}
} // namespace

bool FKestraneQORINGrowthResult::IsExceeded() const
{
	// A skipped check does not count as exceeded.
	return Checks.FindByPredicate([](const FKestraneQORINGrowthCheck& Check) { return Check.Verdict == EKestraneQORINGrowthVerdict::Exceeded; }) != nullptr;
}

const TCHAR* KestraneQORIN::GetGrowthLimitName(EKestraneQORINGrowthLimit Limit)
{
	switch (Limit)
	{
	case EKestraneQORINGrowthLimit::TextureMB:
		return TEXT("TextureMB");
	case EKestraneQORINGrowthLimit::TexturePercent:
		return TEXT("TexturePercent");
	case EKestraneQORINGrowthLimit::AssetMB:
		return TEXT("AssetMB");
	case EKestraneQORINGrowthLimit::Num:
		break;
	}
	// The name is empty for Num.
	return TEXT("");
}

FKestraneQORINGrowthResult KestraneQORIN::CompareWithBaseline(const FKestraneQORINBaseline& Baseline, const FKestraneQORINFullReportResult& Current,
                                                              const FKestraneQORINRunProvenance& Provenance, const FKestraneQORINGrowthLimits& Limits)
{
	FKestraneQORINGrowthResult Result;
	// Marks a result that was compared. SkipGrowthLimits leaves this unset, and WriteBaselineJson
	// writes the comparison fields only when it is set.
	Result.bCompared = true;
	Result.BaselinePath = Baseline.Path;
	Result.BaselineVersion = Baseline.Version;
	Result.BaselineTime = Baseline.Time;
	Result.BaselineProject = Baseline.Project;
	// For example, a baseline taken at 0.5 MB and a run at 1 MB are compared at 1 MB.
	Result.ComparedMinSizeMB = Baseline.MinSizeMB > Current.Textures.MinSizeMB ? Baseline.MinSizeMB : Current.Textures.MinSizeMB;
	AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Log, FString::Printf(TEXT("Baseline: %s (%s, %s)"), *Baseline.Path, *Baseline.Time, *Baseline.Project));

	CompareGrowthProvenance(Baseline, Current, Provenance, Result);
	// When this run kept fewer rows than it counted at its threshold, a baseline row whose texture
	// was not kept finds no match and is listed as removed.
	if (Current.Textures.Rows.Num() < Current.Textures.NumAtThreshold)
	{
		AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Warning,
		              FString::Printf(TEXT("This run kept %d of its %d texture rows, so the changes of the others are not seen"), Current.Textures.Rows.Num(),
		                              Current.Textures.NumAtThreshold));
	}

	Result.BaselineTotalBytes = Baseline.TotalBytes;
	Result.CurrentTotalBytes = Current.Textures.TotalBytes;
	// Each total is rounded before the subtraction, so "a -> b (delta)" adds up exactly as
	// printed.
	Result.BaselineTotalHundredthsMB = GrowthHundredthsOf(Baseline.TotalBytes);
	Result.CurrentTotalHundredthsMB = GrowthHundredthsOf(Current.Textures.TotalBytes);
	Result.DeltaHundredthsMB = Result.CurrentTotalHundredthsMB - Result.BaselineTotalHundredthsMB;
	// A percent of nothing is no figure: a new project is not +100 % nor infinitely worse.
	if (Result.BaselineTotalHundredthsMB > 0)
	{
		// The percent is printed to two places and parsed back, so the log, the JSON and the limit
		// check all use the rounded figure. For example, 1 hundredth over 300 gives 0.33.
		const FString Percent = FString::Printf(TEXT("%.2f"), (double)Result.DeltaHundredthsMB * 100.0 / (double)Result.BaselineTotalHundredthsMB);
		Result.DeltaPercent = FCString::Atod(*Percent);
		AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Log,
		              FString::Printf(TEXT("Growth: texture memory %s MB -> %s MB (%s MB, %+.2f%%)"), *GrowthMB(Result.BaselineTotalHundredthsMB),
		                              *GrowthMB(Result.CurrentTotalHundredthsMB), *GrowthSignedMB(Result.DeltaHundredthsMB), Result.DeltaPercent.GetValue()));
	}
	else
	{
		AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Log,
		              FString::Printf(TEXT("Growth: texture memory %s MB -> %s MB (%s MB, no percent of 0.00 MB)"), *GrowthMB(Result.BaselineTotalHundredthsMB),
		                              *GrowthMB(Result.CurrentTotalHundredthsMB), *GrowthSignedMB(Result.DeltaHundredthsMB)));
	}

	// The rows are compared after the totals, so the counts and change lines follow the total
	// line.
	CompareGrowthRows(Baseline, Current, Result);
	AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Log,
	              FString::Printf(TEXT("Growth: %d new, %d grown, %d shrunk, %d removed"), Result.NumNew, Result.NumGrown, Result.NumShrunk, Result.NumRemoved));
	// Only the ten largest changes are logged. The JSON writes every change.
	for (int32 Index = 0; Index < Result.Changes.Num() && Index < GrowthListedChanges; ++Index)
	{
		const FKestraneQORINTextureChangeRow& Row = Result.Changes[Index];
		AddGrowthLine(Result, EKestraneQORINGrowthLineKind::Log,
		              FString::Printf(TEXT("  %s MB | %s | %s"), *GrowthSignedMB(Row.DeltaHundredthsMB), *DescribeGrowthChange(Row), *Row.Path));
	}

	// The limits are checked last, so their error lines follow every warning, provenance ones
	// included.
	CheckGrowthLimits(Limits, Result);
	return Result;
}

FKestraneQORINGrowthResult KestraneQORIN::SkipGrowthLimits(const FString& BaselinePath, const FString& Reason, const FKestraneQORINGrowthLimits& Limits)
{
	// Nothing is compared: there are no lines and no totals. Each given limit is recorded as
	// skipped for the one shared reason.
	FKestraneQORINGrowthResult Result;
	Result.BaselinePath = BaselinePath;
	for (int32 Index = 0; Index < (int32)EKestraneQORINGrowthLimit::Num; ++Index)
	{
		if (Limits.Limits[Index].IsSet())
		{
			FKestraneQORINGrowthCheck& Check = Result.Checks.Emplace_GetRef();
			Check.Limit = (EKestraneQORINGrowthLimit)Index;
			Check.Given = Limits.Limits[Index].GetValue();
			Check.Verdict = EKestraneQORINGrowthVerdict::Skipped;
			Check.SkippedReason = Reason;
		}
	}
	return Result;
}

void KestraneQORIN::LogGrowthLines(const FKestraneQORINGrowthResult& Result)
{
	// The lines are replayed in the order they were added, each at its own level.
	for (const FKestraneQORINGrowthLine& Line : Result.Lines)
	{
		switch (Line.Kind)
		{
		case EKestraneQORINGrowthLineKind::Log:
			UE_LOG(LogKestraneQORIN, Log, TEXT("%s"), *Line.Text);
			break;
		case EKestraneQORINGrowthLineKind::Warning:
			UE_LOG(LogKestraneQORIN, Warning, TEXT("%s"), *Line.Text);
			break;
		case EKestraneQORINGrowthLineKind::Error:
			UE_LOG(LogKestraneQORIN, Error, TEXT("%s"), *Line.Text);
			break;
		}
	}
}

void KestraneQORIN::WriteBaselineJson(TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>& Writer, const FKestraneQORINGrowthResult& Result)
{
	Writer.WriteObjectStart(TEXT("baseline"));
	Writer.WriteValue(TEXT("path"), Result.BaselinePath);
	Writer.WriteValue(TEXT("compared"), Result.bCompared);
	// The path and the limits are always written; the comparison fields are written only for a
	// compared result.
	if (Result.bCompared)
	{
		Writer.WriteValue(TEXT("version"), Result.BaselineVersion);
		Writer.WriteValue(TEXT("time"), Result.BaselineTime);
		Writer.WriteValue(TEXT("project"), Result.BaselineProject);
		Writer.WriteValue(TEXT("comparedMinSizeMB"), Result.ComparedMinSizeMB);
		// Megabytes as printed, with the exact bytes beside them.
		Writer.WriteValue(TEXT("totalMB"), (double)Result.BaselineTotalHundredthsMB / 100.0);
		Writer.WriteValue(TEXT("totalBytes"), Result.BaselineTotalBytes);
		Writer.WriteValue(TEXT("currentTotalMB"), (double)Result.CurrentTotalHundredthsMB / 100.0);
		Writer.WriteValue(TEXT("currentTotalBytes"), Result.CurrentTotalBytes);
		Writer.WriteValue(TEXT("deltaMB"), (double)Result.DeltaHundredthsMB / 100.0);
		if (Result.DeltaPercent.IsSet())
		{
			Writer.WriteValue(TEXT("deltaPercent"), Result.DeltaPercent.GetValue());
		}
		Writer.WriteValue(TEXT("new"), Result.NumNew);
		Writer.WriteValue(TEXT("grown"), Result.NumGrown);
		Writer.WriteValue(TEXT("shrunk"), Result.NumShrunk);
		Writer.WriteValue(TEXT("removed"), Result.NumRemoved);
		Writer.WriteArrayStart(TEXT("changes"));
		for (const FKestraneQORINTextureChangeRow& Row : Result.Changes)
		{
			Writer.WriteObjectStart();
			Writer.WriteValue(TEXT("change"), FString(GrowthChangeName(Row.Change)));
			Writer.WriteValue(TEXT("path"), Row.Path);
			Writer.WriteValue(TEXT("deltaMB"), (double)Row.DeltaHundredthsMB / 100.0);
			// New rows have no baseline fields and removed rows have no current ones, so each
			// writes only the sides it has.
			if (Row.Change != EKestraneQORINTextureChange::New)
			{
				Writer.WriteValue(TEXT("baselineBytes"), Row.BaselineBytes);
				Writer.WriteValue(TEXT("baselineSizeX"), Row.BaselineSizeX);
				Writer.WriteValue(TEXT("baselineSizeY"), Row.BaselineSizeY);
			}
			if (Row.Change != EKestraneQORINTextureChange::Removed)
			{
				Writer.WriteValue(TEXT("bytes"), Row.CurrentBytes);
				Writer.WriteValue(TEXT("sizeX"), Row.CurrentSizeX);
				Writer.WriteValue(TEXT("sizeY"), Row.CurrentSizeY);
			}
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
		Writer.WriteArrayStart(TEXT("provenance"));
		for (const FKestraneQORINProvenanceField& Field : Result.Provenance)
		{
			Writer.WriteObjectStart();
			Writer.WriteValue(TEXT("name"), Field.Name);
			// A baseline that did not write it has no value to show.
			if (Field.Baseline.IsSet())
			{
				Writer.WriteValue(TEXT("baseline"), Field.Baseline.GetValue());
			}
			Writer.WriteValue(TEXT("current"), Field.Current);
			Writer.WriteValue(TEXT("differs"), Field.bDiffers);
			Writer.WriteObjectEnd();
		}
		Writer.WriteArrayEnd();
	}
	// The limits are written for compared and skipped results alike.
	Writer.WriteArrayStart(TEXT("limits"));
	for (const FKestraneQORINGrowthCheck& Check : Result.Checks)
	{
		Writer.WriteObjectStart();
		Writer.WriteValue(TEXT("name"), FString(GetGrowthLimitName(Check.Limit)));
		Writer.WriteValue(TEXT("limit"), Check.Given.Limit);
		if (Check.Figure.IsSet())
		{
			Writer.WriteValue(TEXT("value"), Check.Figure.GetValue());
		}
		Writer.WriteValue(TEXT("verdict"), FString(GrowthVerdictName(Check.Verdict)));
		Writer.WriteValue(TEXT("exceeded"), Check.Verdict == EKestraneQORINGrowthVerdict::Exceeded);
		// Counts the AssetMB lines, which is one per texture over the limit.
		if (Check.Limit == EKestraneQORINGrowthLimit::AssetMB)
		{
			Writer.WriteValue(TEXT("texturesOver"), Check.ExceededLines.Num());
		}
		if (Check.Verdict == EKestraneQORINGrowthVerdict::Skipped)
		{
			Writer.WriteValue(TEXT("reason"), Check.SkippedReason);
		}
		Writer.WriteObjectEnd();
	}
	Writer.WriteArrayEnd();
	Writer.WriteObjectEnd();
}

// One case per check, in check order. A held check has no failure lines, and only a skipped one
// carries a message.
TArray<FKestraneQORINGrowthJUnitCase> KestraneQORIN::MakeGrowthJUnitCases(const FKestraneQORINGrowthResult& Result)
{
	TArray<FKestraneQORINGrowthJUnitCase> Cases;
	for (const FKestraneQORINGrowthCheck& Check : Result.Checks)
	{
		FKestraneQORINGrowthJUnitCase& Case = Cases.Emplace_GetRef();
		Case.Name = GetGrowthLimitName(Check.Limit);
		Case.FailureLines = Check.ExceededLines;
		if (Check.Verdict == EKestraneQORINGrowthVerdict::Skipped)
		{
			Case.SkippedMessage = Check.SkippedReason;
		}
	}
	return Cases;
}
