/*
 * Merges a manager's registered extenders into one through FExtender::Combine, on every call.
 */
#include "Toolkits/AssetEditorToolkit.h"

TSharedPtr<FExtender> FExtensibilityManager::GetAllExtenders()
{
	return FExtender::Combine(Extenders);
}
