#pragma once

// Stand-in only: what the editor's details panel does with the text a user types into a property's
// row. The engine does this in its property editor widgets; the stand-in editor and tests need it
// without them.
#include "CoreMinimal.h"

class FProperty;
class UObject;

namespace StandIn
{
	// Parses the text for the property and stores it in the object, as committing a row of the
	// details panel does: numbers for number properties, true/false for booleans; a number is then
	// clamped, silently, to the property's ClampMin/ClampMax. Text that does not parse, a property
	// the panel would not let the user edit, or one the object does not have is an error: nothing
	// is stored, false is returned and OutError says why.
	COREUOBJECT_API bool SetPropertyValueFromText(UObject* Object, const FProperty* Property, const FString& Text, FString& OutError);
} // namespace StandIn
