#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/Object.h"

// The editor engine: here only what owns the editor subsystems.
class UNREALED_API UEditorEngine : public UObject
{
	STANDIN_DECLARE_CLASS(UEditorEngine, UObject, UNREALED_API)

public:
	virtual ~UEditorEngine() override;

	// Creates the editor subsystems, as the engine does once the editor has started.
	void InitEditorSubsystems();
	// Destroys them, as the engine does when the editor shuts down.
	void DeinitEditorSubsystems();

	template <typename TEditorSubsystemClass>
	TEditorSubsystemClass* GetEditorSubsystem() const
	{
		return EditorSubsystemCollection.GetSubsystem<TEditorSubsystemClass>(TEditorSubsystemClass::StaticClass());
	}

	template <typename TEditorSubsystemClass>
	TArray<TEditorSubsystemClass*> GetEditorSubsystemArrayCopy() const
	{
		return EditorSubsystemCollection.GetSubsystemArrayCopy<TEditorSubsystemClass>(TEditorSubsystemClass::StaticClass());
	}

private:
	FSubsystemCollection<UEditorSubsystem> EditorSubsystemCollection;
};
