using UnrealBuildTool;

public class KestraneQORIN : ModuleRules
{
	public KestraneQORIN(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(
			new string[]
			{
				"Core",
				"CoreUObject",
				"Engine",
				"EditorSubsystem",
			});

		// AssetRegistry and LevelEditor are also loaded by name at run time; they are listed so that
		// their headers are found and their exported calls link.
		PrivateDependencyModuleNames.AddRange(
			new string[]
			{
				"UnrealEd",
				"Slate",
				"SlateCore",
				"Projects",
				"AssetRegistry",
				"LevelEditor",
				"Json",
			});
	}
}
