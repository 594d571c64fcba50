/*
 * Holds the global editor engine and ties its editor subsystems to the editor's run. StartEditor
 * creates GEditor once and initializes the subsystems. StopEditor deinitializes them and clears
 * GEditor before deleting the engine, whose destructor deinitializes again.
 */
#include "Editor.h"
#include "StandIn/EditorLifecycle.h"
#include "UObject/UObjectGlobals.h"

UEditorEngine* GEditor = nullptr;

STANDIN_IMPLEMENT_CLASS(UEditorEngine, "EditorEngine", "/Script/UnrealEd", CLASS_Native | CLASS_Intrinsic)

UEditorEngine::~UEditorEngine()
{
	DeinitEditorSubsystems();
}

void UEditorEngine::InitEditorSubsystems()
{
	EditorSubsystemCollection.Initialize(this);
}

void UEditorEngine::DeinitEditorSubsystems()
{
	EditorSubsystemCollection.Deinitialize();
}

UEditorEngine* StandIn::StartEditor()
{
	if (!GEditor)
	{
		GEditor = NewObject<UEditorEngine>();
		GEditor->InitEditorSubsystems();
	}
	return GEditor;
}

void StandIn::StopEditor()
{
	if (GEditor)
	{
		UEditorEngine* Editor = GEditor;
		Editor->DeinitEditorSubsystems();
		GEditor = nullptr;
		delete Editor;
	}
}
