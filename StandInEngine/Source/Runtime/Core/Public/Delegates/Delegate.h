/*
 * Implements single-cast delegates as a type-erased std::function Invoker that captures the target
 * and any payload, plus an optional Alive check. Each Create function builds a new delegate, and
 * each Bind function replaces *this with one. Payload values are stored in a tuple at bind time
 * and passed after the call's own parameters when Execute runs. Only shared-pointer bindings set
 * Alive, which is how a destroyed target reads as unbound.
 */
#pragma once

#include "Templates/SharedPointer.h"

#include <functional>
#include <tuple>
#include <utility>

template <typename FuncType, typename UserPolicy = void>
class TDelegate;

// A single-cast delegate over std::function. Raw bindings do not own their object (as CreateRaw),
// shared-pointer bindings hold it weakly and are unbound once it is gone (as CreateSP).
template <typename RetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<RetValType(ParamTypes...), UserPolicy>
{
public:
	TDelegate() = default;

	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(UserClass* InUserObject, RetValType (UserClass::*InFunc)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		TDelegate Result;
		// make_tuple stores decayed copies of the payload. std::apply expands them after the call
		// parameters, so binding the payload 5 to a method taking (int, int) with ParamTypes (int)
		// calls Obj->F(Param, 5).
		Result.Invoker = [InUserObject, InFunc, Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{ return std::apply([&](const auto&... Var) -> RetValType { return (InUserObject->*InFunc)(std::forward<ParamTypes>(Params)..., Var...); }, Payload); };
		return Result;
	}
	template <typename UserClass, typename... VarTypes>
	static TDelegate CreateRaw(const UserClass* InUserObject, RetValType (UserClass::*InFunc)(ParamTypes..., std::decay_t<VarTypes>...) const, VarTypes&&... Vars)
	{
		TDelegate Result;
		Result.Invoker = [InUserObject, InFunc, Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{ return std::apply([&](const auto&... Var) -> RetValType { return (InUserObject->*InFunc)(std::forward<ParamTypes>(Params)..., Var...); }, Payload); };
		return Result;
	}
	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObject, RetValType (UserClass::*InFunc)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		TDelegate Result;
		TWeakPtr<UserClass, Mode> Weak(InUserObject);
		// Alive reports whether the weak target still exists, so IsBound turns false once the last
		// shared reference goes away.
		Result.Alive = [Weak]() { return Weak.IsValid(); };
		Result.Invoker = [Weak, InFunc, Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) -> RetValType
		{
			// The pinned pointer keeps the object alive for the length of the call; the object
			// must still exist, which IsBound confirms.
			TSharedPtr<UserClass, Mode> Pinned = Weak.Pin();
			return std::apply([&](const auto&... Var) -> RetValType { return (Pinned.Get()->*InFunc)(std::forward<ParamTypes>(Params)..., Var...); }, Payload);
		};
		return Result;
	}
	template <typename FunctorType, typename... VarTypes>
	static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		TDelegate Result;
		// The lambda is mutable so the functor and the payload may change across calls, and state
		// captured by value persists between executions.
		Result.Invoker = [Functor = std::forward<FunctorType>(InFunctor), Payload = std::make_tuple(std::forward<VarTypes>(Vars)...)](ParamTypes... Params) mutable -> RetValType
		{ return std::apply([&](auto&... Var) -> RetValType { return Functor(std::forward<ParamTypes>(Params)..., Var...); }, Payload); };
		return Result;
	}
	template <typename... VarTypes>
	static TDelegate CreateStatic(RetValType (*InFunc)(ParamTypes..., std::decay_t<VarTypes>...), VarTypes&&... Vars)
	{
		// A function pointer is itself a callable, so static functions reuse the lambda path.
		return CreateLambda(InFunc, std::forward<VarTypes>(Vars)...);
	}

	template <typename... ArgTypes>
	void BindRaw(ArgTypes&&... Args)
	{
		*this = CreateRaw(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindSP(ArgTypes&&... Args)
	{
		*this = CreateSP(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindLambda(ArgTypes&&... Args)
	{
		*this = CreateLambda(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindStatic(ArgTypes&&... Args)
	{
		*this = CreateStatic(std::forward<ArgTypes>(Args)...);
	}

	// An empty Invoker or an expired shared-pointer target counts as unbound; Alive is empty for
	// raw, lambda and static bindings.
	bool IsBound() const { return Invoker && (!Alive || Alive()); }
	void Unbind()
	{
		Invoker = nullptr;
		Alive = nullptr;
	}
	// Does not check IsBound, and an empty std::function throws std::bad_function_call when
	// called.
	RetValType Execute(ParamTypes... Params) const { return Invoker(std::forward<ParamTypes>(Params)...); }
	// Restricted to void returns because an unbound delegate has no value to return; the result
	// says whether the call happened.
	bool ExecuteIfBound(ParamTypes... Params) const requires std::is_void_v<RetValType>
	{
		if (!IsBound())
		{
			return false;
		}
		Invoker(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	std::function<RetValType(ParamTypes...)> Invoker;
	std::function<bool()> Alive;
};

template <typename RetValType>
using TBaseDelegate_NoParams = TDelegate<RetValType()>;
template <typename RetValType, typename Param1Type>
using TBaseDelegate_OneParam = TDelegate<RetValType(Param1Type)>;

typedef TDelegate<void()> FSimpleDelegate;

#define DECLARE_DELEGATE(DelegateName) typedef TDelegate<void()> DelegateName;
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TDelegate<void(Param1Type)> DelegateName;
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) typedef TDelegate<void(Param1Type, Param2Type)> DelegateName;
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) typedef TDelegate<RetValType()> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type) typedef TDelegate<RetValType(Param1Type)> DelegateName;
