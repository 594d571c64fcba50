/*
 * Gives the engine's TSharedRef, TSharedPtr and TWeakPtr over std::shared_ptr and std::weak_ptr.
 * Each holds one std pointer, and every conversion between them copies that pointer through
 * GetStdPtr, so all of them share one control block and one count. Mode is carried only in the
 * type: the counting is std::shared_ptr's whatever Mode says. TSharedRef asserts it is not null
 * when built from a raw proxy or a std pointer, and those asserts vanish where NDEBUG is defined.
 */
#pragma once

#include "HAL/Platform.h"

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

// The engine's shared pointers over std::shared_ptr, whose reference counts are thread-safe as the
// engine's default mode is.
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1,
};

// The default Mode is given once here; the definitions below must not repeat it.
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;

namespace SharedPointerInternals
{
	// What MakeShareable returns: a raw pointer on its way to becoming shared.
	template <class ObjectType>
	struct TRawPtrProxy
	{
		ObjectType* Object;
	};
} // namespace SharedPointerInternals

// Takes no ownership by itself: converting the proxy to a TSharedRef or TSharedPtr does, and an
// object whose proxy is never converted stays unowned.
template <class ObjectType>
SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType>{InObject};
}

template <class ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	// The requires clause allows only conversions a raw pointer would make implicitly, such as
	// derived to base or to const.
	template <class OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedRef(const TSharedRef<OtherType, Mode>& Other)
	    : Ptr(Other.GetStdPtr())
	{
	}
	// A new control block is made here, so the object must not already be owned by another shared
	// pointer, or two owners would each delete it.
	template <class OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedRef(SharedPointerInternals::TRawPtrProxy<OtherType> Proxy)
	    : Ptr(Proxy.Object)
	{
		assert(Ptr);
	}
	explicit TSharedRef(std::shared_ptr<ObjectType> InPtr)
	    : Ptr(std::move(InPtr))
	{
		assert(Ptr);
	}

	ObjectType& Get() const { return *Ptr; }
	ObjectType& operator*() const { return *Ptr; }
	ObjectType* operator->() const { return Ptr.get(); }
	// Weak pointers are not counted: a ref with weak observers is still unique.
	bool IsUnique() const { return Ptr.use_count() == 1; }
	int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	// The result shares this ref's count, so while it lives GetSharedReferenceCount is one higher.
	TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	const std::shared_ptr<ObjectType>& GetStdPtr() const { return Ptr; }

	// Equal when both point at the same object, not when the objects compare equal.
	friend bool operator==(const TSharedRef& A, const TSharedRef& B) { return A.Ptr == B.Ptr; }

private:
	std::shared_ptr<ObjectType> Ptr;
};

template <class ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	TSharedPtr(TYPE_OF_NULLPTR) {}
	template <class OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedPtr<OtherType, Mode>& Other)
	    : Ptr(Other.GetStdPtr())
	{
	}
	template <class OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(const TSharedRef<OtherType, Mode>& Other)
	    : Ptr(Other.GetStdPtr())
	{
	}
	// A proxy holding null gives an empty pointer here, where TSharedRef would assert.
	template <class OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TSharedPtr(SharedPointerInternals::TRawPtrProxy<OtherType> Proxy)
	    : Ptr(Proxy.Object)
	{
	}
	explicit TSharedPtr(std::shared_ptr<ObjectType> InPtr)
	    : Ptr(std::move(InPtr))
	{
	}

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return Ptr != nullptr; }
	bool IsUnique() const { return Ptr.use_count() == 1; }
	int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	void Reset() { Ptr.reset(); }
	ObjectType* Get() const { return Ptr.get(); }
	ObjectType& operator*() const { return *Ptr; }
	ObjectType* operator->() const { return Ptr.get(); }
	// The caller must know the pointer is set; an empty one trips the assert.
	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		assert(Ptr);
		return TSharedRef<ObjectType, Mode>(Ptr);
	}
	const std::shared_ptr<ObjectType>& GetStdPtr() const { return Ptr; }

	friend bool operator==(const TSharedPtr& A, const TSharedPtr& B) { return A.Ptr == B.Ptr; }
	// Under C++20 comparison rewriting this also serves nullptr == A.
	friend bool operator==(const TSharedPtr& A, TYPE_OF_NULLPTR) { return A.Ptr == nullptr; }

private:
	std::shared_ptr<ObjectType> Ptr;
};

template <class ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	TWeakPtr() = default;
	template <class OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared)
	    : Ptr(Shared.GetStdPtr())
	{
	}
	template <class OtherType>
	requires std::is_convertible_v<OtherType*, ObjectType*> TWeakPtr(const TSharedRef<OtherType, Mode>& Shared)
	    : Ptr(Shared.GetStdPtr())
	{
	}
	// Empty when the last owner has already let go; otherwise the result keeps the object alive.
	TSharedPtr<ObjectType, Mode> Pin() const { return TSharedPtr<ObjectType, Mode>(Ptr.lock()); }
	// True can go stale if the last owner lets go on another thread; Pin and test the result
	// instead.
	bool IsValid() const { return !Ptr.expired(); }
	void Reset() { Ptr.reset(); }

private:
	std::weak_ptr<ObjectType> Ptr;
};

// shared_from_this needs the object already owned by a std::shared_ptr, as MakeShared or a
// converted MakeShareable proxy gives; before that it throws std::bad_weak_ptr.
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	TSharedRef<ObjectType, Mode> AsShared() { return TSharedRef<ObjectType, Mode>(this->shared_from_this()); }
	TSharedRef<const ObjectType, Mode> AsShared() const { return TSharedRef<const ObjectType, Mode>(this->shared_from_this()); }
};

template <typename InObjectType, ESPMode InMode = ESPMode::ThreadSafe, typename... InArgTypes>
TSharedRef<InObjectType, InMode> MakeShared(InArgTypes&&... Args)
{
	// std::make_shared puts the object and its count in one allocation.
	return TSharedRef<InObjectType, InMode>(std::make_shared<InObjectType>(std::forward<InArgTypes>(Args)...));
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	// The cast is unchecked, and the result shares ownership with the source.
	return TSharedPtr<CastToType, Mode>(std::static_pointer_cast<CastToType>(InSharedPtr.GetStdPtr()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(std::static_pointer_cast<CastToType>(InSharedRef.GetStdPtr()));
}
