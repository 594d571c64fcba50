#pragma once

#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "HAL/Platform.h"

enum class EName : uint32
{
	None = 0,
};
inline constexpr EName NAME_None = EName::None;

enum EFindName
{
	FNAME_Find,
	FNAME_Add,
};

// An interned, case-insensitive name. The first spelling registered is the one ToString shows.
class CORE_API FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName) {}
	FName(const WIDECHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(FStringView Name, EFindName FindType = FNAME_Add);

	FString ToString() const;
	// Stand-in: the spelling itself, which lives as long as the process.
	FStringView StandInGetView() const;
	bool IsNone() const { return Index == 0; }
	// The index is stable for the life of the process; equal names share it.
	uint32 GetComparisonIndex() const { return Index; }

	friend bool operator==(FName A, FName B) { return A.Index == B.Index; }

private:
	uint32 Index = 0;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex() * 2654435761u;
}
