/*
 * Builds the reflected enums for the texture mip generation and power-of-two settings. Each is one
 * UEnum object, made on the first call and returned from then on. Every entry pairs the C++
 * identifier with its value, listed in declaration order and ending with a MAX entry.
 */
#include "Engine/TextureDefines.h"
#include "UObject/Class.h"

// Regular form, matching the bare TMGS_ names given for each entry.
template <>
UEnum* StaticEnum<TextureMipGenSettings>()
{
	// A function-local static, built once on the first call; the language makes that
	// initialisation thread-safe, and later calls return the same object.
	static UEnum* Enum = new UEnum(TEXT("TextureMipGenSettings"), TEXT("/Script/Engine"), UEnum::ECppForm::Regular,
	                               {
	                                   {TEXT("TMGS_FromTextureGroup"), TMGS_FromTextureGroup},
	                                   {TEXT("TMGS_SimpleAverage"), TMGS_SimpleAverage},
	                                   {TEXT("TMGS_Sharpen0"), TMGS_Sharpen0},
	                                   {TEXT("TMGS_Sharpen1"), TMGS_Sharpen1},
	                                   {TEXT("TMGS_Sharpen2"), TMGS_Sharpen2},
	                                   {TEXT("TMGS_Sharpen3"), TMGS_Sharpen3},
	                                   {TEXT("TMGS_Sharpen4"), TMGS_Sharpen4},
	                                   {TEXT("TMGS_Sharpen5"), TMGS_Sharpen5},
	                                   {TEXT("TMGS_Sharpen6"), TMGS_Sharpen6},
	                                   {TEXT("TMGS_Sharpen7"), TMGS_Sharpen7},
	                                   {TEXT("TMGS_Sharpen8"), TMGS_Sharpen8},
	                                   {TEXT("TMGS_Sharpen9"), TMGS_Sharpen9},
	                                   {TEXT("TMGS_Sharpen10"), TMGS_Sharpen10},
	                                   {TEXT("TMGS_NoMipmaps"), TMGS_NoMipmaps},
	                                   {TEXT("TMGS_LeaveExistingMips"), TMGS_LeaveExistingMips},
	                                   {TEXT("TMGS_Blur1"), TMGS_Blur1},
	                                   {TEXT("TMGS_Blur2"), TMGS_Blur2},
	                                   {TEXT("TMGS_Blur3"), TMGS_Blur3},
	                                   {TEXT("TMGS_Blur4"), TMGS_Blur4},
	                                   {TEXT("TMGS_Blur5"), TMGS_Blur5},
	                                   {TEXT("TMGS_Unfiltered"), TMGS_Unfiltered},
	                                   {TEXT("TMGS_Angular"), TMGS_Angular},
	                                   {TEXT("TMGS_MAX"), TMGS_MAX},
	                               });
	return Enum;
}

// Same once-only construction as the mip generation enum; the MAX entry's value is written as a
// plain number rather than an enumerator.
template <>
UEnum* StaticEnum<ETexturePowerOfTwoSetting::Type>()
{
	// A namespaced enum: its entries' full names carry the namespace, the short names do not.
	static UEnum* Enum = new UEnum(TEXT("ETexturePowerOfTwoSetting"), TEXT("/Script/Engine"), UEnum::ECppForm::Namespaced,
	                               {
	                                   {TEXT("ETexturePowerOfTwoSetting::None"), ETexturePowerOfTwoSetting::None},
	                                   {TEXT("ETexturePowerOfTwoSetting::PadToPowerOfTwo"), ETexturePowerOfTwoSetting::PadToPowerOfTwo},
	                                   {TEXT("ETexturePowerOfTwoSetting::PadToSquarePowerOfTwo"), ETexturePowerOfTwoSetting::PadToSquarePowerOfTwo},
	                                   {TEXT("ETexturePowerOfTwoSetting::StretchToPowerOfTwo"), ETexturePowerOfTwoSetting::StretchToPowerOfTwo},
	                                   {TEXT("ETexturePowerOfTwoSetting::StretchToSquarePowerOfTwo"), ETexturePowerOfTwoSetting::StretchToSquarePowerOfTwo},
	                                   {TEXT("ETexturePowerOfTwoSetting::ResizeToSpecificResolution"), ETexturePowerOfTwoSetting::ResizeToSpecificResolution},
	                                   {TEXT("ETexturePowerOfTwoSetting::ETexturePowerOfTwoSetting_MAX"), 6},
	                               });
	// Every call returns the object built on the first one, so callers holding the pointer all see
	// the same enum.
	return Enum;
}
