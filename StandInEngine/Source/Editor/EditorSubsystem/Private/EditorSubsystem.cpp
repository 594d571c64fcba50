/*
 * Registers the abstract UEditorSubsystem class in the /Script/EditorSubsystem package.
 */
#include "EditorSubsystem.h"

STANDIN_IMPLEMENT_CLASS(UEditorSubsystem, "EditorSubsystem", "/Script/EditorSubsystem", CLASS_Native | CLASS_Intrinsic | CLASS_Abstract)
