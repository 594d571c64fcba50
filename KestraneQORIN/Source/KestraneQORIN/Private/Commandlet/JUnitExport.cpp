/*
 * Builds a run's JUnit XML: one testsuite holding a Report case, one case per budget checked and
 * one per growth case, each with a failure or skipped element when there is one. Every attribute
 * and text goes through one escaper, which keeps paired surrogates, turns markup characters into
 * entities and replaces characters XML 1.0 forbids with U+FFFD. MakeReportJUnit builds every case
 * first, counting failures and skips as it goes, because the testsuites and testsuite start tags
 * carry those counts.
 */
#include "JUnitExport.h"

namespace
{
	bool IsJUnitHighSurrogate(TCHAR Char)
	{
		return Char >= 0xD800 && Char <= 0xDBFF;
	}

	bool IsJUnitLowSurrogate(TCHAR Char)
	{
		return Char >= 0xDC00 && Char <= 0xDFFF;
	}

	// Escaped for XML text, or for an attribute value in double quotes, where line breaks and tabs
	// must be character references to survive a parser's normalisation.
	FString EscapeJUnitXml(const FString& Text, bool bAttribute)
	{
		FString Escaped;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			// A high surrogate followed by a low one is a valid pair and is copied whole, with the
			// index stepping past its second half; a lone half falls through to the default case
			// and becomes U+FFFD.
			if (IsJUnitHighSurrogate(Char) && Index + 1 < Text.Len() && IsJUnitLowSurrogate(Text[Index + 1]))
			{
				Escaped += Char;
				Escaped += Text[++Index];
				continue;
			}
			switch (Char)
			{
			case TEXT('&'):
				Escaped += TEXT("&amp;");
				break;
			case TEXT('<'):
				Escaped += TEXT("&lt;");
				break;
			case TEXT('>'):
				Escaped += TEXT("&gt;");
				break;
			case TEXT('"'):
				Escaped += bAttribute ? TEXT("&quot;") : TEXT("\"");
				break;
			case TEXT('\r'):
				// A carriage return is a reference in text as well, since a parser would turn a
				// literal one into a line feed.
				Escaped += TEXT("&#13;");
				break;
			case TEXT('\n'):
				// In text, line feeds and tabs survive as they are; only attribute values would
				// normalise them to spaces.
				Escaped += bAttribute ? TEXT("&#10;") : TEXT("\n");
				break;
			case TEXT('\t'):
				Escaped += bAttribute ? TEXT("&#9;") : TEXT("\t");
				break;
			default:
			{
				// XML 1.0 allows no other control character, no unpaired surrogate and neither U+FFFE
				// nor U+FFFF, not even as a reference.
				const bool bForbidden = Char < 0x20 || IsJUnitHighSurrogate(Char) || IsJUnitLowSurrogate(Char) || Char == 0xFFFE || Char == 0xFFFF;
				Escaped += bForbidden ? (TCHAR)0xFFFD : Char;
			}
			}
		}
		return Escaped;
	}

	FString JUnitAttribute(const TCHAR* Name, const FString& Value)
	{
		return FString::Printf(TEXT(" %s=\"%s\""), Name, *EscapeJUnitXml(Value, true));
	}

	// A failure whose message attribute is its first line and whose text holds every line.
	FString JUnitFailure(const TCHAR* Type, const TArray<FString>& Lines)
	{
		FString Text;
		for (const FString& Line : Lines)
		{
			// Lines are joined with a line feed and no trailing break: {"a", "b"} gives "a\nb".
			Text += Text.IsEmpty() ? Line : TEXT("\n") + Line;
		}
		// Lines[0] is the message, so Lines must hold at least one line; each caller here passes
		// one only when it is nonempty.
		return FString::Printf(TEXT("\t\t\t<failure%s%s>%s</failure>\n"), *JUnitAttribute(TEXT("message"), Lines[0]), *JUnitAttribute(TEXT("type"), Type),
		                       *EscapeJUnitXml(Text, false));
	}

	FString JUnitSkipped(const FString& Message)
	{
		return FString::Printf(TEXT("\t\t\t<skipped%s/>\n"), *JUnitAttribute(TEXT("message"), Message));
	}

	// Element is the case's failure or skipped element, or empty for a case that passed.
	FString JUnitTestCase(const TCHAR* ClassName, const FString& Name, const FString& Element)
	{
		const FString Start = FString::Printf(TEXT("\t\t<testcase%s%s"), *JUnitAttribute(TEXT("classname"), ClassName), *JUnitAttribute(TEXT("name"), Name));
		// An empty Element gives a self-closed testcase, which JUnit readers count as passed.
		return Element.IsEmpty() ? Start + TEXT("/>\n") : Start + TEXT(">\n") + Element + TEXT("\t\t</testcase>\n");
	}
} // namespace

FString KestraneQORIN::MakeReportJUnit(const FKestraneQORINFullReportResult& Report, const TArray<FKestraneQORINBudgetCheck>& Budgets,
                                       const TArray<FKestraneQORINGrowthJUnitCase>& GrowthCases, const TArray<FString>& SaveFailures, double Seconds)
{
	FString Cases = JUnitTestCase(TEXT("KestraneQORIN"), TEXT("Report"), SaveFailures.Num() > 0 ? JUnitFailure(TEXT("SaveFailed"), SaveFailures) : FString());
	// The Report case counts as one failure however many saves failed.
	int32 NumFailures = SaveFailures.Num() > 0 ? 1 : 0;
	for (const FKestraneQORINBudgetCheck& Check : Budgets)
	{
		NumFailures += Check.bExceeded ? 1 : 0;
		Cases += JUnitTestCase(TEXT("KestraneQORIN.Budgets"), GetBudgetName(Check.Budget),
		                       Check.bExceeded ? JUnitFailure(TEXT("BudgetExceeded"), {DescribeExceededBudget(Check)}) : FString());
	}

	int32 NumSkipped = 0;
	for (const FKestraneQORINGrowthJUnitCase& Case : GrowthCases)
	{
		FString Element;
		// A skipped message wins over failure lines if a case has both, so each growth case counts
		// once at most.
		if (!Case.SkippedMessage.IsEmpty())
		{
			++NumSkipped;
			Element = JUnitSkipped(Case.SkippedMessage);
		}
		else if (Case.FailureLines.Num() > 0)
		{
			++NumFailures;
			Element = JUnitFailure(TEXT("GrowthExceeded"), Case.FailureLines);
		}
		Cases += JUnitTestCase(TEXT("KestraneQORIN.Growth"), Case.Name, Element);
	}

	// Tests counts the Report case, each budget and each growth case: 2 budgets and 3 growth cases
	// give 6. Errors stays 0, since every problem is reported as a failure.
	const FString Counts = FString::Printf(TEXT(" tests=\"%d\" failures=\"%d\" errors=\"0\""), 1 + Budgets.Num() + GrowthCases.Num(), NumFailures);
	const FString Time = FString::Printf(TEXT(" time=\"%.3f\""), Seconds);
	FString Xml = TEXT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
	Xml += TEXT("<testsuites") + JUnitAttribute(TEXT("name"), TEXT("KestraneQORIN")) + Counts + Time + TEXT(">\n");
	// Local time, as the report's time line shows it.
	Xml += TEXT("\t<testsuite") + JUnitAttribute(TEXT("name"), TEXT("KestraneQORIN")) + Counts + FString::Printf(TEXT(" skipped=\"%d\""), NumSkipped) +
	       JUnitAttribute(TEXT("timestamp"), Report.Time.ToString(TEXT("%Y-%m-%dT%H:%M:%S"))) + Time + TEXT(">\n");
	Xml += Cases;
	Xml += TEXT("\t</testsuite>\n</testsuites>\n");
	return Xml;
}
