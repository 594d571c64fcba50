#include "JsonWholeNumber.h"

#include <cstddef>
#include <limits>

namespace StandInAssetsJson::Json
{
	namespace
	{
		// Past this the value is out of every range anyway; the cap keeps the arithmetic in int64.
		constexpr int64_t ExponentCap = 1'000'000'000;

		bool IsDigit(char C)
		{
			return C >= '0' && C <= '9';
		}
	} // namespace

	bool ParseWholeNumber(std::string_view NumberText, int64_t Min, int64_t Max, int64_t& OutValue)
	{
		size_t At = 0;
		const bool bNegative = At < NumberText.size() && NumberText[At] == '-';
		if (bNegative)
		{
			++At;
		}

		// The value is Digits * 10^Exponent, where Digits are the integer and fraction digits together.
		const size_t IntegerStart = At;
		while (At < NumberText.size() && IsDigit(NumberText[At]))
		{
			++At;
		}
		const std::string_view IntegerDigits = NumberText.substr(IntegerStart, At - IntegerStart);
		std::string_view FractionDigits;
		if (At < NumberText.size() && NumberText[At] == '.')
		{
			const size_t FractionStart = ++At;
			while (At < NumberText.size() && IsDigit(NumberText[At]))
			{
				++At;
			}
			FractionDigits = NumberText.substr(FractionStart, At - FractionStart);
		}
		int64_t Exponent = 0;
		if (At < NumberText.size() && (NumberText[At] == 'e' || NumberText[At] == 'E'))
		{
			++At;
			bool bNegativeExponent = false;
			if (At < NumberText.size() && (NumberText[At] == '+' || NumberText[At] == '-'))
			{
				bNegativeExponent = NumberText[At] == '-';
				++At;
			}
			while (At < NumberText.size() && IsDigit(NumberText[At]))
			{
				if (Exponent < ExponentCap)
				{
					Exponent = Exponent * 10 + (NumberText[At] - '0');
				}
				++At;
			}
			if (bNegativeExponent)
			{
				Exponent = -Exponent;
			}
		}
		if (IntegerDigits.empty() || At != NumberText.size())
		{
			return false;
		}

		// Walk the significant digits as one sequence across the '.'.
		const size_t DigitCount = IntegerDigits.size() + FractionDigits.size();
		const auto DigitAt = [&](size_t Index) { return Index < IntegerDigits.size() ? IntegerDigits[Index] : FractionDigits[Index - IntegerDigits.size()]; };
		size_t First = 0;
		while (First < DigitCount && DigitAt(First) == '0')
		{
			++First;
		}
		if (First == DigitCount)
		{
			// Zero in any spelling, negative zero included.
			if (Min > 0 || Max < 0)
			{
				return false;
			}
			OutValue = 0;
			return true;
		}
		size_t Last = DigitCount;
		while (DigitAt(Last - 1) == '0')
		{
			--Last;
		}
		Exponent += static_cast<int64_t>(DigitCount - Last) - static_cast<int64_t>(FractionDigits.size());
		if (Exponent < 0)
		{
			// The last significant digit sits after the point.
			return false;
		}
		const int64_t SignificantCount = static_cast<int64_t>(Last - First);
		if (SignificantCount + Exponent > std::numeric_limits<uint64_t>::digits10 + 1)
		{
			return false;
		}

		uint64_t Magnitude = 0;
		constexpr uint64_t MaxMagnitude = std::numeric_limits<uint64_t>::max();
		const auto Append = [&](unsigned Digit)
		{
			if (Magnitude > (MaxMagnitude - Digit) / 10)
			{
				return false;
			}
			Magnitude = Magnitude * 10 + Digit;
			return true;
		};
		for (size_t Index = First; Index < Last; ++Index)
		{
			if (!Append(static_cast<unsigned>(DigitAt(Index) - '0')))
			{
				return false;
			}
		}
		for (int64_t Zero = 0; Zero < Exponent; ++Zero)
		{
			if (!Append(0))
			{
				return false;
			}
		}

		if (bNegative)
		{
			// -(Min + 1) + 1 is |Min| without overflowing when Min is the lowest int64.
			const uint64_t MaxNegative = Min < 0 ? static_cast<uint64_t>(-(Min + 1)) + 1 : 0;
			if (Magnitude > MaxNegative)
			{
				return false;
			}
			OutValue = Magnitude == 0 ? 0 : -static_cast<int64_t>(Magnitude - 1) - 1;
		}
		else
		{
			if (Max < 0 || Magnitude > static_cast<uint64_t>(Max))
			{
				return false;
			}
			OutValue = static_cast<int64_t>(Magnitude);
		}
		return OutValue >= Min && OutValue <= Max;
	}
} // namespace StandInAssetsJson::Json
