/*
 * Declares ReadDial; Dial.cpp includes this header after CoreMinimal.h.
 */
#pragma once

int32 ReadDial();
