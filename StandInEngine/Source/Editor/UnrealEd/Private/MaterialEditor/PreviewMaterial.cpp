/*
 * Registers the UPreviewMaterial class in the /Script/UnrealEd package.
 */
#include "MaterialEditor/PreviewMaterial.h"

STANDIN_IMPLEMENT_CLASS(UPreviewMaterial, "PreviewMaterial", "/Script/UnrealEd", CLASS_Native | CLASS_Intrinsic)
