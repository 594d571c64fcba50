#include "CommandletOptions.h"

#include "Commandlets/Commandlet.h"
#include "KestraneQORINLog.h"
#include "KestraneQORINSubsystem.h"
#include "Misc/CString.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cmath>

namespace
{
	enum class ECommandletOptionKind : uint8
	{
		// -Name, with no value.
		Switch,
		// -Name, or -Name=PATH.
		Path,
		// -Name=F: a plain decimal number of megabytes.
		Megabytes,
		// -Name=N: a whole number.
		Count,
	};

	enum class ECommandletOptionTarget : uint8
	{
		Help,
		MinSizeMB,
		MaxEntries,
		NoFile,
		Export,
		Budget,
	};

	// The largest count a budget takes: every count of the report is an int32.
	constexpr double MaxCommandletBudgetCount = 2147483647.0;

	// One option: its name, the value it takes, its range and what it sets.
	struct FCommandletOptionRow
	{
		// After the dash; null for a budget, whose option is "Budget" and the budget's name.
		const TCHAR* Name;
		ECommandletOptionKind Kind;
		ECommandletOptionTarget Target;
		// The export or the budget it sets.
		uint8 Index;
		// The subsystem's setting whose ClampMin/ClampMax bound the value, which is clamped to them
		// as the details panel clamps it. Without one (a budget) the value must be 0 or more, and a
		// count at most MaxCommandletBudgetCount.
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
	    {TEXT("Json"), ECommandletOptionKind::Path, ECommandletOptionTarget::Export, (uint8)EKestraneQORINExport::Json, nullptr,
	     TEXT("Write the figures, every texture row at or above the threshold, every material row and the budgets as JSON.")},
	    {TEXT("Csv"), ECommandletOptionKind::Path, ECommandletOptionTarget::Export, (uint8)EKestraneQORINExport::Csv, nullptr,
	     TEXT("Write every texture row at or above the threshold as CSV (RFC 4180).")},
	    {TEXT("JUnit"), ECommandletOptionKind::Path, ECommandletOptionTarget::Export, (uint8)EKestraneQORINExport::JUnit, nullptr,
	     TEXT("Write JUnit XML for CI test reporters: a test case for the report and one per budget.")},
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
	};

	FString CommandletOptionName(const FCommandletOptionRow& Row)
	{
		return Row.Name ? FString(Row.Name) : FString(TEXT("Budget")) + KestraneQORIN::GetBudgetName((EKestraneQORINBudget)Row.Index);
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

	// An option this switch is most likely a typo of: within two letters of its name, or the start
	// of it. Names as short as the "?" alias would match half the engine's switches.
	const FCommandletOptionRow* FindNearCommandletOption(const FString& Name)
	{
		for (const FCommandletOptionRow& Row : CommandletOptionTable)
		{
			const FString RowName = CommandletOptionName(Row);
			if (RowName.Len() >= 3 && ((!Name.IsEmpty() && RowName.StartsWith(Name, ESearchCase::IgnoreCase)) || OptionNameEditDistance(Name, RowName) <= 2))
			{
				return &Row;
			}
		}
		return nullptr;
	}

	// An optional sign, ASCII digits (at least one) and, unless whole, at most one point: what a
	// pipeline script writes. No exponent, no space, nothing the C library would read only in part.
	bool IsPlainDecimalOptionValue(const FString& Text, bool bWhole)
	{
		int32 Index = (Text.Len() > 0 && (Text[0] == TEXT('+') || Text[0] == TEXT('-'))) ? 1 : 0;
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

	bool ReadCommandletNumber(const FCommandletOptionRow& Row, const FCommandletSwitch& Switch, double& OutValue)
	{
		const bool bWhole = Row.Kind == ECommandletOptionKind::Count;
		if (!Switch.bHasValue || !IsPlainDecimalOptionValue(Switch.Value, bWhole))
		{
			return RefuseCommandletSwitch(Switch, bWhole ? TEXT("the value must be a whole number, such as -") + CommandletOptionName(Row) + TEXT("=5")
			                                             : TEXT("the value must be a plain decimal number of megabytes, such as -") + CommandletOptionName(Row) + TEXT("=2.5"));
		}
		OutValue = FCString::Atod(*Switch.Value);
		if (!std::isfinite(OutValue))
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
		if (Range.Min.IsSet() && OutValue < Range.Min.GetValue())
		{
			return RefuseCommandletSwitch(Switch, TEXT("a budget cannot be negative"));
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
		case ECommandletOptionKind::Megabytes:
		case ECommandletOptionKind::Count:
			if (!ReadCommandletNumber(Row, Switch, Number))
			{
				return false;
			}
			break;
		}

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
		case ECommandletOptionTarget::Export:
		{
			FKestraneQORINExportOption& Export = Options.Exports[Row.Index];
			Export.bWanted = true;
			Export.Path = Switch.Value;
			Export.Given = TEXT("-") + Switch.Text;
			break;
		}
		case ECommandletOptionTarget::Budget:
		{
			FKestraneQORINBudgetLimit Limit;
			Limit.Limit = Number;
			Limit.Text = Switch.Value;
			Options.Budgets[Row.Index] = Limit;
			break;
		}
		}
		return true;
	}

	// "-MinSizeMB=F", "-Json[=PATH]", "-help, -?".
	FString CommandletOptionSyntax(const FCommandletOptionRow& Row)
	{
		const FString Name = TEXT("-") + CommandletOptionName(Row);
		switch (Row.Kind)
		{
		case ECommandletOptionKind::Switch:
			return Row.Target == ECommandletOptionTarget::Help ? Name + TEXT(", -?") : Name;
		case ECommandletOptionKind::Path:
			return Name + TEXT("[=PATH]");
		case ECommandletOptionKind::Megabytes:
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

	TArray<const FCommandletOptionRow*> Given;
	for (const FString& Text : Switches)
	{
		const FCommandletSwitch Switch = SplitCommandletSwitch(Text);
		const FCommandletOptionRow* Row = FindCommandletOption(Switch.Name);
		if (!Row)
		{
			if (Switch.Name.StartsWith(TEXT("Budget"), ESearchCase::IgnoreCase))
			{
				return RefuseCommandletSwitch(Switch,
				                              TEXT("no such budget (BudgetTextureMB, BudgetLargestTextureMB, BudgetLargeTextures, BudgetNonStreaming, BudgetExpensiveMaterials)"));
			}
			if (const FCommandletOptionRow* Near = FindNearCommandletOption(Switch.Name))
			{
				return RefuseCommandletSwitch(Switch, FString::Printf(TEXT("not an option of this commandlet; did you mean %s?"), *CommandletOptionSyntax(*Near)));
			}
			// The engine's own switches, such as -unattended.
			continue;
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
