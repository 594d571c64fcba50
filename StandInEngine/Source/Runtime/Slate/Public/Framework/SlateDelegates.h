#pragma once

#include "CoreMinimal.h"

class SWidget;

// Makes the content of a pop-up, e.g. the menu of a combo button, when it opens.
DECLARE_DELEGATE_RetVal(TSharedRef<SWidget>, FOnGetContent)
