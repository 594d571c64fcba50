/*
 * Stores a date and time as a count of 100-nanosecond ticks from the start of year 1. It builds
 * that count from calendar fields, turns it back into them, formats it with %-codes and parses two
 * fixed text layouts. Now reads a replaceable clock source under a mutex and falls back to the
 * system's local time when none is set, so callers can freeze or script time through the StandIn
 * functions. Both parsers share ParseLayout, which checks the fields with Validate before building
 * the value.
 */
#include "Misc/DateTime.h"

#include "StandIn/LocalClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace
{
	constexpr int64 TicksPerMillisecond = 10000LL;
	constexpr int64 TicksPerSecond = 10000000LL;
	constexpr int64 TicksPerDay = 864000000000LL;

	// Guards ClockSource. Now holds it while calling the source, so a source must not call Now or
	// SetLocalClock itself.
	std::mutex ClockMutex;
	std::function<FDateTime()> ClockSource;

	FDateTime FromSystemClock(bool bLocal)
	{
		const auto SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
		const int64 Microseconds = std::chrono::duration_cast<std::chrono::microseconds>(SinceEpoch).count();
		// Whole seconds go to the C calendar functions, and the milliseconds come from the
		// microsecond remainder: 1500123 microseconds gives 1 second and millisecond 500.
		const time_t Seconds = (time_t)(Microseconds / 1000000);
		std::tm Parts{};
		if (bLocal)
		{
			localtime_r(&Seconds, &Parts);
		}
		else
		{
			gmtime_r(&Seconds, &Parts);
		}
		return FDateTime(Parts.tm_year + 1900, Parts.tm_mon + 1, Parts.tm_mday, Parts.tm_hour, Parts.tm_min, Parts.tm_sec, (int32)((Microseconds / 1000) % 1000));
	}

	bool ReadDigits(const TCHAR*& Cursor, int32 Count, int32& OutValue)
	{
		OutValue = 0;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The terminator fails this check, so text that ends early stops here and nothing past
			// it is read; the cursor moves only when all Count digits were read.
			if (Cursor[Index] < u'0' || Cursor[Index] > u'9')
			{
				return false;
			}
			OutValue = OutValue * 10 + (Cursor[Index] - u'0');
		}
		Cursor += Count;
		return true;
	}

	bool ReadSeparator(const TCHAR*& Cursor, TCHAR Separator)
	{
		if (*Cursor != Separator)
		{
			return false;
		}
		++Cursor;
		return true;
	}

	// Shared by both parsers: digits and separators in a fixed layout, an optional millisecond part.
	bool ParseLayout(const TCHAR* Text, TCHAR DateSep, TCHAR Middle, TCHAR TimeSep, TCHAR MillisecondSep, FDateTime& OutDateTime)
	{
		int32 Year, Month, Day, Hour, Minute, Second, Millisecond = 0;
		const TCHAR* C = Text;
		if (!(ReadDigits(C, 4, Year) && ReadSeparator(C, DateSep) && ReadDigits(C, 2, Month) && ReadSeparator(C, DateSep) && ReadDigits(C, 2, Day) && ReadSeparator(C, Middle) &&
		      ReadDigits(C, 2, Hour) && ReadSeparator(C, TimeSep) && ReadDigits(C, 2, Minute) && ReadSeparator(C, TimeSep) && ReadDigits(C, 2, Second)))
		{
			return false;
		}
		// The millisecond part is taken only when its separator follows the seconds, and then it
		// must be exactly three digits.
		if (*C == MillisecondSep && !(ReadSeparator(C, MillisecondSep) && ReadDigits(C, 3, Millisecond)))
		{
			return false;
		}
		// Any trailing character makes the parse fail, as do fields out of range such as day 30 in
		// month 2.
		if (*C != 0 || !FDateTime::Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
		{
			return false;
		}
		OutDateTime = FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
		return true;
	}
} // namespace

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	int32 TotalDays = 0;
	// The leap day is added only for months after February; year and month then become zero-based
	// for the whole-year count and the table. Year 4, Month 3, Day 1 gives 1 + 1095 + 59 + 0 =
	// 1155 days.
	if (Month > 2 && IsLeapYear(Year))
	{
		++TotalDays;
	}
	--Year;
	--Month;
	TotalDays += Year * 365 + Year / 4 - Year / 100 + Year / 400;
	static const int32 DaysToMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
	TotalDays += DaysToMonth[Month];
	TotalDays += Day - 1;
	Ticks = TotalDays * TicksPerDay + Hour * 3600 * TicksPerSecond + Minute * 60 * TicksPerSecond + Second * TicksPerSecond + Millisecond * TicksPerMillisecond;
}

bool FDateTime::IsLeapYear(int32 Year)
{
	return (Year % 4 == 0) && (Year % 100 != 0 || Year % 400 == 0);
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	static const int32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	return (Month == 2 && IsLeapYear(Year)) ? 29 : Days[Month - 1];
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 &&
	       Second >= 0 && Second <= 59 && Millisecond >= 0 && Millisecond <= 999;
}

FDateTime FDateTime::Now()
{
	{
		std::lock_guard<std::mutex> Lock(ClockMutex);
		if (ClockSource)
		{
			return ClockSource();
		}
	}
	return FromSystemClock(true);
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	// Civil-from-days over the proleptic Gregorian calendar.
	int32 I, J, K, L, N;
	// The day count plus a fixed offset is split by integer steps into year, month and day; Ticks
	// of 0 gives N = 49, I = 0, K = 1, J = 1, so year 1, month 1, day 1.
	L = (int32)(Ticks / TicksPerDay + 1721425.5 + 0.5) + 68569;
	N = 4 * L / 146097;
	L = L - (146097 * N + 3) / 4;
	I = 4000 * (L + 1) / 1461001;
	L = L - 1461 * I / 4 + 31;
	J = 80 * L / 2447;
	K = L - 2447 * J / 80;
	L = J / 11;
	J = J + 2 - 12 * L;
	I = 100 * (N - 49) + I + L;
	OutYear = I;
	OutMonth = J;
	OutDay = K;
}

int32 FDateTime::GetYear() const
{
	// Each of these getters converts the whole date again; a caller needing several fields can
	// call GetDate once.
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Year;
}

int32 FDateTime::GetMonth() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Month;
}

int32 FDateTime::GetDay() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Day;
}

int32 FDateTime::GetHour12() const
{
	const int32 Hour = GetHour();
	// Hour 0 shows as 12, hours 13 to 23 as 1 to 11, and hours 1 to 12 unchanged.
	return Hour < 1 ? 12 : (Hour > 12 ? Hour - 12 : Hour);
}

int32 FDateTime::GetDayOfYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	// Adds the lengths of the earlier months to the day, so the result starts at 1; Month 3, Day 1
	// in a leap year gives 31 + 29 + 1 = 61.
	for (int32 M = 1; M < Month; ++M)
	{
		Day += DaysInMonth(Year, M);
	}
	return Day;
}

FString FDateTime::ToString() const
{
	return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	for (const TCHAR* C = Format; C && *C; ++C)
	{
		// A lone '%' at the end is copied as is, and an unknown code after '%' is copied without
		// the '%', so '%%' yields one '%'.
		if (*C != u'%' || C[1] == 0)
		{
			Result.AppendChar(*C);
			continue;
		}
		++C;
		switch (*C)
		{
		case u'a':
			Result += GetHour() < 12 ? TEXT("am") : TEXT("pm");
			break;
		case u'A':
			Result += GetHour() < 12 ? TEXT("AM") : TEXT("PM");
			break;
		case u'd':
			Result += FString::Printf(TEXT("%02i"), GetDay());
			break;
		case u'D':
			Result += FString::Printf(TEXT("%03i"), GetDayOfYear());
			break;
		case u'm':
			Result += FString::Printf(TEXT("%02i"), GetMonth());
			break;
		case u'y':
			Result += FString::Printf(TEXT("%02i"), GetYear() % 100);
			break;
		case u'Y':
			Result += FString::Printf(TEXT("%04i"), GetYear());
			break;
		case u'h':
			Result += FString::Printf(TEXT("%02i"), GetHour12());
			break;
		case u'H':
			Result += FString::Printf(TEXT("%02i"), GetHour());
			break;
		case u'M':
			Result += FString::Printf(TEXT("%02i"), GetMinute());
			break;
		case u'S':
			Result += FString::Printf(TEXT("%02i"), GetSecond());
			break;
		case u's':
			Result += FString::Printf(TEXT("%03i"), GetMillisecond());
			break;
		default:
			Result.AppendChar(*C);
			break;
		}
	}
	return Result;
}

bool FDateTime::Parse(const FString& DateTimeString, FDateTime& OutDateTime)
{
	return ParseLayout(*DateTimeString, u'.', u'-', u'.', u':', OutDateTime);
}

bool FDateTime::ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime)
{
	return DateTimeString && ParseLayout(DateTimeString, u'-', u'T', u':', u'.', OutDateTime);
}

void StandIn::FreezeLocalTime(const FDateTime& Time)
{
	// The time is captured by value, so every later Now returns exactly it until the clock is
	// changed.
	SetLocalClock([Time]() { return Time; });
}

void StandIn::SetLocalClock(std::function<FDateTime()> Source)
{
	std::lock_guard<std::mutex> Lock(ClockMutex);
	ClockSource = std::move(Source);
}

void StandIn::ResetLocalClock()
{
	SetLocalClock(nullptr);
}
