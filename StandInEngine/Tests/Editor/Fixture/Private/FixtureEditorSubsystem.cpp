#include "FixtureEditorSubsystem.h"
