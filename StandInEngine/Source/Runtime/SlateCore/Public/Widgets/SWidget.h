#pragma once

#include "CoreMinimal.h"

// The base of every widget. Stand-in widgets draw nothing; they carry what tests and the stand-in
// editor read back (a built menu, for one).
class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	virtual ~SWidget();
};
