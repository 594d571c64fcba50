using UnrealBuildTool;

public class ListedTwice : ModuleRules
{
	public ListedTwice(ReadOnlyTargetRules Target) : base(Target)
	{
		PrivateDependencyModuleNames.AddRange(new string[] { "Core" });
		PrivateDependencyModuleNames.AddRange(new string[] { "Slate" });
	}
}
