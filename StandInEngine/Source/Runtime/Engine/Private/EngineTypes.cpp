/*
 * Builds the reflected EBlendMode enum once, on the first call, pairing each C++ identifier with
 * its value and returning the same UEnum on every later call.
 */
#include "Engine/EngineTypes.h"

#include "UObject/Class.h"

// Regular form: every name is the bare BLEND_ identifier exactly as declared, with the MAX entry
// placed where the declaration has it.
template <>
UEnum* StaticEnum<EBlendMode>()
{
	// The generated list keeps declaration order: the hidden aliases come after BLEND_MAX, so a
	// lookup by value finds the original name first.
	static UEnum* Enum = new UEnum(TEXT("EBlendMode"), TEXT("/Script/Engine"), UEnum::ECppForm::Regular,
	                               {
	                                   {TEXT("BLEND_Opaque"), BLEND_Opaque},
	                                   {TEXT("BLEND_Masked"), BLEND_Masked},
	                                   {TEXT("BLEND_Translucent"), BLEND_Translucent},
	                                   {TEXT("BLEND_Additive"), BLEND_Additive},
	                                   {TEXT("BLEND_Modulate"), BLEND_Modulate},
	                                   {TEXT("BLEND_AlphaComposite"), BLEND_AlphaComposite},
	                                   {TEXT("BLEND_AlphaHoldout"), BLEND_AlphaHoldout},
	                                   {TEXT("BLEND_TranslucentColoredTransmittance"), BLEND_TranslucentColoredTransmittance},
	                                   {TEXT("BLEND_MAX"), BLEND_MAX},
	                                   {TEXT("BLEND_TranslucentGreyTransmittance"), BLEND_TranslucentGreyTransmittance},
	                                   {TEXT("BLEND_ColoredTransmittanceOnly"), BLEND_ColoredTransmittanceOnly},
	                               });
	// Later calls skip construction and hand back this pointer.
	return Enum;
}
