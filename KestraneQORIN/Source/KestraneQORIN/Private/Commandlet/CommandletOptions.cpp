#include "CommandletOptions.h"

#include "Commandlets/Commandlet.h"
#include "KestraneQORINLog.h"
#include "KestraneQORINSubsystem.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/CString.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
	enum class ECommandletOptionKind : uint8
	{
		// -Name, with no value.
		Switch,
		// -Name, or -Name=PATH.
		Path,
		// -Name=PATH only.
		RequiredPath,
		// -Name=F: a plain decimal number of megabytes.
		Megabytes,
		// -Name=F: a plain decimal number of percent.
		Percent,
		// -Name=N: a whole number.
		Count,
	};

	enum class ECommandletOptionTarget : uint8
	{
		Help,
		MinSizeMB,
		MaxEntries,
		NoFile,
		FromRegistry,
		Export,
		Budget,
		Baseline,
		BaselineOptional,
		GrowthLimit,
	};

	// The largest count a budget takes: every count of the report is an int32.
	constexpr double MaxCommandletBudgetCount = 2147483647.0;

	// One option: its name, the value it takes, its range and what it sets.
	struct FCommandletOptionRow
	{
		// After the dash; null for a budget, whose option is "Budget" and the budget's name, and for a
		// growth limit, "MaxGrowth" and the limit's name.
		const TCHAR* Name;
		ECommandletOptionKind Kind;
		ECommandletOptionTarget Target;
		// The export, the budget or the growth limit it sets.
		uint8 Index;
		// The subsystem's setting whose ClampMin/ClampMax bound the value, which is clamped to them
		// as the details panel clamps it. Without one (a budget, a growth limit) the value must be 0
		// or more, and a count at most MaxCommandletBudgetCount.
		const TCHAR* Setting;
		// Null for an alias, which -help shows with the option it stands for.
		const TCHAR* Help;
	};

	const FCommandletOptionRow CommandletOptionTable[] = {
	    {TEXT("help"), ECommandletOptionKind::Switch, ECommandletOptionTarget::Help, 0, nullptr, TEXT("Show this help and exit; nothing is searched or written.")},
	    {TEXT("?"), ECommandletOptionKind::Switch, ECommandletOptionTarget::Help, 0, nullptr, nullptr},
	    {TEXT("MinSizeMB"), ECommandletOptionKind::Megabytes, ECommandletOptionTarget::MinSizeMB, 0, TEXT("TextureAuditMinSizeMB"),
	     TEXT("List and export the textures at or above F MB.")},
	    {TEXT("MaxEntries"), ECommandletOptionKind::Count, ECommandletOptionTarget::MaxEntries, 0, TEXT("TextureAuditMaxEntries"),
	     TEXT("At most N texture rows in the report; 0 = no limit.")},
	    {TEXT("NoFile"), ECommandletOptionKind::Switch, ECommandletOptionTarget::NoFile, 0, nullptr, TEXT("Do not save the text report.")},
	    {TEXT("FromRegistry"), ECommandletOptionKind::Switch, ECommandletOptionTarget::FromRegistry, 0, nullptr,
	     TEXT("Estimate the texture figures from the asset registry's tags: no texture is loaded, so no renderer is needed (-nullrhi is fine).")},
	    {TEXT("Json"), ECommandletOptionKind::Path, ECommandletOptionTarget::Export, (uint8)EKestraneQORINExport::Json, nullptr,
	     TEXT("Write the figures, every texture row at or above the threshold, every material row and the budgets as JSON.")},
	    {TEXT("Csv"), ECommandletOptionKind::Path, ECommandletOptionTarget::Export, (uint8)EKestraneQORINExport::Csv, nullptr,
	     TEXT("Write every texture row at or above the threshold as CSV (RFC 4180).")},
	    {TEXT("JUnit"), ECommandletOptionKind::Path, ECommandletOptionTarget::Export, (uint8)EKestraneQORINExport::JUnit, nullptr,
	     TEXT("Write JUnit XML for CI test reporters: a test case for the report, one per budget and one per growth limit.")},
	    {nullptr, ECommandletOptionKind::Megabytes, ECommandletOptionTarget::Budget, (uint8)EKestraneQORINBudget::TextureMB, nullptr,
	     TEXT("Fail when the total estimated texture memory, as the report prints it, is above F MB.")},
	    {nullptr, ECommandletOptionKind::Megabytes, ECommandletOptionTarget::Budget, (uint8)EKestraneQORINBudget::LargestTextureMB, nullptr,
	     TEXT("Fail when the largest texture, as printed, is above F MB.")},
	    {nullptr, ECommandletOptionKind::Count, ECommandletOptionTarget::Budget, (uint8)EKestraneQORINBudget::LargeTextures, nullptr,
	     TEXT("Fail when more than N textures are at or above the threshold.")},
	    {nullptr, ECommandletOptionKind::Count, ECommandletOptionTarget::Budget, (uint8)EKestraneQORINBudget::NonStreaming, nullptr,
	     TEXT("Fail when more than N textures outside the UI group do not stream.")},
	    {nullptr, ECommandletOptionKind::Count, ECommandletOptionTarget::Budget, (uint8)EKestraneQORINBudget::ExpensiveMaterials, nullptr,
	     TEXT("Fail when more than N materials are potentially expensive.")},
	    {TEXT("Baseline"), ECommandletOptionKind::RequiredPath, ECommandletOptionTarget::Baseline, 0, nullptr,
	     TEXT("Compare with PATH, the JSON export of an earlier run (relative: in the project folder); the growth limits are held against it.")},
	    {TEXT("BaselineOptional"), ECommandletOptionKind::Switch, ECommandletOptionTarget::BaselineOptional, 0, nullptr,
	     TEXT("A -Baseline file that does not exist is a warning, and the growth limits are skipped.")},
	    {nullptr, ECommandletOptionKind::Megabytes, ECommandletOptionTarget::GrowthLimit, (uint8)EKestraneQORINGrowthLimit::TextureMB, nullptr,
	     TEXT("Fail when the total estimated texture memory, as printed, grew by more than F MB since the baseline.")},
	    {nullptr, ECommandletOptionKind::Percent, ECommandletOptionTarget::GrowthLimit, (uint8)EKestraneQORINGrowthLimit::TexturePercent, nullptr,
	     TEXT("Fail when the total estimated texture memory grew by more than F percent (5 = 5 %) since the baseline.")},
	    {nullptr, ECommandletOptionKind::Megabytes, ECommandletOptionTarget::GrowthLimit, (uint8)EKestraneQORINGrowthLimit::AssetMB, nullptr,
	     TEXT("Fail when a texture grew by more than F MB since the baseline, or a new one is larger than F MB.")},
	};

	constexpr const TCHAR* CommandletBudgetPrefix = TEXT("Budget");
	constexpr const TCHAR* CommandletGrowthLimitPrefix = TEXT("MaxGrowth");

	FString CommandletOptionName(const FCommandletOptionRow& Row)
	{
		if (Row.Name)
		{
			return Row.Name;
		}
		return Row.Target == ECommandletOptionTarget::Budget ? FString(CommandletBudgetPrefix) + KestraneQORIN::GetBudgetName((EKestraneQORINBudget)Row.Index)
		                                                     : FString(CommandletGrowthLimitPrefix) + KestraneQORIN::GetGrowthLimitName((EKestraneQORINGrowthLimit)Row.Index);
	}

	// "BudgetTextureMB, BudgetLargestTextureMB, ...": every option of the table that sets Target.
	FString ListCommandletOptionsOf(ECommandletOptionTarget Target)
	{
		FString List;
		for (const FCommandletOptionRow& Row : CommandletOptionTable)
		{
			if (Row.Target == Target)
			{
				List += (List.IsEmpty() ? TEXT("") : TEXT(", ")) + CommandletOptionName(Row);
			}
		}
		return List;
	}

	// The bounds of an option's value; a setting's come from its reflected metadata, as the
	// details panel takes them.
	struct FCommandletOptionRange
	{
		TOptional<double> Min;
		TOptional<double> Max;
		FString MinText;
		FString MaxText;
	};

	FCommandletOptionRange CommandletOptionRange(const FCommandletOptionRow& Row)
	{
		FCommandletOptionRange Range;
		if (!Row.Setting)
		{
			Range.Min = 0.0;
			if (Row.Kind == ECommandletOptionKind::Count)
			{
				Range.Max = MaxCommandletBudgetCount;
				Range.MaxText = FString::Printf(TEXT("%.0f"), MaxCommandletBudgetCount);
			}
			return Range;
		}
#if WITH_METADATA
		if (const FProperty* Property = UKestraneQORINSubsystem::StaticClass()->FindPropertyByName(FName(Row.Setting)))
		{
			if (Property->HasMetaData(TEXT("ClampMin")))
			{
				Range.MinText = Property->GetMetaData(TEXT("ClampMin"));
				Range.Min = FCString::Atod(*Range.MinText);
			}
			if (Property->HasMetaData(TEXT("ClampMax")))
			{
				Range.MaxText = Property->GetMetaData(TEXT("ClampMax"));
				Range.Max = FCString::Atod(*Range.MaxText);
			}
		}
#endif
		return Range;
	}

	// One switch as typed (without its dash), split at its first '='.
	struct FCommandletSwitch
	{
		FString Text;
		FString Name;
		FString Value;
		bool bHasValue = false;
	};

	FCommandletSwitch SplitCommandletSwitch(const FString& Text)
	{
		FCommandletSwitch Switch;
		Switch.Text = Text;
		int32 Equals = INDEX_NONE;
		if (!Text.FindChar(TEXT('='), Equals))
		{
			Switch.Name = Text;
			return Switch;
		}
		Switch.Name = Text.Left(Equals);
		Switch.Value = Text.Mid(Equals + 1);
		Switch.bHasValue = true;
		// The launcher quotes a value with a space from after its '='; the quotes are not the value's.
		if (Switch.Value.Len() > 0 && Switch.Value[0] == TEXT('"'))
		{
			Switch.Value = Switch.Value.Mid(1);
		}
		if (Switch.Value.Len() > 0 && Switch.Value[Switch.Value.Len() - 1] == TEXT('"'))
		{
			Switch.Value = Switch.Value.Left(Switch.Value.Len() - 1);
		}
		return Switch;
	}

	bool RefuseCommandletSwitch(const FCommandletSwitch& Switch, const FString& Why)
	{
		UE_LOG(LogKestraneQORIN, Error, TEXT("Bad option -%s: %s"), *Switch.Text, *Why);
		return false;
	}

	const FCommandletOptionRow* FindCommandletOption(const FString& Name)
	{
		for (const FCommandletOptionRow& Row : CommandletOptionTable)
		{
			if (CommandletOptionName(Row).Equals(Name, ESearchCase::IgnoreCase))
			{
				return &Row;
			}
		}
		return nullptr;
	}

	const FCommandletOptionRow* FindCommandletOptionOf(ECommandletOptionTarget Target, uint8 Index)
	{
		for (const FCommandletOptionRow& Row : CommandletOptionTable)
		{
			if (Row.Target == Target && Row.Index == Index)
			{
				return &Row;
			}
		}
		return nullptr;
	}

	// Letters to insert, delete or replace to make one name the other, ignoring case.
	int32 OptionNameEditDistance(const FString& A, const FString& B)
	{
		const FString Left = A.ToLower();
		const FString Right = B.ToLower();
		TArray<int32> Previous;
		TArray<int32> Current;
		for (int32 Column = 0; Column <= Right.Len(); ++Column)
		{
			Previous.Add(Column);
			Current.Add(0);
		}
		for (int32 Row = 1; Row <= Left.Len(); ++Row)
		{
			Current[0] = Row;
			for (int32 Column = 1; Column <= Right.Len(); ++Column)
			{
				const int32 Replace = Previous[Column - 1] + (Left[Row - 1] == Right[Column - 1] ? 0 : 1);
				const int32 Delete = Previous[Column] + 1;
				const int32 Insert = Current[Column - 1] + 1;
				Current[Column] = Replace < Delete ? (Replace < Insert ? Replace : Insert) : (Delete < Insert ? Delete : Insert);
			}
			Previous = Current;
		}
		return Previous[Right.Len()];
	}

	// The engine's switches that the rules below would take for a slip of ours: -basedir is three
	// letters from -Baseline.
	const TCHAR* const EngineSwitchesNearOurs[] = {
	    TEXT("basedir"),
	};

	// Names this long are far enough from the engine's short switches that a slip of three letters
	// is still more likely ours than theirs.
	constexpr int32 LongCommandletOptionName = 6;

	// The option this switch most likely meant: ours with something after it (-JsonPath), the start
	// of ours (-MaxEnt), or within two letters of ours (three when both are long). Names as short as
	// the "?" alias would match half the engine's switches.
	const FCommandletOptionRow* FindNearCommandletOption(const FString& Name)
	{
		for (const TCHAR* EngineSwitch : EngineSwitchesNearOurs)
		{
			if (Name.Equals(EngineSwitch, ESearchCase::IgnoreCase))
			{
				return nullptr;
			}
		}
		const FCommandletOptionRow* Nearest = nullptr;
		int32 NearestDistance = 0;
		for (const FCommandletOptionRow& Row : CommandletOptionTable)
		{
			const FString RowName = CommandletOptionName(Row);
			if (RowName.Len() < 3 || Name.IsEmpty())
			{
				continue;
			}
			// The longest of ours that the switch goes on from: -BaselineOptionalX is -BaselineOptional's.
			if (Name.StartsWith(RowName, ESearchCase::IgnoreCase))
			{
				if (!Nearest || NearestDistance > 0 || CommandletOptionName(*Nearest).Len() < RowName.Len())
				{
					Nearest = &Row;
					NearestDistance = 0;
				}
				continue;
			}
			const int32 Distance = RowName.StartsWith(Name, ESearchCase::IgnoreCase) ? 1 : OptionNameEditDistance(Name, RowName);
			const int32 MaxDistance = (RowName.Len() >= LongCommandletOptionName && Name.Len() >= LongCommandletOptionName) ? 3 : 2;
			if (Distance <= MaxDistance && (!Nearest || Distance < NearestDistance))
			{
				Nearest = &Row;
				NearestDistance = Distance;
			}
		}
		return Nearest;
	}

	// A budget named as the exports name it, without "Budget": -NonStreaming=0.
	const FCommandletOptionRow* FindBudgetWithoutPrefix(const FString& Name)
	{
		for (int32 Index = 0; Index < (int32)EKestraneQORINBudget::Num; ++Index)
		{
			if (Name.Equals(KestraneQORIN::GetBudgetName((EKestraneQORINBudget)Index), ESearchCase::IgnoreCase))
			{
				return FindCommandletOptionOf(ECommandletOptionTarget::Budget, (uint8)Index);
			}
		}
		return nullptr;
	}

	// An optional plus sign, ASCII digits (at least one) and, unless whole, at most one point: what a
	// pipeline script writes. No exponent, no space, nothing the C library would read only in part.
	bool IsPlainDecimalOptionValue(const FString& Text, bool bWhole)
	{
		int32 Index = (Text.Len() > 0 && Text[0] == TEXT('+')) ? 1 : 0;
		bool bHasDigit = false;
		bool bHasPoint = false;
		for (; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			if (Char >= TEXT('0') && Char <= TEXT('9'))
			{
				bHasDigit = true;
			}
			else if (Char == TEXT('.') && !bWhole && !bHasPoint)
			{
				bHasPoint = true;
			}
			else
			{
				return false;
			}
		}
		return bHasDigit;
	}

	// "-MinSizeMB=2.5", "-MaxGrowthTexturePercent=5", "-MaxEntries=5".
	FString CommandletOptionExample(const FCommandletOptionRow& Row)
	{
		const TCHAR* Example = Row.Kind == ECommandletOptionKind::Megabytes ? TEXT("=2.5") : TEXT("=5");
		return TEXT("-") + CommandletOptionName(Row) + Example;
	}

	bool ReadCommandletNumber(const FCommandletOptionRow& Row, const FCommandletSwitch& Switch, double& OutValue)
	{
		const bool bWhole = Row.Kind == ECommandletOptionKind::Count;
		// -0 too: a budget of "-0" would print as "> -0 MB", and no option means anything below 0.
		if (Switch.bHasValue && Switch.Value.StartsWith(TEXT("-")) && IsPlainDecimalOptionValue(Switch.Value.Mid(1), bWhole))
		{
			return RefuseCommandletSwitch(Switch, TEXT("the value cannot be negative, such as ") + CommandletOptionExample(Row));
		}
		if (!Switch.bHasValue || !IsPlainDecimalOptionValue(Switch.Value, bWhole))
		{
			const TCHAR* Kind = bWhole                                       ? TEXT("a whole number")
			                    : Row.Kind == ECommandletOptionKind::Percent ? TEXT("a plain decimal number of percent")
			                                                                 : TEXT("a plain decimal number of megabytes");
			return RefuseCommandletSwitch(Switch, FString::Printf(TEXT("the value must be %s, such as %s"), Kind, *CommandletOptionExample(Row)));
		}
		OutValue = FCString::Atod(*Switch.Value);
		if (!FMath::IsFinite(OutValue))
		{
			return RefuseCommandletSwitch(Switch, TEXT("the number is too large"));
		}
		const FCommandletOptionRange Range = CommandletOptionRange(Row);
		if (Row.Setting)
		{
			OutValue = (Range.Min.IsSet() && OutValue < Range.Min.GetValue()) ? Range.Min.GetValue() : OutValue;
			OutValue = (Range.Max.IsSet() && OutValue > Range.Max.GetValue()) ? Range.Max.GetValue() : OutValue;
			return true;
		}
		if (Range.Max.IsSet() && OutValue > Range.Max.GetValue())
		{
			return RefuseCommandletSwitch(Switch, TEXT("a budget is at most ") + Range.MaxText);
		}
		return true;
	}

	bool ReadOneCommandletOption(const FCommandletOptionRow& Row, const FCommandletSwitch& Switch, FKestraneQORINCommandletOptions& Options)
	{
		double Number = 0.0;
		switch (Row.Kind)
		{
		case ECommandletOptionKind::Switch:
			if (Switch.bHasValue)
			{
				return RefuseCommandletSwitch(Switch, TEXT("it takes no value"));
			}
			break;
		case ECommandletOptionKind::Path:
			if (Switch.bHasValue && Switch.Value.IsEmpty())
			{
				return RefuseCommandletSwitch(Switch, TEXT("the path is empty"));
			}
			break;
		case ECommandletOptionKind::RequiredPath:
			if (Switch.Value.IsEmpty())
			{
				return RefuseCommandletSwitch(Switch, FString::Printf(TEXT("it needs a path, as in -%s=PATH"), *CommandletOptionName(Row)));
			}
			break;
		case ECommandletOptionKind::Megabytes:
		case ECommandletOptionKind::Percent:
		case ECommandletOptionKind::Count:
			if (!ReadCommandletNumber(Row, Switch, Number))
			{
				return false;
			}
			break;
		}

		FKestraneQORINBudgetLimit Limit;
		Limit.Limit = Number;
		Limit.Text = Switch.Value;
		switch (Row.Target)
		{
		case ECommandletOptionTarget::Help:
			Options.bHelp = true;
			break;
		case ECommandletOptionTarget::MinSizeMB:
			Options.MinSizeMB = (float)Number;
			break;
		case ECommandletOptionTarget::MaxEntries:
			Options.MaxEntries = (int32)Number;
			break;
		case ECommandletOptionTarget::NoFile:
			Options.bNoFile = true;
			break;
		case ECommandletOptionTarget::FromRegistry:
			Options.bFromRegistry = true;
			break;
		case ECommandletOptionTarget::Export:
		{
			FKestraneQORINExportOption& Export = Options.Exports[Row.Index];
			Export.bWanted = true;
			Export.Path = Switch.Value;
			Export.Given = TEXT("-") + Switch.Text;
			break;
		}
		case ECommandletOptionTarget::Budget:
			Options.Budgets[Row.Index] = Limit;
			break;
		case ECommandletOptionTarget::Baseline:
			Options.Baseline.bWanted = true;
			Options.Baseline.Path = Switch.Value;
			Options.Baseline.Given = TEXT("-") + Switch.Text;
			break;
		case ECommandletOptionTarget::BaselineOptional:
			Options.bBaselineOptional = true;
			break;
		case ECommandletOptionTarget::GrowthLimit:
			Options.GrowthLimits.Limits[Row.Index] = Limit;
			break;
		}
		return true;
	}

	// "-MinSizeMB=F", "-Json[=PATH]", "-Baseline=PATH", "-help, -?".
	FString CommandletOptionSyntax(const FCommandletOptionRow& Row)
	{
		const FString Name = TEXT("-") + CommandletOptionName(Row);
		switch (Row.Kind)
		{
		case ECommandletOptionKind::Switch:
			return Row.Target == ECommandletOptionTarget::Help ? Name + TEXT(", -?") : Name;
		case ECommandletOptionKind::Path:
			return Name + TEXT("[=PATH]");
		case ECommandletOptionKind::RequiredPath:
			return Name + TEXT("=PATH");
		case ECommandletOptionKind::Megabytes:
		case ECommandletOptionKind::Percent:
			return Name + TEXT("=F");
		case ECommandletOptionKind::Count:
			return Name + TEXT("=N");
		}
		return Name;
	}

	FString CommandletOptionDescription(const FCommandletOptionRow& Row)
	{
		const FCommandletOptionRange Range = CommandletOptionRange(Row);
		if (Row.Setting && Range.Min.IsSet() && Range.Max.IsSet())
		{
			return FString::Printf(TEXT("%s Clamped to %s..%s, as in the details panel."), Row.Help, *Range.MinText, *Range.MaxText);
		}
		return Row.Help;
	}

	// A quote left inside the value once the launcher's pair at its ends is gone: the engine's
	// command line reads from a quote to the next one, or to the end, as one token, so the options
	// written after it became part of this switch.
	bool HasQuoteInside(const FCommandletSwitch& Switch)
	{
		int32 Quote = INDEX_NONE;
		return (Switch.bHasValue ? Switch.Value : Switch.Text).FindChar(TEXT('"'), Quote);
	}

	// Why a switch that is not ours is refused, or empty when it is the engine's.
	FString DescribeCommandletSlip(const FCommandletSwitch& Switch)
	{
		if (const FCommandletOptionRow* Budget = FindBudgetWithoutPrefix(Switch.Name))
		{
			return FString::Printf(TEXT("a budget's option starts with Budget; did you mean %s?"), *CommandletOptionSyntax(*Budget));
		}
		if (Switch.Name.StartsWith(CommandletBudgetPrefix, ESearchCase::IgnoreCase))
		{
			return FString::Printf(TEXT("no such budget (%s)"), *ListCommandletOptionsOf(ECommandletOptionTarget::Budget));
		}
		if (Switch.Name.StartsWith(CommandletGrowthLimitPrefix, ESearchCase::IgnoreCase))
		{
			return FString::Printf(TEXT("no such growth limit (%s)"), *ListCommandletOptionsOf(ECommandletOptionTarget::GrowthLimit));
		}
		if (const FCommandletOptionRow* Near = FindNearCommandletOption(Switch.Name))
		{
			return FString::Printf(TEXT("not an option of this commandlet; did you mean %s?"), *CommandletOptionSyntax(*Near));
		}
		// An engine switch whose quote swallowed the options after it (-abslog=a"b -Json).
		int32 Space = INDEX_NONE;
		if (HasQuoteInside(Switch) && (Switch.Text.FindChar(TEXT(' '), Space) || Switch.Text.FindChar(TEXT('\t'), Space)))
		{
			return TEXT("it holds a quote (\"), so the engine read the rest of the line up to the next quote as this switch; drop the quote, or quote the whole value");
		}
		return FString();
	}
} // namespace

bool KestraneQORIN::ReadCommandletOptions(const FString& Params, FKestraneQORINCommandletOptions& OutOptions)
{
	TArray<FString> Tokens;
	TArray<FString> Switches;
	UCommandlet::ParseCommandLine(*Params, Tokens, Switches);

	// Asking for help is never an error, whatever else the line holds.
	for (const FString& Text : Switches)
	{
		const FCommandletOptionRow* Row = FindCommandletOption(SplitCommandletSwitch(Text).Name);
		if (Row && Row->Target == ECommandletOptionTarget::Help)
		{
			OutOptions.bHelp = true;
			return true;
		}
	}

	for (const FString& Token : Tokens)
	{
		// "UnrealEditor-Cmd P.uproject KestraneQORINCommandlet" is the engine's other way to name it.
		if (!Token.EndsWith(TEXT("Commandlet"), ESearchCase::IgnoreCase))
		{
			UE_LOG(LogKestraneQORIN, Error, TEXT("Bad argument %s: not an option (each option starts with a dash, and a path follows its option's '=', as in -Json=PATH)"), *Token);
			return false;
		}
	}

	TArray<FCommandletSwitch> Split;
	for (const FString& Text : Switches)
	{
		Split.Add(SplitCommandletSwitch(Text));
	}
	TArray<const FCommandletOptionRow*> Given;
	const FCommandletSwitch* FirstGrowthLimit = nullptr;
	const FCommandletSwitch* BaselineOptional = nullptr;
	for (const FCommandletSwitch& Switch : Split)
	{
		const FCommandletOptionRow* Row = FindCommandletOption(Switch.Name);
		if (!Row)
		{
			const FString Slip = DescribeCommandletSlip(Switch);
			if (!Slip.IsEmpty())
			{
				return RefuseCommandletSwitch(Switch, Slip);
			}
			// The engine's own switches, such as -unattended.
			continue;
		}
		if (HasQuoteInside(Switch))
		{
			return RefuseCommandletSwitch(Switch, FString::Printf(TEXT("the value holds a quote (\"), so the engine read the rest of the line up to the next quote as this value; "
			                                                           "drop the quote, or quote the whole value, as in -%s=\"...\""),
			                                                      *CommandletOptionName(*Row)));
		}
		if (Given.Contains(Row))
		{
			return RefuseCommandletSwitch(Switch, TEXT("given twice"));
		}
		Given.Add(Row);
		if (!ReadOneCommandletOption(*Row, Switch, OutOptions))
		{
			return false;
		}
		FirstGrowthLimit = (!FirstGrowthLimit && Row->Target == ECommandletOptionTarget::GrowthLimit) ? &Switch : FirstGrowthLimit;
		BaselineOptional = Row->Target == ECommandletOptionTarget::BaselineOptional ? &Switch : BaselineOptional;
	}
	if (!OutOptions.Baseline.bWanted)
	{
		if (FirstGrowthLimit)
		{
			return RefuseCommandletSwitch(*FirstGrowthLimit, TEXT("a growth limit needs -Baseline=PATH, the JSON export of an earlier run"));
		}
		if (BaselineOptional)
		{
			return RefuseCommandletSwitch(*BaselineOptional, TEXT("it needs -Baseline=PATH, the JSON export of an earlier run"));
		}
	}
	return true;
}

TArray<FString> KestraneQORIN::DescribeCommandletOptions()
{
	TArray<FString> Names;
	TArray<FString> Descriptions;
	GetCommandletOptionHelp(Names, Descriptions);
	TArray<FString> Lines;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		FString Line = TEXT("  ") + Names[Index];
		while (Line.Len() < 32)
		{
			Line += TEXT(" ");
		}
		Lines.Add(Line + TEXT(" ") + Descriptions[Index]);
	}
	return Lines;
}

void KestraneQORIN::GetCommandletOptionHelp(TArray<FString>& OutNames, TArray<FString>& OutDescriptions)
{
	for (const FCommandletOptionRow& Row : CommandletOptionTable)
	{
		if (Row.Help)
		{
			OutNames.Add(CommandletOptionSyntax(Row));
			OutDescriptions.Add(CommandletOptionDescription(Row));
		}
	}
}

const TCHAR* KestraneQORIN::GetExportExtension(EKestraneQORINExport Export)
{
	switch (Export)
	{
	case EKestraneQORINExport::Json:
		return TEXT(".json");
	case EKestraneQORINExport::Csv:
		return TEXT(".csv");
	case EKestraneQORINExport::JUnit:
		return TEXT(".xml");
	case EKestraneQORINExport::Num:
		break;
	}
	return TEXT("");
}
