#include "UObject/SoftObjectPath.h"

void FSoftObjectPath::AppendString(FString& Builder) const
{
	if (AssetPath.IsNull())
	{
		return;
	}
	// Grown once: a scan may append a path for every asset it lists, often into one reused buffer.
	const FName PackageName = AssetPath.GetPackageName();
	const FName AssetName = AssetPath.GetAssetName();
	const FStringView Package = PackageName.StandInGetView();
	const FStringView Asset = AssetName.IsNone() ? FStringView() : AssetName.StandInGetView();
	Builder.Reserve(Builder.Len() + Package.Len() + (AssetName.IsNone() ? 0 : 1 + Asset.Len()) + (SubPathString.IsEmpty() ? 0 : 1 + SubPathString.Len()));
	Builder.Append(Package);
	if (!AssetName.IsNone())
	{
		Builder.AppendChar(TEXT('.'));
		Builder.Append(Asset);
	}
	if (!SubPathString.IsEmpty())
	{
		Builder.AppendChar(TEXT(':'));
		Builder.Append(SubPathString);
	}
}
