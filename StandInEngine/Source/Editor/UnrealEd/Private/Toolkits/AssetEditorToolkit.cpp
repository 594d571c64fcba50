#include "Toolkits/AssetEditorToolkit.h"

FExtensibilityManager::~FExtensibilityManager() = default;

void FExtensibilityManager::AddExtender(TSharedPtr<FExtender> Extender)
{
	Extenders.Add(Extender);
}

void FExtensibilityManager::RemoveExtender(TSharedPtr<FExtender> Extender)
{
	Extenders.Remove(Extender);
}

TSharedPtr<FExtender> FExtensibilityManager::GetAllExtenders()
{
	return FExtender::Combine(Extenders);
}
