#pragma once

#include "Internationalization/Text.h"

// The engine's literal-text macros; LOCTEXT needs LOCTEXT_NAMESPACE defined by the including file.
#define LOCTEXT(InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define INVTEXT(InTextLiteral) FText::FromString(TEXT(InTextLiteral))
