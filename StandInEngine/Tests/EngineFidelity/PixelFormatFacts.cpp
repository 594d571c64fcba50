// Facts about Core's pixel-format table, which size estimates read instead of an RHI.
#include "CoreMinimal.h"
#include "PixelFormat.h"

#include <type_traits>

// decltype on the global gives its exact declared type, so this fails if the table became a
// pointer, changed its element type or had a bound other than PF_MAX; any EPixelFormat below
// PF_MAX may therefore index it.
static_assert(std::is_same_v<decltype(GPixelFormats), FPixelFormatInfo[PF_MAX]>, "GPixelFormats is a global array of FPixelFormatInfo indexed by EPixelFormat up to PF_MAX");
static_assert(std::is_same_v<decltype(FPixelFormatInfo::Name), const TCHAR*>, "FPixelFormatInfo::Name is a const TCHAR* (the short name, not the identifier)");
static_assert(std::is_same_v<decltype(FPixelFormatInfo::UnrealFormat), EPixelFormat>, "FPixelFormatInfo::UnrealFormat is the EPixelFormat the entry describes");
// One assert covers all five members, so its failure does not say which of them changed type.
static_assert(std::is_same_v<decltype(FPixelFormatInfo::BlockSizeX), int32> && std::is_same_v<decltype(FPixelFormatInfo::BlockSizeY), int32> &&
                  std::is_same_v<decltype(FPixelFormatInfo::BlockSizeZ), int32> && std::is_same_v<decltype(FPixelFormatInfo::BlockBytes), int32> &&
                  std::is_same_v<decltype(FPixelFormatInfo::NumComponents), int32>,
              "FPixelFormatInfo::BlockSizeX/Y/Z, BlockBytes and NumComponents are int32");
static_assert(std::is_same_v<decltype(FPixelFormatInfo::Supported), uint8>, "FPixelFormatInfo::Supported is a uint8 (a one-bit field)");
// Taking the member's address and comparing the whole pointer-to-member type pins both parameter
// types, the uint64 result and const at once; a second overload would make the address ambiguous
// and stop this from compiling.
static_assert(std::is_same_v<decltype(&FPixelFormatInfo::Get2DImageSizeInBytes), uint64 (FPixelFormatInfo::*)(uint32, uint32) const>,
              "FPixelFormatInfo::Get2DImageSizeInBytes(uint32 Width, uint32 Height) is const and returns uint64");
static_assert(std::is_same_v<decltype(&FPixelFormatInfo::Get2DTextureSizeInBytes), uint64 (FPixelFormatInfo::*)(uint32, uint32, uint32) const>,
              "FPixelFormatInfo::Get2DTextureSizeInBytes(uint32 Width, uint32 Height, uint32 MipCount) is const and returns uint64");
// The second half orders the enumerators, so PF_B5G5R5A1_UNORM is below PF_MAX and indexes
// GPixelFormats in bounds; a uint8 base means no format value exceeds 255.
static_assert(std::is_same_v<std::underlying_type_t<EPixelFormat>, uint8> && PF_MAX > PF_B5G5R5A1_UNORM,
              "EPixelFormat is a uint8 enum whose PF_MAX follows every format the stand-in knows");
