// The engine declares FNewMenuDelegate in MultiBoxBuilder.h, not in MultiBoxDefs.h.
#include "Framework/MultiBox/MultiBoxDefs.h"

void Fill(const FNewMenuDelegate& Delegate);
