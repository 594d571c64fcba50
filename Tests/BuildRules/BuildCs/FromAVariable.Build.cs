using UnrealBuildTool;

public class FromAVariable : ModuleRules
{
	public FromAVariable(ReadOnlyTargetRules Target) : base(Target)
	{
		string[] EditorModules = { "UnrealEd" };
		PrivateDependencyModuleNames.AddRange(new string[] { "Core" }.Concat(EditorModules));
	}
}
