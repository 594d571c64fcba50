using UnrealBuildTool;

public class Commented : ModuleRules
{
	public Commented(ReadOnlyTargetRules Target) : base(Target)
	{
		// PrivateDependencyModuleNames.Add("Old") was here before the list below.
		PrivateDependencyModuleNames.AddRange(
			new string[]
			{
				"Core",
				/* "Disabled", */
				"Slate",
			});
	}
}
