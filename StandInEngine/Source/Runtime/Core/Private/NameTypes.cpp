/*
 * Interns names in one process-wide table: each distinct spelling, compared without ASCII case,
 * gets a lasting index, and FName holds only that index. ToString returns the first spelling
 * stored for a folded key. Index 0 is "None", which is also what empty input and a failed
 * FNAME_Find lookup give.
 */
#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
	std::u16string Folded(std::u16string_view Text)
	{
		std::u16string Out(Text);
		for (TCHAR& C : Out)
		{
			if (C >= u'A' && C <= u'Z')
			{
				// Only ASCII letters are folded; any other character must match exactly.
				C = (TCHAR)(C + (u'a' - u'A'));
			}
		}
		return Out;
	}

	struct FNameTable
	{
		std::mutex Mutex;
		std::deque<std::u16string> Spellings{std::u16string(u"None")};
		std::unordered_map<std::u16string, uint32> IndexByFolded{{Folded(u"None"), 0}};

		static FNameTable& Get()
		{
			static FNameTable Table;
			return Table;
		}

		uint32 Find(std::u16string_view Text, EFindName FindType)
		{
			if (Text.empty())
			{
				return 0;
			}
			std::u16string Key = Folded(Text);
			std::lock_guard<std::mutex> Lock(Mutex);
			const auto It = IndexByFolded.find(Key);
			if (It != IndexByFolded.end())
			{
				return It->second;
			}
			if (FindType == FNAME_Find)
			{
				return 0;
			}
			// The new index equals the deque's size before the append, so indices stay dense and
			// each one names its own element.
			const uint32 NewIndex = (uint32)Spellings.size();
			Spellings.emplace_back(Text);
			IndexByFolded.emplace(std::move(Key), NewIndex);
			return NewIndex;
		}

		// A deque never moves its elements and spellings are never changed, so the view outlives
		// the lock; the lock only keeps the deque's own index steady while another name is added.
		std::u16string_view Spelling(uint32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Spellings[Index];
		}
	};
} // namespace

FName::FName(const WIDECHAR* Name, EFindName FindType)
    : Index(FNameTable::Get().Find(Name ? std::u16string_view(Name) : std::u16string_view(), FindType))
{
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
    : FName(FStringView(*FString(Name)), FindType)
{
}

FName::FName(FStringView Name, EFindName FindType)
    : Index(FNameTable::Get().Find(Name.GetStdView(), FindType))
{
}

FString FName::ToString() const
{
	return FString(FStringView(FNameTable::Get().Spelling(Index)));
}

FStringView FName::StandInGetView() const
{
	return FStringView(FNameTable::Get().Spelling(Index));
}
