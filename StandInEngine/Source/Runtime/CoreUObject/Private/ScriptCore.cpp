#include "UObject/Class.h"
#include "UObject/Object.h"

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	// The thunk casts the object to the function's class; any other object would be misread.
	check(IsA(Function->GetOuterUClass()));
	FFrame NewStack(this, Function, Parms);
	Function->Invoke(this, NewStack, nullptr);
}
