using UnrealBuildTool;

public class AddOnly : ModuleRules
{
	public AddOnly(ReadOnlyTargetRules Target) : base(Target)
	{
		PrivateDependencyModuleNames.Add("Core");
	}
}
