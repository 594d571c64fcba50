#pragma once

#include "Containers/UnrealString.h"
#include "HAL/Platform.h"

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00:00, as the engine counts them.
struct CORE_API FDateTime
{
public:
	FDateTime() = default;
	FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	static FDateTime Now();
	static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);
	static bool IsLeapYear(int32 Year);
	static int32 DaysInMonth(int32 Year, int32 Month);
	// "yyyy.mm.dd-hh.mm.ss" with an optional ":mmm", the engine's default text form.
	static bool Parse(const FString& DateTimeString, FDateTime& OutDateTime);
	// "yyyy-mm-ddThh:mm:ss" with an optional ".mmm"; no time zone.
	static bool ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime);

	FString ToString() const;
	FString ToString(const TCHAR* Format) const;

	int32 GetYear() const;
	int32 GetMonth() const;
	int32 GetDay() const;
	int32 GetHour() const { return (int32)((Ticks / 36000000000LL) % 24); }
	int32 GetHour12() const;
	int32 GetMinute() const { return (int32)((Ticks / 600000000LL) % 60); }
	int32 GetSecond() const { return (int32)((Ticks / 10000000LL) % 60); }
	int32 GetMillisecond() const { return (int32)((Ticks / 10000LL) % 1000); }
	int32 GetDayOfYear() const;

	friend bool operator==(const FDateTime& A, const FDateTime& B) { return A.Ticks == B.Ticks; }

private:
	void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;

	int64 Ticks = 0;
};
